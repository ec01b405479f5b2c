#pragma once

#include <QTableWidget>

#include "histview/HistogramTexts.h"

namespace ferrolyt::ui {

// The description table of a histogram (`StringGrid2`): the header, then one row per interval
// (and, in the edge layout, one per edge between them), then the total row. With colouring on,
// the interval rows of the edge layout (every second row of the grid counted with its header,
// rows 2, 4, 6, ...) and the total row get backgrounds of their own, so that the eye finds the
// values between the edges.
class HistogramDescriptionTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit HistogramDescriptionTable(QWidget* parent = nullptr);

    void Fill(const HistogramDescription& description);
    void Clear();
    void SetColouring(bool on);
    bool Colouring() const { return colouring_; }

    // The backgrounds of the interval rows and of the total row when colouring is on.
    static QColor IntervalRowColour();
    static QColor TotalRowColour();

  private:
    void Paint();

    bool colouring_ = true;
};

}  // namespace ferrolyt::ui

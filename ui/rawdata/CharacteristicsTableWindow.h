#pragma once

#include <QColor>
#include <QStringList>
#include <vector>

#include "rawdata/CharTableView.h"
#include "ui/common/SecondaryWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ferrolyt::ui {

class HistogramChart;

// The table of characteristics (`TForm5`): the fitted types with their statistics beside the raw
// data's, sorted by any of them, the implausible ones marked for removal, and a type chosen by
// its row. It composes nothing itself: CharTableView holds the rows and their order.
class CharacteristicsTableWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    CharacteristicsTableWindow(WindowContext& context, CharTableView& view,
                               QWidget* parent = nullptr);

    // Opens the table after a fit (or from its button), sorted by tightness, over `owner`.
    void OpenFrom(QWidget& owner);
    // Draws the grids again from the view (after a choice or a removal made elsewhere).
    void Refresh();
    // The raw-data window's criterion changed: the table sorts as it ranks.
    void SortByCriterion(FitCriterion criterion);

    // The data histogram (navy) and the chosen type's histogram.
    void ShowDataHistogram(const std::vector<double>& heights);
    void ShowTypeHistogram(const std::vector<double>& heights);

  signals:
    // The person chose a type by its row, or removed types: the raw-data window shows the type
    // now chosen.
    void typeChosen();
    void typesRemoved();

  protected:
    void ArrangeCaptions() override;

  private:
    void BuildControls();
    void FillGrids();
    void SortChosen(int item);
    void ReferenceChosen(int item);
    void RowChosen(int row);
    void RemovalChecked(bool checked);

    CharTableView& view_;
    QTableWidget* rawDataRow_ = nullptr;      // SGCharPD
    QTableWidget* dataStatistics_ = nullptr;  // SGCharPDZ
    QTableWidget* types_ = nullptr;           // SGChar
    QComboBox* sortKey_ = nullptr;            // CBTypVyberu
    QComboBox* reference_ = nullptr;          // CBVyber
    QCheckBox* removal_ = nullptr;            // ChBVymazRadkuTab
    QPushButton* close_ = nullptr;            // BKonec
    HistogramChart* dataChart_ = nullptr;     // Chart1
    HistogramChart* typeChart_ = nullptr;     // Chart2
    bool filling_ = false;
};

}  // namespace ferrolyt::ui

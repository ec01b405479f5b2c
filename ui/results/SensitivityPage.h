#pragma once

#include <QWidget>

#include "model/SensitivityTable.h"
#include "texts/Language.h"

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QHorizontalBarSeries;
class QTableWidget;

namespace ferrolyt::ui {

class ResultChartView;

// The page "Sensitivity" of the results charts window: the tornado chart `Chart4` of the first
// year with p(F) >= Pd under each input's two moves, as bars from the base year (the most
// decisive input on top), and the table `StringGrid4` of the numbers, as the core composes them.
// Empty until the table is computed, and empty again when it is thrown away.
class SensitivityPage : public QWidget {
    Q_OBJECT

  public:
    explicit SensitivityPage(QWidget* parent = nullptr);

    // Shows `table`, or nothing, in `language`.
    void Show(const SensitivityTable* table, const Language& language);

    ResultChartView& View() const { return *view_; }
    QTableWidget& Table() const { return *table_; }
    QCategoryAxis& YearAxis() const { return *yearAxis_; }
    QBarCategoryAxis& InputAxis() const { return *inputAxis_; }

  private:
    ResultChartView* view_ = nullptr;
    QTableWidget* table_ = nullptr;
    QHorizontalBarSeries* series_ = nullptr;
    QBarSet* down_ = nullptr;
    QBarSet* up_ = nullptr;
    QCategoryAxis* yearAxis_ = nullptr;
    QBarCategoryAxis* inputAxis_ = nullptr;
};

}  // namespace ferrolyt::ui

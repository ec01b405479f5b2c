// Fitting distributions to the data: the epsilon of the fit, the fit itself, the fitted types in
// their list and the choice of one, here or in the table of characteristics.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "ui/common/QtText.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui {

// Runs a fit on the session's data and keeps the type list, the tightness text and the chart in
// step with fit_, which holds the results and the chosen type. A ranked fit passes through
// ShowFitResults and opens the table; later choices arrive from the list in TypeChosen or from the
// table in TableTypeChosen. An accepted epsilon goes through ReportFieldCheck to BuildClicked,
// which drops the earlier fit results once the session has built again.
void RawDataWindow::EpsilonLeft() {
    if (!session_.FieldsEdited()) return;
    const FieldCheck check = fit_.CheckEpsilon(ToStdString(epsilon_->text()));
    ReportFieldCheck(check, *epsilon_, fit_.EpsilonText());
}

void RawDataWindow::FitClicked() {
    if (busy_) return;
    if (!session_.HasData()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    busy_ = true;
    SetToolsEnabled(false);
    {
        // The blocker keeps the check box from signalling the change, and the braces end it before
        // the fit starts. The new state takes effect when RefreshMarks next reads the box.
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    const FitOutcome outcome = fit_.Fit([this](int at, int of) { ProgressTo(at, of); });
    busy_ = false;
    SetToolsEnabled(true);
    progress_->reset();
    DrawDataHistogram();
    if (outcome == FitOutcome::Ranked) {
        ShowFitResults();
        OpenTable();
    } else if (session_.HistogramShown()) {
        // Clearing hides the chart and empties the type list; the drawing that follows shows the
        // chart again but leaves the list empty and disabled.
        ClearShownHistogram();
        DrawShownHistogram();
    }
}

void RawDataWindow::ShowFitResults() {
    fittedTypes_->clear();
    for (const std::string& name : fit_.TypeList()) fittedTypes_->addItem(ToQString(name));
    // ChosenPosition counts places in the list, unlike ChosenType, which indexes the names in
    // Results().
    fittedTypes_->setCurrentIndex(fit_.ChosenPosition());
    fittedTypes_->setEnabled(fit_.HasResults());
    openTable_->setEnabled(fit_.HasResults());
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    FitGridToContents(*tightness_);
    if (fit_.FittedHistogramShown()) {
        DrawShownHistogram();
    } else {
        chart_->hide();
        chartPages_->hide();
    }
}

// False from ChooseType covers three cases: no results at all, a failed generation with an earlier
// fitted histogram still on show, and no fitted histogram, where the chart and its texts are taken
// away.
void RawDataWindow::TypeChosen(int position) {
    const bool shown = fit_.ChooseType(position);
    if (!fit_.HasResults()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    if (shown) {
        DrawShownHistogram();
        return;
    }
    if (fit_.FittedHistogramShown()) return;  // the generation failed: the last one stays
    chart_->hide();
    chartPages_->hide();
    SetGridText(*classValues_, 2, 1, QString());
    SetGridText(*classValues_, 3, 1, QString());
    classTable_->hide();
    chartGroup_->setTitle(QString());
}

// The choice is already in fit_ when this runs, so the list and chart just follow it.
void RawDataWindow::TableTypeChosen() {
    fittedTypes_->setCurrentIndex(fit_.ChosenPosition());
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    if (fit_.FittedHistogramShown()) DrawShownHistogram();
}

void RawDataWindow::TableTypesRemoved() {
    if (fit_.HasResults()) {
        ShowFitResults();
        return;
    }
    // Nothing is left to choose: the data's own histogram is back.
    ClearShownHistogram();
    if (session_.HistogramShown()) DrawShownHistogram();
}

void RawDataWindow::CriterionChosen(int item) {
    // A combo box reports -1 when nothing is selected; the range test keeps such a value out of
    // the cast.
    if (item < 0 || item >= kFitCriterionCount) return;
    // Set before the test for results, so the criterion is kept even when there is no fit to show
    // yet.
    fit_.SetCriterion(static_cast<FitCriterion>(item));
    if (!fit_.HasResults()) return;
    ShowFitResults();
    table_->SortByCriterion(fit_.Criterion());
}

void RawDataWindow::OpenTable() {
    if (!fit_.HasResults()) return;
    table_->OpenFrom(*this);
}

}  // namespace ferrolyt::ui

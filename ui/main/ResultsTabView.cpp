/*
 * Fills the results tab with what a calculation left in the project and takes the year the person
 * picks. A run passes through StartRun, which empties the chart and the answer, then AddYear for
 * each computed year, then ShowRunOutcome; ShowHistoryPlan replays that order from stored results.
 * The figures are read from the shared Project at the moment of the call, so they must be in it
 * beforehand. The accuracy label's visibility doubles as state: it tells the refined offer and the
 * language change whether an answer is on show.
 */
#include "ui/main/ResultsTabView.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "engine/report/RefinedPlanOffer.h"
#include "engine/report/ResultTexts.h"
#include "engine/run/CalculationRun.h"
#include "model/AccuracyCheck.h"
#include "model/Project.h"
#include "ui/common/QtText.h"
#include "ui/main/TabControls.h"
#include "ui/results/InspectionChartSeries.h"
#include "ui/results/ResultChartView.h"

namespace ferrolyt::ui {

// The window is the QObject parent and deletes this view with itself; the controls are borrowed
// from it, looked up once by object name.
ResultsTabView::ResultsTabView(QWidget& window, Project& project)
    : QObject(&window), project_(project) {
    chart_ = NamedControl<ResultChartView>(window, "Chart3");
    yearSelector_ = NamedControl<QComboBox>(window, "CBVyber");
    yearTable_ = NamedControl<QTableWidget>(window, "StringGrid2");
    progressTable_ = NamedControl<QTableWidget>(window, "StringGrid1");
    gauge_ = NamedControl<QProgressBar>(window, "Gauge1");
    resultHeading_ = NamedControl<QLabel>(window, "LVysledek");
    firstInspection_ = NamedControl<QLabel>(window, "LProhl");
    accuracy_ = NamedControl<QLabel>(window, "LPresnost");
    refinedInspection_ = NamedControl<QLabel>(window, "LRefinedInspection");
    refinedComparison_ = NamedControl<QLabel>(window, "LRefinedPlan");
    refinedPlan_ = NamedControl<QPushButton>(window, "BRefinedPlan");
    tabs_ = NamedControl<QTabWidget>(window, "PageControl1");
    page_ = NamedControl<QWidget>(window, "TabSheet2");

    QChart& chart = *chart_->chart();
    yearAxis_ = new QValueAxis(&chart);
    yearAxis_->setObjectName(QStringLiteral("Chart3.BottomAxis"));
    yearAxis_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks sit at an interval from an anchor instead of cutting the range into equal
    // parts. Five equal ticks over 2000 to 2007 would fall on 2001.75 and 2003.5, which
    // whole-number labels cannot show.
    yearAxis_->setTickType(QValueAxis::TicksDynamic);
    yearAxis_->setMinorTickCount(0);
    probabilityAxis_ = new QValueAxis(&chart);
    probabilityAxis_->setObjectName(QStringLiteral("Chart3.LeftAxis"));
    chart.addAxis(yearAxis_, Qt::AlignBottom);
    chart.addAxis(probabilityAxis_, Qt::AlignLeft);
    // Titles a point smaller than the chart's own: the chart shares the tab with the graph
    // buttons and the result, and a title longer than its axis would be shortened.
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(yearAxis_), static_cast<QAbstractAxis*>(probabilityAxis_)}) {
        QFont font = axis->titleFont();
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1.0));
        axis->setTitleFont(font);
    }
    QFont titleFont = chart.titleFont();
    titleFont.setPointSizeF(std::max(6.0, titleFont.pointSizeF() - 1.0));
    chart.setTitleFont(titleFont);

    inspectionSeries_ = std::make_unique<InspectionChartSeries>(
        chart, InspectionChartSeries::Names{"Series11", QStringLiteral("F"), 1}, *yearAxis_,
        *probabilityAxis_);
    chart.legend()->hide();
    FitAxes();
    if (auto* logarithmic = NamedControl<QCheckBox>(window, "LogOsa")) {
        connect(logarithmic, &QCheckBox::toggled, this,
                [this](bool on) { inspectionSeries_->SetLogarithmic(on); });
    }

    // The year selector acts on a chosen item or on Enter, not on every key typed into it.
    // Enter is taken here before the combo sees it, so that a typed year is looked at once.
    connect(yearSelector_, &QComboBox::textActivated, this, &ResultsTabView::SelectYear);
    if (QLineEdit* edit = yearSelector_->lineEdit()) edit->installEventFilter(this);
}

// Defined here, where InspectionChartSeries is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
ResultsTabView::~ResultsTabView() = default;

void ResultsTabView::ShowTab() {
    tabs_->setCurrentWidget(page_);
}

// ---- the steps of a run ----

void ResultsTabView::StartRun() {
    // The person watches the run here, and reads its answer here when it ends.
    tabs_->setCurrentWidget(page_);
    {
        const QSignalBlocker blocker(yearSelector_);
        yearSelector_->clear();
    }
    inspectionSeries_->Clear();
    firstInspection_->clear();
    accuracy_->clear();
    accuracy_->hide();
    // Reads the accuracy label's visibility, so it has to follow the hide above to take the old
    // offer away.
    ShowRefinedPlanOffer();
    gauge_->setValue(0);
    titleWritten_ = true;
    WriteTitle();
    FitAxes();
}

// The year's results must already be in the project: the table row and the failure point are both
// read from there. The year added last ends up selected.
void ResultsTabView::AddYear(int year) {
    const ResultsTable& results = project_.results;
    const QString text = QString::number(year);
    {
        const QSignalBlocker blocker(yearSelector_);
        yearSelector_->addItem(text);
        yearSelector_->setCurrentIndex(yearSelector_->count() - 1);
        yearSelector_->setEditText(text);
    }
    const ResultTableRow row = YearTableRow(results, 0, year);
    for (int line = 0; line < 3; ++line) {
        SetCellText(*yearTable_, line, 1, ToQString(row[static_cast<std::size_t>(line + 1)]));
    }
    const double pd = project_.run.designProbability;
    // Without a positive Pd the chart gets no point, a zero having no place on a logarithmic axis,
    // yet the year still stands in the selector and the table.
    if (pd > 0.0) {
        inspectionSeries_->AddYear(year, pd, results.At(0, ResultsTable::kF, year));
    }
    FitAxes();
}

void ResultsTabView::ShowRunOutcome() {
    firstInspection_->setText(ToQString(project_.inspections.firstInspectionText));
    CentreResultLabels();
    inspectionSeries_->ShowCurves(project_.inspections);
    FitAxes();
    ShowAccuracyCheck();
}

// Nothing is calculated here: the years in computedYears go through the same steps as a live run.
// The axes are fitted once more because the records are added after ShowRunOutcome has fitted
// them.
void ResultsTabView::ShowHistoryPlan() {
    StartRun();
    for (const int year : project_.run.computedYears) AddYear(year);
    ShowRunOutcome();
    ShowHistoryRecords(*inspectionSeries_, project_);
    FitAxes();
}

// QProgressBar takes the range 0 to 0 as a busy indicator and ignores a value outside its range. A
// maximum of 0 therefore becomes 1, and position 12 of 10 is shown as 10.
void ResultsTabView::ShowProgress(int position, int maximum) {
    gauge_->setRange(0, std::max(maximum, 1));
    gauge_->setValue(std::clamp(position, 0, std::max(maximum, 1)));
}

void ResultsTabView::ProgressTableChanged(const ResistanceProgressTable& table) {
    SetCellText(*progressTable_, 0, 0, ToQString(table.step));
    SetCellText(*progressTable_, 0, 1, ToQString(table.startTime));
    SetCellText(*progressTable_, 1, 1, ToQString(table.totalTime));
    SetCellText(*progressTable_, 2, 1, ToQString(table.remainingTime));
}

void ResultsTabView::RedrawDesignProbabilityLine(const DesignProbabilityLine& line) {
    inspectionSeries_->RedrawDesignProbabilityLine(line);
    FitAxes();
}

void ResultsTabView::Clear() {
    accuracy_->clear();
    accuracy_->hide();
    ShowRefinedPlanOffer();
}

void ResultsTabView::LanguageChanged() {
    if (titleWritten_) WriteTitle();
    // isVisibleTo asks whether the label itself was hidden; isVisible would be false whenever
    // another tab is in front, and the text would stay in the old language.
    if (accuracy_->isVisibleTo(accuracy_->parentWidget())) ShowAccuracyCheck();
    ShowRefinedPlanOffer();
}

// ---- the year selector ----

bool ResultsTabView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == yearSelector_->lineEdit()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SelectYear(yearSelector_->currentText());
            // Returning true ends the key here. Passed on, Enter would be handled by the editable
            // combo too, which could add the typed text to its list and report it a second time.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ResultsTabView::SelectYear(const QString& text) {
    // RecomputeSelectedYear is given the project and not the text, so the year has to be stored in
    // the inputs first.
    project_.inputs.yearSelectorText = ToStdString(text.trimmed());
    const std::optional<YearProbabilities> year =
        RecomputeSelectedYear(project_, DesignedRunCaptions(project_));
    if (!year) {
        // Refused (out of range, not a number) or failed: the person corrects the text.
        if (project_.Display().resultsChartEnabled || project_.inputs.yearStepText == "0") {
            yearSelector_->setFocus();
        }
        return;
    }
    const ResultTableRow row = YearTableRow(project_.results, 0, year->year);
    for (int line = 0; line < 3; ++line) {
        SetCellText(*yearTable_, line, 1, ToQString(row[static_cast<std::size_t>(line + 1)]));
    }
}

// ---- drawing ----

void ResultsTabView::WriteTitle() {
    const ResultChartTitles titles = ComposeResultChartTitles(project_);
    // The second line whole, with the section and its closing bracket, as the charts window has it.
    chart_->SetTitleLines({ToQString(titles.mainChart[0]), ToQString(titles.inspectionChart[1])});
}

// The axis begins at the first failure point, or at the run's start when there is none, and ends
// at the later of the run's end and the last point. A run from 2000 to 2030 with points from 2005
// to 2040 gives 2005 to 2040. The points must be in year order, because only the front and the
// back are read.
void ResultsTabView::FitAxes() {
    const RunState& run = project_.run;
    int first = run.start;
    int last = std::max(run.end, run.start);
    const QList<QPointF> points = inspectionSeries_->FailureSeries().points();
    if (!points.isEmpty()) {
        first = static_cast<int>(points.front().x());
        last = std::max(last, static_cast<int>(points.back().x()));
    }
    FitYearAxis(*yearAxis_, first, last);
    inspectionSeries_->FitProbabilityAxis();
}

void ResultsTabView::CentreResultLabels() {
    for (QLabel* label : {resultHeading_, firstInspection_}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void ResultsTabView::ShowAccuracyCheck() {
    const std::optional<AccuracyCheck>& check = project_.run.accuracy;
    if (!check) {
        accuracy_->clear();
        accuracy_->hide();
        ShowRefinedPlanOffer();
        return;
    }
    accuracy_->setText(ToQString(AccuracyCheckText(*check, project_.language)));
    accuracy_->show();
    ShowRefinedPlanOffer();
}

void ResultsTabView::ShowRefinedPlanOffer() {
    // Only beside a shown answer: a run in progress or results thrown away offer nothing.
    std::optional<RefinedPlanOffer> offer;
    if (accuracy_->isVisibleTo(accuracy_->parentWidget()))
        offer = ComposeRefinedPlanOffer(project_);
    // An offer can be absent even beside a shown answer, so the three controls follow the offer
    // itself and appear or vanish together.
    refinedInspection_->setText(offer ? ToQString(offer->refinedBracket) : QString());
    refinedComparison_->setText(offer ? ToQString(offer->sentence) : QString());
    for (QWidget* control :
         {static_cast<QWidget*>(refinedInspection_), static_cast<QWidget*>(refinedComparison_),
          static_cast<QWidget*>(refinedPlan_)}) {
        control->setVisible(offer.has_value());
    }
}

}  // namespace ferrolyt::ui

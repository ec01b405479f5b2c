#include "ui/main/ResultsTabView.h"

#include <QChart>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "engine/CalculationRun.h"
#include "engine/ResultTexts.h"
#include "model/AccuracyCheck.h"
#include "model/Project.h"
#include "ui/common/QtText.h"
#include "ui/results/ResultChartView.h"
#include "ui/results/ResultColours.h"
#include "ui/results/YearAxis.h"

namespace ferrolyt::ui {
namespace {

template <typename T>
T* Child(QWidget& window, const char* name) {
    auto* child = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(child != nullptr);
    return child;
}

QLineSeries* MakeLine(QChart& chart, const char* name, const QString& legend,
                      const QColor& colour) {
    auto* series = new QLineSeries(&chart);
    series->setObjectName(QString::fromLatin1(name));
    series->setName(legend);
    QPen pen(colour);
    pen.setWidthF(2.0);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table.setItem(row, column, item);
    }
    item->setText(text);
}

}  // namespace

ResultsTabView::ResultsTabView(QWidget& window, Project& project)
    : QObject(&window), project_(project) {
    chart_ = Child<ResultChartView>(window, "Chart3");
    yearSelector_ = Child<QComboBox>(window, "CBVyber");
    yearTable_ = Child<QTableWidget>(window, "StringGrid2");
    progressTable_ = Child<QTableWidget>(window, "StringGrid1");
    gauge_ = Child<QProgressBar>(window, "Gauge1");
    resultHeading_ = Child<QLabel>(window, "LVysledek");
    firstInspection_ = Child<QLabel>(window, "LProhl");
    accuracy_ = Child<QLabel>(window, "LPresnost");

    QChart& chart = *chart_->chart();
    yearAxis_ = new QValueAxis(&chart);
    yearAxis_->setObjectName(QStringLiteral("Chart3.BottomAxis"));
    yearAxis_->setLabelFormat(QStringLiteral("%d"));
    yearAxis_->setTickType(QValueAxis::TicksDynamic);
    yearAxis_->setMinorTickCount(0);
    probabilityAxis_ = new QValueAxis(&chart);
    probabilityAxis_->setObjectName(QStringLiteral("Chart3.LeftAxis"));
    chart.addAxis(yearAxis_, Qt::AlignBottom);
    chart.addAxis(probabilityAxis_, Qt::AlignLeft);

    designProbabilityLine_ =
        MakeLine(chart, "LineSeries2", QStringLiteral("Pd"), kDesignProbabilityColour);
    failureLine_ = MakeLine(chart, "Series11", QStringLiteral("F"), kInspectionColour);
    failureLine_->setPointsVisible(true);
    failureLine_->setMarkerSize(4);
    // A later inspection's curve is a row of points; the years without a probability keep their
    // place but are not drawn.
    for (std::size_t index = 0; index < inspectionCurves_.size(); ++index) {
        auto* curve = new QScatterSeries(&chart);
        curve->setObjectName(QStringLiteral("Series%1").arg(index + 1));
        curve->setName(QStringLiteral("F%1").arg(index + 2));
        curve->setColor(kInspectionColour);
        curve->setBorderColor(kInspectionColour);
        curve->setMarkerSize(5);
        chart.addSeries(curve);
        inspectionCurves_[index] = curve;
    }
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(yearAxis_);
        series->attachAxis(probabilityAxis_);
    }
    chart.legend()->hide();
    FitAxes();

    // The year selector acts on a chosen item or on Enter, not on every key typed into it.
    // Enter is taken here before the combo sees it, so that a typed year is looked at once.
    connect(yearSelector_, &QComboBox::textActivated, this, &ResultsTabView::SelectYear);
    if (QLineEdit* edit = yearSelector_->lineEdit()) edit->installEventFilter(this);
}

// ---- the steps of a run ----

void ResultsTabView::StartRun() {
    {
        const QSignalBlocker blocker(yearSelector_);
        yearSelector_->clear();
    }
    designProbabilityLine_->clear();
    failureLine_->clear();
    for (QScatterSeries* curve : inspectionCurves_) {
        curve->clear();
        curve->clearPointsConfiguration();
    }
    firstInspection_->clear();
    accuracy_->clear();
    accuracy_->hide();
    gauge_->setValue(0);
    titleWritten_ = true;
    WriteTitle();
    FitAxes();
}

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
        SetCell(*yearTable_, line, 1, ToQString(row[static_cast<std::size_t>(line + 1)]));
    }
    const double pd = project_.run.designProbability;
    if (pd > 0.0) {
        designProbabilityLine_->append(year, pd);
        failureLine_->append(year, results.At(0, ResultsTable::kF, year));
    }
    FitAxes();
}

void ResultsTabView::ShowRunOutcome() {
    firstInspection_->setText(ToQString(project_.inspections.firstInspectionText));
    CentreResultLabels();
    const InspectionPlan& plan = project_.inspections;
    for (int inspection = InspectionPlan::kFirstCurve; inspection <= InspectionPlan::kLastCurve;
         ++inspection) {
        QScatterSeries& curve =
            *inspectionCurves_[static_cast<std::size_t>(inspection - InspectionPlan::kFirstCurve)];
        curve.clear();
        curve.clearPointsConfiguration();
        const std::vector<InspectionChartPoint>& points = plan.Curve(inspection);
        for (std::size_t index = 0; index < points.size(); ++index) {
            const InspectionChartPoint& point = points[index];
            curve.append(point.year, point.shown ? point.value : 0.0);
            if (!point.shown) {
                curve.setPointConfiguration(
                    static_cast<int>(index),
                    {{QXYSeries::PointConfiguration::Color, kHiddenPointColour},
                     {QXYSeries::PointConfiguration::Visibility, false}});
            }
        }
    }
    FitAxes();
    ShowAccuracyCheck();
}

void ResultsTabView::ShowProgress(int position, int maximum) {
    gauge_->setRange(0, std::max(maximum, 1));
    gauge_->setValue(std::clamp(position, 0, std::max(maximum, 1)));
}

void ResultsTabView::ProgressTableChanged(const ResistanceProgressTable& table) {
    SetCell(*progressTable_, 0, 0, ToQString(table.step));
    SetCell(*progressTable_, 0, 1, ToQString(table.startTime));
    SetCell(*progressTable_, 1, 1, ToQString(table.totalTime));
    SetCell(*progressTable_, 2, 1, ToQString(table.remainingTime));
}

void ResultsTabView::RedrawDesignProbabilityLine(const DesignProbabilityLine& line) {
    designProbabilityLine_->clear();
    for (const DesignProbabilityPoint& point : line.points) {
        designProbabilityLine_->append(point.year, point.probability);
    }
    FitAxes();
}

void ResultsTabView::Clear() {
    accuracy_->clear();
    accuracy_->hide();
}

void ResultsTabView::LanguageChanged() {
    if (titleWritten_) WriteTitle();
    if (accuracy_->isVisibleTo(accuracy_->parentWidget())) ShowAccuracyCheck();
}

// ---- the year selector ----

bool ResultsTabView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == yearSelector_->lineEdit()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SelectYear(yearSelector_->currentText());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ResultsTabView::SelectYear(const QString& text) {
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
        SetCell(*yearTable_, line, 1, ToQString(row[static_cast<std::size_t>(line + 1)]));
    }
}

// ---- drawing ----

void ResultsTabView::WriteTitle() {
    const ResultChartTitles titles = ComposeResultChartTitles(project_);
    chart_->SetTitleLines({ToQString(titles.mainChart[0]), ToQString(titles.mainChart[1])});
}

void ResultsTabView::FitAxes() {
    const RunState& run = project_.run;
    int first = run.start;
    int last = std::max(run.end, run.start);
    const QList<QPointF> points = failureLine_->points();
    if (!points.isEmpty()) {
        first = static_cast<int>(points.front().x());
        last = std::max(last, static_cast<int>(points.back().x()));
    }
    if (last <= first) last = first + 1;
    yearAxis_->setRange(first, last);
    yearAxis_->setTickAnchor(first);
    yearAxis_->setTickInterval(YearLabelStep(last - first));

    // The inspections lie where p(F) reaches Pd: the axis shows a little more than Pd, so that
    // the crossings can be read; what rises beyond is cut off at the top.
    double highest = 0.0;
    for (const QXYSeries* series :
         std::initializer_list<const QXYSeries*>{designProbabilityLine_, failureLine_}) {
        for (const QPointF& point : series->points()) highest = std::max(highest, point.y());
    }
    for (const QScatterSeries* curve : inspectionCurves_) {
        for (const QPointF& point : curve->points()) highest = std::max(highest, point.y());
    }
    const QList<QPointF> design = designProbabilityLine_->points();
    const double pd = design.isEmpty() ? 0.0 : design.front().y();
    double top = highest > 0.0 ? highest : 1.0;
    if (pd > 0.0) top = std::clamp(top, pd * 1.2, pd * 2.5);
    probabilityAxis_->setRange(0.0, top);
    probabilityAxis_->applyNiceNumbers();
    probabilityAxis_->setMin(0.0);
    probabilityAxis_->setLabelFormat(top < 0.1 ? QStringLiteral("%.3f") : QStringLiteral("%.2f"));
}

void ResultsTabView::CentreResultLabels() {
    for (QLabel* label : {resultHeading_, firstInspection_, accuracy_}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void ResultsTabView::ShowAccuracyCheck() {
    const std::optional<AccuracyCheck>& check = project_.run.accuracy;
    if (!check) {
        accuracy_->clear();
        accuracy_->hide();
        return;
    }
    accuracy_->setText(ToQString(AccuracyCheckText(*check, project_.language)));
    accuracy_->show();
}

}  // namespace ferrolyt::ui

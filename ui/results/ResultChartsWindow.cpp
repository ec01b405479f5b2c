/*
 * Shows the results of a run on tabbed pages, three with a chart beside its table and a fourth for
 * the sensitivity, and lets the user copy and save them. The data arrive in steps: StartRun
 * empties the three pages, AddYear appends one computed year, CompleteYearTable fills the second
 * and third tables from the first, and ShowInspectionCurves adds the later inspections.
 * ShowResults goes through the same steps from the stored project. The U line of the first chart
 * doubles as the list of years drawn, from which FitAxes sets the year axes.
 */
#include "ui/results/ResultChartsWindow.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "engine/report/ResultTexts.h"
#include "model/Project.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/results/HistoryRecordMarks.h"
#include "ui/results/InspectionChartSeries.h"
#include "ui/results/ResultChartView.h"
#include "ui/results/ResultColours.h"
#include "ui/results/SensitivityPage.h"
#include "ui/results/YearAxis.h"

namespace ferrolyt::ui {
namespace {

QString SeriesName(const char* name) {
    return QString::fromLatin1(name);
}

// Sets the alignment along with the colour, so a cell that never passes through here keeps the
// default alignment.
void ColourCell(QTableWidgetItem& item, const QColor& background) {
    item.setBackground(background);
    item.setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The flags leave out editing, so the cell can be selected and copied but not changed. The item
// has no owner until a table takes it with setItem.
QTableWidgetItem* MakeCell(const std::string& text) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The table as wide as its columns, so that no number is cut off by the chart beside it.
void FitTableWidth(QTableWidget& table) {
    // Room for the vertical scroll bar is counted even while it is not shown; otherwise its
    // appearance would cover part of the last column, and the horizontal bar that could reach it
    // is switched off.
    const int width = table.horizontalHeader()->length() +
                      table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth();
    table.setMinimumWidth(width);
    table.setMaximumWidth(width);
}

}  // namespace

ResultChartsWindow::ResultChartsWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kResultsChartsWindowPosition, CaptionWindow::ResultCharts, parent) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumWidth(900);
    // BuildActions hangs its actions on the views, tables and tool row made by BuildControls, so
    // the order of these two is fixed.
    BuildControls();
    BuildActions();
    Initialise();
}

// Defined here, where InspectionChartSeries is a complete type, as deleting it through its
// unique_ptr requires.
ResultChartsWindow::~ResultChartsWindow() = default;

// ---- building ----

void ResultChartsWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    tools_ = new QHBoxLayout;
    close_ = new QPushButton(QStringLiteral("&Exit"), this);
    close_->setObjectName(QStringLiteral("BKonec"));
    close_->setAutoDefault(false);
    tools_->addWidget(close_);
    tools_->addSpacing(12);
    layout->addLayout(tools_);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(pages_, 1);
    // ShowPage and CurrentPage convert between page number and tab index by one, so the pages must
    // be added in the order of their numbers, with the sensitivity tab after them.
    BuildPage(1, QStringLiteral("Chart1"), QStringLiteral("StringGrid2"));
    BuildPage(2, QStringLiteral("Chart2"), QStringLiteral("StringGrid1"));
    BuildPage(3, QStringLiteral("Chart3"), QStringLiteral("StringGrid3"));
    sensitivity_ = new SensitivityPage;
    pages_->addTab(sensitivity_, QStringLiteral("Sensitivity"));
    // The chart builders attach series to the axes that BuildPage stored, so they run after the
    // pages exist.
    BuildLineChart();
    BuildBarChart();
    BuildInspectionChart();
}

// Builds the sheet of one page and stores its view, table and two axes at index page - 1 of the
// arrays, so page 3 is found at index 2. The object names matter beyond this method:
// ApplySpecialCaption finds a chart by the name of its view.
void ResultChartsWindow::BuildPage(int page, const QString& chartName, const QString& tableName) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page));
    auto* layout = new QHBoxLayout(sheet);
    auto* splitter = new QSplitter(Qt::Horizontal, sheet);
    layout->addWidget(splitter);

    auto* chart = new QChart;
    chart->setObjectName(chartName);
    auto* view = new ResultChartView(chart, splitter);
    view->setObjectName(chartName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A click gives the view the focus, on which both the copy shortcut and PageOfFocus depend.
    view->setFocusPolicy(Qt::StrongFocus);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 0.95);
    titleFont.setBold(false);
    chart->setTitleFont(titleFont);
    chart->setMargins(QMargins(4, 4, 8, 4));

    // Page 3 shows year, F and Pd; the other two show year, U, D and F.
    const int columns = page == 3 ? 3 : 4;
    auto* table = new QTableWidget(0, columns, splitter);
    table->setObjectName(tableName);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < columns; ++column) {
        // StartRun and ApplySpecialCaption set texts on these heading items without a null check,
        // so they must exist from the start.
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    }
    splitter->addWidget(view);
    splitter->addWidget(table);
    // Extra width goes to the chart, since FitTableWidth holds the table to the width of its
    // columns.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);

    // The bars of the bar chart stand at their index, so its year labels are categories.
    QValueAxis* yearAxis = nullptr;
    if (page == 2) {
        // QCategoryAxis derives from QValueAxis, so it fits the same array; FitAxes casts the axis
        // of page 2 back and relies on this type.
        auto* categories = new QCategoryAxis(chart);
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        yearAxis = categories;
    } else {
        yearAxis = new QValueAxis(chart);
        yearAxis->setLabelFormat(QStringLiteral("%d"));
        // FitYearAxis sets a tick anchor and an interval, which fixed ticks would ignore.
        yearAxis->setTickType(QValueAxis::TicksDynamic);
        yearAxis->setTickAnchor(0);
    }
    yearAxis->setObjectName(chartName + QStringLiteral(".BottomAxis"));
    yearAxis->setMinorTickCount(0);
    auto* probabilityAxis = new QValueAxis(chart);
    probabilityAxis->setObjectName(chartName + QStringLiteral(".LeftAxis"));
    probabilityAxis->setRange(0.0, 1.0);
    probabilityAxis->setLabelFormat(QStringLiteral("%.2f"));
    // The axes join the chart here so that series can be attached to them later.
    chart->addAxis(yearAxis, Qt::AlignBottom);
    chart->addAxis(probabilityAxis, Qt::AlignLeft);

    const auto index = static_cast<std::size_t>(page - 1);
    views_[index] = view;
    tables_[index] = table;
    yearAxes_[index] = yearAxis;
    probabilityAxes_[index] = probabilityAxis;
    pages_->addTab(sheet, QStringLiteral("Graf%1").arg(page));
}

void ResultChartsWindow::BuildLineChart() {
    QChart& chart = *views_[0]->chart();
    // The order U, D, F is the one AddYear appends in, and FitAxes reads the years from index 0.
    eventLines_[0] = AddResultLine(chart, "HistogramSeries1", QStringLiteral("U"), kColoursU.chart);
    eventLines_[1] = AddResultLine(chart, "HistogramSeries2", QStringLiteral("D"), kColoursD.chart);
    eventLines_[2] = AddResultLine(chart, "HistogramSeries3", QStringLiteral("F"), kColoursF.chart);
    for (QLineSeries* series : eventLines_) {
        series->attachAxis(yearAxes_[0]);
        series->attachAxis(probabilityAxes_[0]);
    }
    // The records of a history on the year axis, under the probabilities they condition.
    eventRecords_ = AddHistoryRecordMarks(chart, *yearAxes_[0], *probabilityAxes_[0]);
    chart.legend()->setAlignment(Qt::AlignTop);
}

void ResultChartsWindow::BuildBarChart() {
    QChart& chart = *views_[1]->chart();
    // Each year's bar shows U at the bottom, D above it up to U + D, and F on top up to 1: three
    // bars of heights U, U + D and 1 laid over one another. Bars of separate series would stand
    // side by side here, so one stacked series draws the visible parts of the three.
    const struct {
        const char* name;
        const char* legend;
        QColor colour;
    } bars[] = {{"Series1", "F", kColoursF.chart},
                {"Series2", "D", kColoursD.chart},
                {"Series3", "U", kBarColourU}};
    auto* series = new QStackedBarSeries(&chart);
    series->setObjectName(QStringLiteral("Chart2.Bars"));
    series->setBarWidth(0.8);
    // The set appended first lies at the bottom of the stack, so the loop runs backwards through
    // indexes 2, 1, 0 and appends U, D, F. In eventBars_ the order is that of `bars`: 0 is F, 1 is
    // D and 2 is U, the reverse of eventLines_.
    for (std::size_t index = 3; index-- > 0;) {
        auto* set = new QBarSet(QString::fromLatin1(bars[index].legend), series);
        set->setObjectName(SeriesName(bars[index].name));
        set->setColor(bars[index].colour);
        set->setBorderColor(bars[index].colour);
        series->append(set);
        eventBars_[index] = set;
    }
    chart.addSeries(series);
    series->attachAxis(yearAxes_[1]);
    series->attachAxis(probabilityAxes_[1]);
    chart.legend()->setAlignment(Qt::AlignTop);
    // Reversed, the legend reads F, D, U, as the bars do from top to bottom.
    chart.legend()->setReverseMarkers(true);
}

void ResultChartsWindow::BuildInspectionChart() {
    QChart& chart = *views_[2]->chart();
    // Gives the p(F) line the name Series4 and the later curves the names from Series5 on.
    inspectionSeries_ = std::make_unique<InspectionChartSeries>(
        chart, InspectionChartSeries::Names{"Series4", QStringLiteral(" F"), 5}, *yearAxes_[2],
        *probabilityAxes_[2]);
    chart.legend()->hide();
}

void ResultChartsWindow::BuildActions() {
    const auto makeAction = [this](const char* name, const QString& text,
                                   const QKeySequence& shortcut = {}) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            // Chart and table copying share one key sequence. Limited to the widget with the
            // focus, only one of the two actions answers; with the default window-wide context the
            // shortcut would be ambiguous.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        return action;
    };
    copyChart_ = makeAction("ActionCopyChart", QStringLiteral("&Copy chart"), QKeySequence::Copy);
    saveChartPng_ = makeAction("ActionSaveChartPng", QStringLiteral("Save chart as &PNG..."));
    saveChartSvg_ = makeAction("ActionSaveChartSvg", QStringLiteral("Save chart as &SVG..."));
    copyTable_ = makeAction("ActionCopyGrid", QStringLiteral("&Copy table"), QKeySequence::Copy);
    saveTableCsv_ = makeAction("ActionSaveGridCsv", QStringLiteral("Save table as &CSV..."));
    // The page is looked up when the action is triggered, not when it is connected, so one action
    // can serve several pages.
    connect(copyChart_, &QAction::triggered, this, [this] { CopyChart(PageOfFocus()); });
    connect(saveChartPng_, &QAction::triggered, this,
            [this] { SaveChartAs(PageOfFocus(), "PngFiles", ".png"); });
    connect(saveChartSvg_, &QAction::triggered, this,
            [this] { SaveChartAs(PageOfFocus(), "SvgFiles", ".svg"); });
    connect(copyTable_, &QAction::triggered, this, [this] { CopyTable(PageOfFocus()); });
    connect(saveTableCsv_, &QAction::triggered, this, [this] { SaveTableAs(PageOfFocus()); });
    // One set of actions serves every page: a shortcut acts on the focused view, the context
    // menu on the view it was opened on, which has the focus then.
    for (int page = 1; page <= kPageCount; ++page) {
        ChartView(page).addActions({copyChart_, saveChartPng_, saveChartSvg_});
        Table(page).addActions({copyTable_, saveTableCsv_});
    }
    // The tool panel offers them too, for the page in front.
    for (QAction* action : {copyChart_, saveChartPng_, saveChartSvg_, copyTable_, saveTableCsv_}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools_->addWidget(button);
        chartTools_.push_back(button);
    }
    tools_->addStretch(1);
}

void ResultChartsWindow::SetChartToolBarVisible(bool visible) {
    // Only the buttons disappear; the actions stay reachable through the context menus and
    // shortcuts.
    for (QToolButton* button : chartTools_) button->setVisible(visible);
}

// ---- pages ----

void ResultChartsWindow::ShowPage(int page) {
    // Pages count from 1 and tabs from 0; a number out of range leaves the current tab in front.
    if (page >= 1 && page <= kPageCount) pages_->setCurrentIndex(page - 1);
}

int ResultChartsWindow::CurrentPage() const {
    return pages_->currentIndex() + 1;
}

QChartView& ResultChartsWindow::ChartView(int page) const {
    // The sensitivity page keeps its own view and table, outside the arrays. For other numbers
    // `at` throws when the page is not 1 to 3, instead of reading past the end.
    if (page == kSensitivityPage) return sensitivity_->View();
    return *views_.at(static_cast<std::size_t>(page - 1));
}

QTableWidget& ResultChartsWindow::Table(int page) const {
    if (page == kSensitivityPage) return sensitivity_->Table();
    return *tables_.at(static_cast<std::size_t>(page - 1));
}

void ResultChartsWindow::ShowSensitivity() {
    const Project& project = Context().project;
    // Hands over a pointer into the project's optional result, or null when there is none.
    sensitivity_->Show(project.sensitivity ? &*project.sensitivity : nullptr, project.language);
}

void ResultChartsWindow::showEvent(QShowEvent* event) {
    // The result may have changed while the window was closed, so the page is filled again before
    // it appears.
    ShowSensitivity();
    SecondaryWindow::showEvent(event);
}

void ResultChartsWindow::DerivedResultsInvalidated() {
    // Acts only when the sensitivity result is gone from the project; while there still is one,
    // the page stays as it is.
    if (!Context().project.sensitivity) ShowSensitivity();
}

int ResultChartsWindow::PageOfFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int page = 1; page <= kPageCount; ++page) {
        // Compares addresses, so only the view or the table itself counts. With the focus on a
        // button or outside this window, the page in front is taken.
        if (focus == &ChartView(page) || focus == &Table(page)) return page;
    }
    return CurrentPage();
}

// ---- the steps of a run ----

void ResultChartsWindow::StartRun() {
    for (QLineSeries* series : eventLines_) series->clear();
    ShowHistoryRecordMarks(*views_[0]->chart(), *eventRecords_, {}, 0.0, eventRecords_->name());
    // The bar sets are emptied but stay in the series, so colours, names and the pointers in
    // eventBars_ remain valid for the next run.
    for (QBarSet* set : eventBars_) set->remove(0, set->count());
    inspectionSeries_->Clear();
    for (QTableWidget* table : tables_) table->setRowCount(0);
    // Both are set before WriteTitles below: a leftover redrawn line would put its title on page
    // 3, and without runShown_ no title would be written.
    redrawnLine_.reset();
    runShown_ = true;

    const ResultTableRow header = YearTableHeader(Context().project.language);
    for (std::size_t page = 0; page < tables_.size(); ++page) {
        QTableWidget& table = *tables_[page];
        for (int column = 0; column < table.columnCount(); ++column) {
            table.horizontalHeaderItem(column)->setText(
                ToQString(header[static_cast<std::size_t>(column)]));
        }
    }
    // The inspection page shows year, F and Pd.
    tables_[2]->horizontalHeaderItem(1)->setText(ToQString(header[3]));
    tables_[2]->horizontalHeaderItem(2)->setText(
        QString::fromLatin1(kDesignProbabilityColumnHeading));
    WriteTitles();
    FitAxes();
}

void ResultChartsWindow::AddTableRow(QTableWidget& table, const std::array<std::string, 4>& cells,
                                     int columns) {
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < columns; ++column) {
        table.setItem(row, column, MakeCell(cells[static_cast<std::size_t>(column)]));
    }
}

// The project must already hold the results of `year`, and years must come in rising order:
// FitAxes takes the first and last points drawn as the ends of the range.
void ResultChartsWindow::AddYear(int year) {
    const Project& project = Context().project;
    const ResultsTable& results = project.results;
    const double u = results.At(0, ResultsTable::kU, year);
    const double d = results.At(0, ResultsTable::kD, year);
    const double f = results.At(0, ResultsTable::kF, year);

    QTableWidget& table = *tables_[0];
    AddTableRow(table, YearTableRow(results, 0, year), 4);
    const int row = table.rowCount() - 1;
    ColourCell(*table.item(row, 1), kColoursU.cell);
    ColourCell(*table.item(row, 2), kColoursD.cell);
    ColourCell(*table.item(row, 3), kColoursF.cell);
    // The first row gives the table a fitting width while the run goes on; CompleteYearTable
    // measures again over all rows.
    if (row == 0) FitTableWidth(table);

    eventLines_[0]->append(year, u);
    eventLines_[1]->append(year, d);
    eventLines_[2]->append(year, f);
    // The visible parts of the bars 1, U + D and U when laid over one another: a D below zero
    // hides its bar under U's.
    const double belowF = std::max(u, u + d);
    eventBars_[2]->append(u);
    eventBars_[1]->append(belowF - u);
    eventBars_[0]->append(std::max(0.0, 1.0 - belowF));

    // Without a design probability the inspection chart stays empty, while the other pages still
    // get the year.
    if (project.run.designProbability > 0.0) {
        inspectionSeries_->AddYear(year, project.run.designProbability, f);
    }
    FitAxes();
}

// Called once the last year is in, since it copies the rows the first table has at that moment. An
// item can belong to one table only, hence the clones, which bring text, flags and colours along.
void ResultChartsWindow::CompleteYearTable() {
    const QTableWidget& source = *tables_[0];
    QTableWidget& bars = *tables_[1];
    QTableWidget& inspection = *tables_[2];
    bars.setRowCount(source.rowCount());
    inspection.setRowCount(source.rowCount());
    // The column shows Pd as the text held in the inputs, not the number of the run formatted
    // anew.
    const QString pd = ToQString(Context().project.inputs.designProbabilityText);
    for (int row = 0; row < source.rowCount(); ++row) {
        for (int column = 0; column < source.columnCount(); ++column) {
            bars.setItem(row, column, source.item(row, column)->clone());
        }
        inspection.setItem(row, 0, source.item(row, 0)->clone());
        QTableWidgetItem* failure = source.item(row, 3)->clone();
        // The clone arrives in the colour of F on the first page and is recoloured, since on this
        // page that colour marks Pd.
        ColourCell(*failure, kColoursD.cell);
        inspection.setItem(row, 1, failure);
        auto* design = MakeCell(ToStdString(pd));
        ColourCell(*design, kColoursF.cell);
        inspection.setItem(row, 2, design);
    }
    for (QTableWidget* table : tables_) FitTableWidth(*table);
}

void ResultChartsWindow::ShowInspectionCurves() {
    inspectionSeries_->ShowCurves(Context().project.inspections);
    // The later curves can reach above or below what p(F) covered, so the axis is fitted again.
    FitAxes();
}

void ResultChartsWindow::ShowResults() {
    StartRun();
    for (const int year : Context().project.run.computedYears) AddYear(year);
    CompleteYearTable();
    ShowInspectionCurves();
}

void ResultChartsWindow::ShowHistoryPlan() {
    // Must come before the marks, because StartRun inside it clears the records on both charts.
    ShowResults();
    const Project& project = Context().project;
    // On the inspection chart the marks lie at the height of Pd; on the first chart, whose axis
    // runs from 0 to 1, they get a fixed height.
    ShowHistoryRecords(*inspectionSeries_, project);
    // Just above the year axis, so that the plot's edge cuts no triangle.
    constexpr double kAboveTheYearAxis = 0.03;
    ShowHistoryRecordMarks(*views_[0]->chart(), *eventRecords_,
                           HistoryRecordYears(project.inspectionHistory), kAboveTheYearAxis,
                           HistoryRecordsLegend(project.language));
    FitAxes();
}

void ResultChartsWindow::RedrawDesignProbabilityLine(const DesignProbabilityLine& line) {
    inspectionSeries_->RedrawDesignProbabilityLine(line);
    // Remembered so that WriteTitles keeps the title of the redrawn line when the language
    // changes; StartRun forgets it.
    redrawnLine_ = line;
    // The second title line is read before SetTitle replaces both; it is empty if no title was
    // ever set.
    const QStringList lines = ChartTitleLines(3);
    SetTitle(3, ToQString(line.title), lines.size() > 1 ? lines[1] : QString());
    const QString pd = ToQString(Context().project.inputs.designProbabilityText);
    QTableWidget& inspection = *tables_[2];
    for (int row = 0; row < inspection.rowCount(); ++row) {
        if (QTableWidgetItem* item = inspection.item(row, 2)) item->setText(pd);
    }
    FitAxes();
}

// ---- titles and axes ----

void ResultChartsWindow::WriteTitles() {
    const Project& project = Context().project;
    // Before the first run there is nothing to title.
    if (!runShown_) return;
    const ResultChartTitles titles = ComposeResultChartTitles(project);
    SetTitle(1, ToQString(titles.eventCharts[0]), ToQString(titles.eventCharts[1]));
    SetTitle(2, ToQString(titles.eventCharts[0]), ToQString(titles.eventCharts[1]));
    QString inspectionFirst = ToQString(titles.inspectionChart[0]);
    if (redrawnLine_) {
        inspectionFirst =
            ToQString(MakeDesignProbabilityLine(project.language, project.inputs).title);
    }
    SetTitle(3, inspectionFirst, ToQString(titles.inspectionChart[1]));
}

void ResultChartsWindow::SetTitle(int page, const QString& first, const QString& second) {
    // The cast holds for pages 1 to 3, whose views BuildPage creates as ResultChartView.
    static_cast<ResultChartView&>(ChartView(page)).SetTitleLines({first, second});
}

QStringList ResultChartsWindow::ChartTitleLines(int page) const {
    return static_cast<const ResultChartView&>(ChartView(page)).TitleLines();
}

void ResultChartsWindow::FitAxes() {
    const RunState& run = Context().project.run;
    // Until a year is drawn, the axes span the planned run. Afterwards they start at the first
    // year drawn and end at the later of the run's end and the last year drawn, so the scale stays
    // steady while years come in.
    int first = run.start;
    int last = std::max(run.end, run.start);
    if (!eventLines_[0]->points().isEmpty()) {
        first = static_cast<int>(eventLines_[0]->points().front().x());
        last = std::max(last, static_cast<int>(eventLines_[0]->points().back().x()));
    }
    if (last <= first) last = first + 1;
    const int step = YearLabelStep(last - first);
    // Indexes 0 and 2 are pages 1 and 3; page 2 has the category axis handled below.
    for (std::size_t page : {0u, 2u}) FitYearAxis(*yearAxes_[page], first, last);
    // The bars stand at their index, one per computed year; the labels name the years.
    auto& barAxis = static_cast<QCategoryAxis&>(*yearAxes_[1]);
    // Category labels must be unique and their positions must rise, so the old ones go before new
    // ones are appended. The loop runs over a copy of the list, which the removals do not disturb.
    for (const QString& label : barAxis.categoriesLabels()) barAxis.remove(label);
    const QList<QPointF> years = eventLines_[0]->points();
    for (qsizetype index = 0; index < years.size(); ++index) {
        const int year = static_cast<int>(years[index].x());
        // Labels follow the year, not the index: with a first year of 1990 and a step of 5, 1995
        // gets a label at the place of its bar and 1997 gets none.
        if ((year - first) % step == 0) {
            barAxis.append(QString::number(year), static_cast<double>(index));
        }
    }
    // Half a place is left free on either side so that the outer bars are not cut: ten years give
    // -0.5 to 9.5, and no years give -0.5 to 0.5.
    barAxis.setRange(-0.5, static_cast<double>(std::max<qsizetype>(years.size(), 1)) - 0.5);

    // Only the inspection chart has its probability axis fitted; the first two keep the range 0 to
    // 1 from BuildPage.
    inspectionSeries_->FitProbabilityAxis();
}

// ---- captions ----

bool ResultChartsWindow::ApplySpecialCaption(const CaptionEntry& entry, const QString& text) {
    // Returns true for cells other than the first heading too, although they change nothing.
    if (entry.control == "StringGrid2" && entry.part == CaptionPart::Cell) {
        // The heading row is the tables' header, which stays in view while they scroll; the
        // year column is headed alike on every page.
        if (entry.index == 0 && entry.row == 0) {
            for (QTableWidget* table : tables_) table->horizontalHeaderItem(0)->setText(text);
        }
        return true;
    }
    const std::string_view control = entry.control;
    // Splits a name such as "Chart2.BottomAxis" at the dot: "Chart2" is compared with the view
    // names and leads to index 1, and "BottomAxis" picks the year axis there. A name without a
    // dot, or a part other than Text, is turned down.
    const std::size_t dot = control.find('.');
    if (dot == std::string_view::npos || entry.part != CaptionPart::Text) return false;
    const std::string_view chart = control.substr(0, dot);
    const std::string_view axis = control.substr(dot + 1);
    for (std::size_t index = 0; index < views_.size(); ++index) {
        if (ToStdString(views_[index]->objectName()) != chart) continue;
        if (axis == "LeftAxis") probabilityAxes_[index]->setTitleText(text);
        if (axis == "BottomAxis") yearAxes_[index]->setTitleText(text);
        return true;
    }
    return false;
}

void ResultChartsWindow::ArrangeCaptions() {
    // Titles, sensitivity page and record legends hold text composed in the project's language, so
    // they are written again here.
    WriteTitles();
    ShowSensitivity();
    // The legend of the records in the language now chosen.
    const QString records = HistoryRecordsLegend(Context().project.language);
    // Only the name changes; the marks and whether the legend shows them stay as they are.
    eventRecords_->setName(records);
    inspectionSeries_->RecordSeries().setName(records);
}

}  // namespace ferrolyt::ui

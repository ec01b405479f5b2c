// The controls of the main window and their places. Captions come later from the caption tables;
// what is set here is only the structure: names, kinds, item counts, sizes that suit the numbers.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Inputs.h"
#include "model/QuantityControls.h"
#include "ui/common/QtText.h"
#include "ui/main/MainMenuActions.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ToolIcons.h"
#include "ui/results/ResultChartView.h"

namespace ferrolyt::ui {
namespace {

template <typename T>
T* Named(const char* name, QWidget* parent = nullptr) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* BuddyLabel(const char* name, QWidget* buddy) {
    auto* label = Named<QLabel>(name);
    label->setBuddy(buddy);
    return label;
}

// A label of the input tab: the long captions of the other language break onto a second line
// rather than pushing the fields out of the window.
QLabel* InputLabel(const char* name, QWidget* buddy) {
    auto* label = BuddyLabel(name, buddy);
    label->setWordWrap(true);
    return label;
}

// A number edit as wide as the longest number it is meant for.
QLineEdit* NumberEdit(std::string_view name, int characters) {
    auto* edit = new QLineEdit;
    edit->setObjectName(ToQString(name));
    const int width = edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('8')));
    edit->setFixedWidth(width + 14);
    return edit;
}

QComboBox* Combo(std::string_view name, int items) {
    auto* combo = new QComboBox;
    combo->setObjectName(ToQString(name));
    // Designed texts until the captions arrive; the widest stands for the item width.
    for (int i = 0; i < items; ++i) combo->addItem(QString());
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QToolButton* GraphButton(std::string_view name) {
    auto* button = new QToolButton;
    button->setObjectName(ToQString(name));
    button->setIcon(HistogramIcon());
    button->setEnabled(false);
    return button;
}

// A grid of the program's own: no header bars of the toolkit, the header row is row 0 as in
// every table of the program.
QTableWidget* Grid(const char* name, int columns, int rows) {
    auto* grid = Named<QTableWidget>(name);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // The widest number a cell shows (a plus sign is wider than a minus), and the cell's margins.
    const int digits = grid->fontMetrics().horizontalAdvance(QStringLiteral(" 8.888888E+88 ")) +
                       grid->fontMetrics().averageCharWidth();
    for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, digits);
    return grid;
}

// A small grid of fixed rows shows all of them, without scroll bars.
QTableWidget* FixedGrid(const char* name, int columns, int rows) {
    auto* grid = Grid(name, columns, rows);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFixedHeight(grid->verticalHeader()->defaultSectionSize() * rows +
                         2 * grid->frameWidth());
    grid->setFixedWidth(grid->columnWidth(0) * columns + 2 * grid->frameWidth());
    return grid;
}

// A tab's page in a frame that scrolls it when the window is smaller than the page needs (a small
// screen, a large scale): nothing is cut off or drawn over. The frame takes the page's name (the
// tab is that name), the page itself its name with "Content" after it.
QWidget* Scrolled(QWidget* page) {
    auto* frame = new QScrollArea;
    frame->setObjectName(page->objectName());
    page->setObjectName(page->objectName() + QStringLiteral("Content"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setWidgetResizable(true);
    frame->setWidget(page);
    return frame;
}

QAction* Item(QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* CheckItem(QMenu* menu, const char* name) {
    auto* action = Item(menu, name);
    action->setCheckable(true);
    return action;
}

QMenu* SubMenu(QWidget* parent, const char* name) {
    auto* menu = Named<QMenu>(name, parent);
    return menu;
}

}  // namespace

void MainWindow::BuildMenu() {
    auto& m = *menu_;
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    m.functions = SubMenu(bar, "N3");
    bar->addMenu(m.functions);
    m.resultCharts = SubMenu(m.functions, "GrafjevUDF1");
    m.functions->addMenu(m.resultCharts);
    m.chart1 = Item(m.resultCharts, "Graf11");
    m.chart2 = Item(m.resultCharts, "Graf21");
    m.chart3 = Item(m.resultCharts, "Graf31");
    m.sensitivity = Item(m.functions, "Citlivost1");
    m.spreadsheet = Item(m.functions, "UlozExcel");
    m.openResults = Item(m.functions, "Otevrit1");
    m.saveResults = Item(m.functions, "Ulozit1");
    m.functions->addSeparator();
    m.exit = Item(m.functions, "Konec1", QKeySequence(Qt::CTRL | Qt::Key_X));

    m.settings = SubMenu(bar, "N1");
    bar->addMenu(m.settings);
    m.integration = Item(m.settings, "VolbaIntegrace1", QKeySequence(Qt::CTRL | Qt::Key_M));
    m.defaults = Item(m.settings, "Pedvolenhodnoty1", QKeySequence(Qt::CTRL | Qt::Key_D));
    m.settings->addSeparator();
    m.language = SubMenu(m.settings, "Jazyk1");
    m.settings->addMenu(m.language);
    m.czech = CheckItem(m.language, "Cestina");
    m.english = CheckItem(m.language, "Anglictina");
    m.colour = SubMenu(m.settings, "BarZvy");
    m.settings->addMenu(m.colour);
    m.colourOn = CheckItem(m.colour, "Ano1");
    m.colourOff = CheckItem(m.colour, "Ne1");
    m.axisLabels = SubMenu(m.settings, "BottomAxis");
    m.settings->addMenu(m.axisLabels);
    m.indexLabels = CheckItem(m.axisLabels, "index1");
    m.valueLabels = CheckItem(m.axisLabels, "NonIndex");
    m.controlPrint = SubMenu(m.settings, "KontrolniTisk1");
    m.settings->addMenu(m.controlPrint);
    m.controlPrintOn = CheckItem(m.controlPrint, "Ano2");
    m.controlPrintOff = CheckItem(m.controlPrint, "Ne2");
    m.laterInspections = SubMenu(m.settings, "VypDalProhl");
    m.settings->addMenu(m.laterInspections);
    m.lowerBound = CheckItem(m.laterInspections, "DolMez");
    m.upperBound = CheckItem(m.laterInspections, "HorMez");
    m.chartToolBar = CheckItem(m.settings, "TcharCom");
    m.chartToolBar->setChecked(true);
    m.settings->addSeparator();
    m.settingsListing = Item(m.settings, "VpisINIsouboru1", QKeySequence(Qt::CTRL | Qt::Key_I));

    m.help = SubMenu(bar, "N2");
    bar->addMenu(m.help);
    m.about = Item(m.help, "Npovda1", QKeySequence(Qt::Key_F1));
    m.folders = Item(m.help, "OAdresach1", QKeySequence(Qt::Key_F2));
}

void MainWindow::BuildToolPanel() {
    auto* panel = new QToolBar(this);
    panel->setObjectName("Panel1");
    panel->setMovable(false);
    panel->setFloatable(false);
    panel->toggleViewAction()->setEnabled(false);
    struct Tool {
        const char* name;
        QStyle::StandardPixmap picture;
    };
    constexpr Tool kTools[] = {
        {"BGrafVysl", QStyle::SP_FileDialogInfoView},
        {"BExcel", QStyle::SP_FileDialogListView},
        {"OpenProjekt", QStyle::SP_DialogOpenButton},
        {"SaveProjekt", QStyle::SP_DialogSaveButton},
        {"BNastav", QStyle::SP_FileDialogContentsView},
        {"BDefHodn", QStyle::SP_BrowserReload},
        {"OAdresach", QStyle::SP_DirIcon},
        {"OVerzi", QStyle::SP_MessageBoxInformation},
        {"BKonec", QStyle::SP_DialogCloseButton},
    };
    for (const Tool& tool : kTools) {
        auto* button = Named<QToolButton>(tool.name);
        button->setIcon(style()->standardIcon(tool.picture));
        button->setAutoRaise(true);
        panel->addWidget(button);
    }
    addToolBar(Qt::TopToolBarArea, panel);
}

QWidget* MainWindow::BuildInputTab() {
    auto* page = Named<QWidget>("TabSheet1");
    auto* layout = new QVBoxLayout(page);

    // The deterministic inputs in two columns: the calculation's frame on the left, the
    // structure and its material on the right.
    auto* fixed = new QGridLayout;
    fixed->setColumnStretch(0, 1);
    fixed->setColumnStretch(2, 1);
    fixed->setHorizontalSpacing(8);
    auto* loadType = Combo("CBTypNamahani", kLoadTypeCount);
    auto* startYear = NumberEdit("EdRokT", 4);
    auto* yearStep = NumberEdit("EdRokKrok", 4);
    auto* endYear = NumberEdit("EdRokKon", 4);
    auto* years = new QHBoxLayout;
    years->addWidget(startYear);
    years->addWidget(yearStep);
    years->addWidget(endYear);
    auto* epsilon = NumberEdit("EdEps", 9);
    auto* intervals = NumberEdit("EdPocetIntervalu", 4);
    auto* probability = NumberEdit("EdNavPravd", 10);

    fixed->addWidget(InputLabel("Label39", loadType), 0, 0);
    fixed->addWidget(loadType, 0, 1, Qt::AlignLeft);
    fixed->addWidget(InputLabel("Label4", startYear), 1, 0);
    fixed->addLayout(years, 1, 1);
    fixed->addWidget(InputLabel("Label29", epsilon), 2, 0);
    fixed->addWidget(epsilon, 2, 1, Qt::AlignLeft);
    fixed->addWidget(InputLabel("Label14", intervals), 3, 0);
    fixed->addWidget(intervals, 3, 1, Qt::AlignLeft);
    fixed->addWidget(InputLabel("Label38", probability), 4, 0);
    fixed->addWidget(probability, 4, 1, Qt::AlignLeft);

    struct Row {
        const char* label;
        const char* edit;
        int characters;
        // A second edit beside the first under the same label, as the years share theirs: the
        // spreads of C and B, which share a row so that the quantity rows below keep their room.
        const char* secondEdit = nullptr;
    };
    constexpr Row kRightColumn[] = {{"Label40", "EdRozpetiS", 6},
                                    {"Label17", "EdVyskaH", 6},
                                    {"Label16", "EdSirkaB", 6},
                                    {"Label2", "EdKonstC", 10},
                                    {"LabelSpreads", "EdKonstCCoV", 4, "EdModelBCoV"},
                                    {"Label1", "EdMocM", 6}};
    int row = 0;
    for (const Row& r : kRightColumn) {
        auto* edit = NumberEdit(r.edit, r.characters);
        fixed->addWidget(InputLabel(r.label, edit), row, 2);
        if (r.secondEdit == nullptr) {
            fixed->addWidget(edit, row, 3, Qt::AlignLeft);
        } else {
            auto* pair = new QHBoxLayout;
            pair->addWidget(edit);
            pair->addWidget(NumberEdit(r.secondEdit, r.characters));
            pair->addStretch();
            fixed->addLayout(pair, row, 3);
        }
        ++row;
    }
    layout->addLayout(fixed);
    layout->addSpacing(8);

    // The random quantities, one row each, under their column headings.
    auto* quantities = new QGridLayout;
    quantities->setHorizontalSpacing(6);
    constexpr const char* kHeadings[] = {"Label10", "Label9", "Label8", "Label7", "Label37"};
    for (int column = 0; column < 5; ++column) {
        auto* heading = Named<QLabel>(kHeadings[column]);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        quantities->addWidget(heading, 0, column + 1);
    }
    constexpr const char* kRowLabels[] = {"Label5", "Label11", "Label12", "Label6", "Label13"};
    for (const QuantityControls& controls : kQuantityControls) {
        const int r = controls.slot - kPocKmitSlot + 1;
        auto* source = Combo(controls.sourceCombo, kQuantitySourceCount);
        auto* label = InputLabel(kRowLabels[r - 1], source);
        quantities->addWidget(label, r, 0);
        quantities->addWidget(source, r, 1);
        quantities->addWidget(Combo(controls.typeCombo, kQuantityTypeCount), r, 2);
        quantities->addWidget(NumberEdit(controls.meanEdit, 8), r, 3);
        quantities->addWidget(NumberEdit(controls.deviationEdit, 8), r, 4);
        quantities->addWidget(NumberEdit(controls.intervalCountEdit, 3), r, 5);
        quantities->addWidget(GraphButton(controls.graphButton), r, 6);
    }
    quantities->setColumnStretch(0, 1);
    layout->addLayout(quantities);
    layout->addStretch();
    return page;
}

QWidget* MainWindow::BuildResultsTab() {
    auto* page = Named<QWidget>("TabSheet2");
    // The graph buttons above the chart on the left, the result beside both on the right: each
    // column has the tab's whole height at the default size.
    auto* layout = new QVBoxLayout;

    // The headings and the graph buttons of the intermediate histograms.
    auto* histograms = Named<QGroupBox>("GroupBox1");
    auto* histogramLayout = new QGridLayout(histograms);
    auto* method = Named<QLabel>("Label24");
    auto* heading = Named<QLabel>("Label15");
    method->setAlignment(Qt::AlignHCenter);
    heading->setAlignment(Qt::AlignHCenter);
    histogramLayout->addWidget(method, 0, 0, 1, 4);
    histogramLayout->addWidget(heading, 1, 0, 1, 4);
    struct Graph {
        const char* label;
        const char* button;
    };
    constexpr Graph kGraphs[] = {{"Label3", "BDeltaSigma"}, {"Label19", "BGN"},
                                 {"Label20", "BGV"},        {"Label25", "BJevU"},
                                 {"Label26", "BJevF"},      {"Label27", "BjevuUmSn"},
                                 {"Label28", "BjevuFmSn"}};
    int index = 0;
    for (const Graph& graph : kGraphs) {
        auto* button = GraphButton(graph.button);
        const int row = 2 + index / 2;
        const int column = (index % 2) * 2;
        histogramLayout->addWidget(button, row, column);
        auto* label = BuddyLabel(graph.label, button);
        label->setWordWrap(true);
        histogramLayout->addWidget(label, row, column + 1);
        ++index;
    }
    // The switch of the chart's scale in the free place beside the last graph button, right above
    // the chart; it is shown and hidden with the chart.
    auto* chartTools = Named<QWidget>("Panel3");
    auto* toolsLayout = new QHBoxLayout(chartTools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->addStretch();
    toolsLayout->addWidget(Named<QCheckBox>("LogOsa"));
    histogramLayout->addWidget(chartTools, 2 + index / 2, 2, 1, 2);
    histogramLayout->setColumnStretch(1, 1);
    histogramLayout->setColumnStretch(3, 1);
    // Close rows, so that the chart below keeps the height its axes need at the default size.
    histogramLayout->setVerticalSpacing(1);
    histogramLayout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(histograms);

    auto* lower = new QHBoxLayout;
    auto* chartSide = new QVBoxLayout;
    auto* chart = new ResultChartView(new QChart);
    chart->setObjectName(QStringLiteral("Chart3"));
    chart->chart()->setObjectName(QStringLiteral("Chart3"));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->chart()->legend()->hide();
    // Narrow margins and a height that is low enough for the default size and high enough that no
    // axis label or title is shortened.
    chart->chart()->setMargins(QMargins(4, 2, 4, 2));
    chart->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart->chart()->setBackgroundRoundness(0);
    chart->setMinimumHeight(230);
    chartSide->addWidget(chart, 1);
    lower->addLayout(chartSide, 1);

    auto* summary = Named<QGroupBox>("GroupBox2");
    auto* summaryLayout = new QVBoxLayout(summary);
    auto* resultHeading = Named<QLabel>("LVysledek");
    auto* inspection = Named<QLabel>("LProhl");
    inspection->setStyleSheet(QStringLiteral("color: red;"));
    resultHeading->setAlignment(Qt::AlignHCenter);
    inspection->setAlignment(Qt::AlignHCenter);
    summaryLayout->addWidget(resultHeading);
    summaryLayout->addWidget(inspection);
    // The refined answer when it moves the first inspection, as large and as red as the classic
    // one under which it stands.
    auto* refined = Named<QLabel>("LRefinedInspection");
    refined->setStyleSheet(inspection->styleSheet());
    refined->setAlignment(Qt::AlignHCenter);
    refined->hide();
    summaryLayout->addWidget(refined);
    // The switch to plan with the refined computation right under its answer, where the eye is.
    auto* refinedPlan = Named<QPushButton>("BRefinedPlan");
    refinedPlan->setAutoDefault(false);
    refinedPlan->hide();
    summaryLayout->addWidget(refinedPlan, 0, Qt::AlignHCenter);
    // How far the first-inspection result is from converged, under it.
    auto* accuracy = Named<QLabel>("LPresnost");
    accuracy->setWordWrap(true);
    accuracy->setAlignment(Qt::AlignHCenter);
    accuracy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    accuracy->hide();
    summaryLayout->addWidget(accuracy);
    // Which input decides that year: computed on request, shown in the results charts window.
    auto* sensitivity = Named<QPushButton>("BCitlivost");
    sensitivity->setAutoDefault(false);
    summaryLayout->addWidget(sensitivity, 0, Qt::AlignHCenter);
    summaryLayout->addWidget(FixedGrid("StringGrid1", 2, 3));
    auto* gauge = Named<QProgressBar>("Gauge1");
    gauge->hide();
    summaryLayout->addWidget(gauge);
    auto* year = Named<QGroupBox>("GroupBox3");
    auto* yearLayout = new QVBoxLayout(year);
    auto* selector = Named<QComboBox>("CBVyber");
    selector->setEditable(true);
    // The list holds the computed years only; a typed year is looked at, not added.
    selector->setInsertPolicy(QComboBox::NoInsert);
    yearLayout->addWidget(selector);
    yearLayout->addWidget(FixedGrid("StringGrid2", 2, 3));
    summaryLayout->addWidget(year);
    summaryLayout->addStretch();
    layout->addLayout(lower, 1);

    // Under the chart, as wide as its column, so that it reads whole: the sentence that compares
    // the refined answer with the classic one.
    auto* comparison = Named<QLabel>("LRefinedPlan");
    comparison->setWordWrap(true);
    comparison->setTextInteractionFlags(Qt::TextSelectableByMouse);
    comparison->hide();
    layout->addWidget(comparison);
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(layout, 1);
    columns->addWidget(summary);
    return page;
}

QWidget* MainWindow::BuildInspectionsTab() {
    auto* page = Named<QWidget>("TabSheet3");
    auto* rows = new QVBoxLayout(page);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout, 1);

    auto* firstColumn = new QVBoxLayout;
    for (const char* name : {"Label18", "Label22"}) {
        auto* label = Named<QLabel>(name);
        label->setAlignment(Qt::AlignHCenter);
        firstColumn->addWidget(label);
    }
    firstColumn->addWidget(Grid("StringGrid3", 4, 1), 1);
    layout->addLayout(firstColumn, 4);

    auto* secondColumn = new QVBoxLayout;
    auto* years = Named<QLabel>("Label21");
    years->setAlignment(Qt::AlignHCenter);
    secondColumn->addWidget(years);
    auto* inspections = Grid("StringGrid5", 2, 11);
    inspections->setColumnWidth(1, inspections->columnWidth(1) * 3 / 2);
    secondColumn->addWidget(inspections, 1);
    layout->addLayout(secondColumn, 3);

    auto* thirdColumn = new QVBoxLayout;
    for (const char* name : {"Label30", "Label32"}) {
        auto* label = Named<QLabel>(name);
        label->setAlignment(Qt::AlignHCenter);
        // The long English heading breaks rather than widening the page past the window.
        label->setWordWrap(true);
        thirdColumn->addWidget(label);
    }
    // The two halves of the heading of an inspection's table; Label32 shows them joined.
    for (const char* name : {"Label23", "Label31"}) {
        auto* part = Named<QLabel>(name, page);
        part->hide();
    }
    thirdColumn->addWidget(Grid("StringGrid4", 4, 1), 1);
    layout->addLayout(thirdColumn, 4);
    rows->addLayout(BuildHistoryRow());
    return page;
}

QLayout* MainWindow::BuildHistoryRow() {
    // Under the results, always shown: what the inspections so far found.
    auto* row = new QHBoxLayout;
    auto* tableColumn = new QVBoxLayout;
    auto* table = Named<QTableWidget>("StringGridHistory");
    auto* heading = BuddyLabel("LHistory", table);
    tableColumn->addWidget(heading);
    table->setColumnCount(4);
    table->setRowCount(0);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 10);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    // Three records in view (a crack found, its repair and the inspection before); more scroll.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          3 * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    // The columns fit their headings and values (InspectionHistoryView), never scrolled sideways.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableColumn->addWidget(table);
    row->addLayout(tableColumn);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(heading->sizeHint().height());
    for (const char* name : {"BHistoryAdd", "BHistoryRemove", "BHistoryPlan"}) {
        auto* button = Named<QPushButton>(name);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    row->addStretch(1);
    return row;
}

QWidget* MainWindow::BuildBottomRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 0, 6, 4);
    auto* project = Named<QLineEdit>("EdProjekt");
    layout->addWidget(BuddyLabel("Label99", project));
    layout->addWidget(project, 1);
    for (const char* name : {"BPrerus", "BPocitej", "BnUpresnit"}) {
        layout->addWidget(Named<QPushButton>(name));
    }
    return row;
}

void MainWindow::BuildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName("StatusBar1");
    clockPanel_ = Named<QLabel>("StatusClock");
    clockPanel_->setMinimumWidth(clockPanel_->fontMetrics().horizontalAdvance("88:88:88 ") + 8);
    hintPanel_ = Named<QLabel>("StatusHint");
    bar->addWidget(clockPanel_);
    bar->addWidget(hintPanel_, 1);
}

void MainWindow::BuildCentralArea() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = Named<QTabWidget>("PageControl1");
    tabs->addTab(Scrolled(BuildInputTab()), QString());
    tabs->addTab(Scrolled(BuildResultsTab()), QString());
    tabs->addTab(Scrolled(BuildInspectionsTab()), QString());
    layout->addWidget(tabs, 1);
    layout->addWidget(BuildBottomRow());
    setCentralWidget(central);
}

}  // namespace ferrolyt::ui

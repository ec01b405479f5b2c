#include "ui/results/SensitivityPage.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QSplitter>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

#include "engine/run/Sensitivity.h"
#include "texts/MessageTexts.h"
#include "ui/common/QtText.h"
#include "ui/results/ResultChartView.h"
#include "ui/results/ResultColours.h"
#include "ui/results/YearAxis.h"

namespace ferrolyt::ui {
namespace {

constexpr int kPageName = 700;
constexpr int kChartTitle = 718;
constexpr int kYearAxisTitle = 719;
constexpr int kMovedDown = 720;
constexpr int kMovedUp = 721;

// The bar of a move: from the base year to its first year; a year not reached ends one year
// after the last, where the bars of every such move stand side by side; a skipped move has none.
double BarOf(const SensitivityMoveResult& move, const SensitivityTable& table) {
    if (!move.Computed()) return 0.0;
    return move.firstYear.value_or(table.lastYear + 1) - table.baseYear;
}

}  // namespace

SensitivityPage::SensitivityPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet4"));
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);

    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("Chart4"));
    view_ = new ResultChartView(chart, splitter);
    view_->setObjectName(QStringLiteral("Chart4"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    view_->setFocusPolicy(Qt::StrongFocus);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 0.95);
    titleFont.setBold(false);
    chart->setTitleFont(titleFont);
    chart->setMargins(QMargins(4, 4, 8, 4));

    series_ = new QHorizontalBarSeries(chart);
    series_->setObjectName(QStringLiteral("Chart4.Bars"));
    down_ = new QBarSet(QString(), series_);
    down_->setObjectName(QStringLiteral("Chart4.Down"));
    down_->setColor(kInspectionColour);
    up_ = new QBarSet(QString(), series_);
    up_->setObjectName(QStringLiteral("Chart4.Up"));
    up_->setColor(kDesignProbabilityColour);
    series_->append(down_);
    series_->append(up_);
    chart->addSeries(series_);
    yearAxis_ = new QCategoryAxis(chart);
    yearAxis_->setObjectName(QStringLiteral("Chart4.BottomAxis"));
    yearAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    inputAxis_ = new QBarCategoryAxis(chart);
    inputAxis_->setObjectName(QStringLiteral("Chart4.LeftAxis"));
    // Fifteen inputs and more share the chart's height: in the chart's own font their names
    // would overlap and be cut to "...".
    QFont inputFont = inputAxis_->labelsFont();
    inputFont.setPointSizeF(inputFont.pointSizeF() * 0.8);
    inputAxis_->setLabelsFont(inputFont);
    // The chart cuts a category's name to the category's height, which is short for a name
    // written across it; the whole name is wanted beside its bars.
    inputAxis_->setTruncateLabels(false);
    chart->addAxis(yearAxis_, Qt::AlignBottom);
    chart->addAxis(inputAxis_, Qt::AlignLeft);
    series_->attachAxis(yearAxis_);
    series_->attachAxis(inputAxis_);
    // Beside the plot, where the chart has width to spare: every pixel of height goes to the
    // inputs.
    chart->legend()->setAlignment(Qt::AlignRight);

    table_ = new QTableWidget(0, kSensitivityColumns, splitter);
    table_->setObjectName(QStringLiteral("StringGrid4"));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int column = 0; column < kSensitivityColumns; ++column) {
        table_->setHorizontalHeaderItem(column, new QTableWidgetItem);
    }
    splitter->addWidget(view_);
    splitter->addWidget(table_);
    // The table is wider than the page: it scrolls, and the chart keeps the larger part, where
    // the input names and the years stay readable.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table_->setMinimumWidth(200);
    view_->setMinimumWidth(420);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({600, 400});
    splitter->setCollapsible(0, false);
}

void SensitivityPage::Show(const SensitivityTable* table, const Language& language) {
    down_->setLabel(ToQString(TextCis(language, kMovedDown)));
    up_->setLabel(ToQString(TextCis(language, kMovedUp)));
    yearAxis_->setTitleText(ToQString(TextCis(language, kYearAxisTitle)));
    // A screen reader names the chart and the table by what they show, whatever the numbers.
    view_->setAccessibleName(ToQString(TextCis(language, kChartTitle)));
    table_->setAccessibleName(ToQString(TextCis(language, kPageName)));
    down_->remove(0, down_->count());
    up_->remove(0, up_->count());
    inputAxis_->clear();
    for (const QString& label : yearAxis_->categoriesLabels()) yearAxis_->remove(label);
    table_->setRowCount(0);
    if (table == nullptr) {
        view_->SetTitleLines({});
        for (int column = 0; column < kSensitivityColumns; ++column) {
            table_->horizontalHeaderItem(column)->setText(QString());
        }
        yearAxis_->setRange(-1.0, 1.0);
        return;
    }

    const SensitivityDisplay display = ComposeSensitivityDisplay(*table, language);
    view_->SetTitleLines({ToQString(TextCis(language, kChartTitle)), ToQString(display.heading)});
    for (int column = 0; column < kSensitivityColumns; ++column) {
        table_->horizontalHeaderItem(column)->setText(
            ToQString(display.columns[static_cast<std::size_t>(column)]));
    }
    for (const std::vector<std::string>& cells : display.rows) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        for (int column = 0; column < kSensitivityColumns; ++column) {
            auto* item = new QTableWidgetItem(ToQString(cells[static_cast<std::size_t>(column)]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table_->setItem(row, column, item);
        }
    }

    // The chart draws its first category at the bottom: the most decisive input goes last.
    QStringList inputs;
    double lowest = -1.0;
    double highest = 1.0;
    for (auto row = table->rows.rbegin(); row != table->rows.rend(); ++row) {
        inputs.append(ToQString(row->input));
        const double down = BarOf(row->low, *table);
        const double up = BarOf(row->high, *table);
        down_->append(down);
        up_->append(up);
        lowest = std::min({lowest, down, up});
        highest = std::max({highest, down, up});
    }
    inputAxis_->append(inputs);
    // The bars start at the base year: the axis is labelled with the years themselves.
    const int base = table->baseYear;
    const int first = base + static_cast<int>(lowest) - 1;
    const int last = base + static_cast<int>(highest) + 1;
    const int step = YearLabelStep(last - first);
    // The base year is labelled wherever it lies; the steps too close to it give way. The labels
    // must come in the order of their years.
    bool baseLabelled = false;
    const auto append = [&](int year) {
        yearAxis_->append(QString::number(year), year - base);
        if (year == base) baseLabelled = true;
    };
    for (int year = (first / step) * step; year <= last; year += step) {
        if (year < first || (year != base && 10 * std::abs(year - base) < 7 * step)) continue;
        if (year > base && !baseLabelled) append(base);
        append(year);
    }
    if (!baseLabelled) append(base);
    yearAxis_->setRange(first - base, last - base);
}

}  // namespace ferrolyt::ui

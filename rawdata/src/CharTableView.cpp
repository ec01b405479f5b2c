/*
 * Shows the fit results in a sortable order without moving them: sorting fills a list of table row
 * numbers, and cells, marks and choices reach the fit's rows through that list. Opening, picking a
 * column and picking a distance reference all end in the same sorting step, which also drops the
 * marking of implausible rows, so opening marks only after it has sorted. Removing marked rows and
 * choosing a row are handed to the fit session, which holds the results.
 */
#include "rawdata/CharTableView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "rawdata/NumberSyntax.h"

namespace ferrolyt {
namespace {

// A one-digit number gets two leading spaces, so 7 becomes "  7" and 12 stays "12".
std::string RowNumberText(int row) {
    return row < 10 ? "  " + std::to_string(row) : std::to_string(row);
}

}  // namespace

CharTableView::CharTableView(Project& project, const RawDataSession& rawData, FitSession& fit)
    : project_(project), rawData_(rawData), fit_(fit) {}

void CharTableView::Open() {
    const FitResults& results = fit_.Results();
    selectorShown_ = false;
    reference_ = DistanceReference::RawData;
    selectorText_ = SelectorItemText(reference_);
    typeChartShown_ = false;
    // Row 0 of the table belongs to the raw data and the fitted types start at row 1. This row
    // later serves as the reference when sorting by distance from the raw data histogram.
    rawDataRow_ = results.table[0];
    const RawDataStatisticsTexts texts = rawData_.StatisticsTexts();
    // Sort and MarkImplausibleRows pick these texts by index, so the order mean, standard
    // deviation, skewness has to stay.
    dataStatistics_ = {texts.mean, texts.standardDeviation, texts.skewness};
    key_ = CriterionSortKey(fit_.Criterion());
    Sort();
    // Has to follow Sort, which resets the marks and fixes the shown order in which rows are
    // judged.
    MarkImplausibleRows();
}

// Apart from tightness, a criterion's key is Kurtosis plus the criterion's number, so criterion 1
// gets the key right after Kurtosis. The likelihood keys must therefore follow Kurtosis in the
// order of the criteria; Sort subtracts the same offset to get back.
CharTableSortKey CriterionSortKey(FitCriterion criterion) {
    if (criterion == FitCriterion::Tightness) return CharTableSortKey::Tightness;
    return static_cast<CharTableSortKey>(static_cast<int>(CharTableSortKey::Kurtosis) +
                                         static_cast<int>(criterion));
}

std::string CharTableView::Cell(int column, int row) const {
    if (row < 1 || row > kCharTableRows) return {};
    const FitResults& results = fit_.Results();
    // Column 0 only numbers the lines up to fitCount, and removed types still count there.
    if (column == 0) return row <= results.fitCount ? RowNumberText(row) : std::string();
    const int tableRow = ShownTableRow(row);
    // Table row 0 stands for an unused line, since Sort fills the places past the last fitted type
    // with 0.
    if (tableRow == 0 || column > kCharTableColumnCount + kLikelihoodColumnCount) return {};
    if (column > kCharTableColumnCount) {
        // The likelihood columns after the table row's own.
        if (IsBlankRow(results.table[static_cast<std::size_t>(tableRow)])) return {};
        // Likelihood fits are stored by type, not by table row, so the row is translated to its
        // type first.
        const auto type =
            static_cast<std::size_t>(results.tableTypes[static_cast<std::size_t>(tableRow)]);
        return LikelihoodColumnTexts(
            results.likelihood[type])[static_cast<std::size_t>(column - kCharTableColumnCount - 1)];
    }
    return results.table[static_cast<std::size_t>(tableRow)][static_cast<std::size_t>(column - 1)];
}

void CharTableView::SortBy(CharTableSortKey key) {
    key_ = key;
    selectorShown_ = HasDistanceSort(key);
    if (selectorShown_) {
        reference_ = DistanceReference::RawData;
        selectorText_ = SelectorItemText(reference_);
    }
    Sort();
}

// Key and selector visibility stay as they are, so the new reference affects the order only while
// a distance sort is active.
void CharTableView::ChooseReference(DistanceReference reference) {
    reference_ = reference;
    selectorText_ = SelectorItemText(reference);
    Sort();
}

// Collects one value per fitted row, has them ordered, and stores the resulting row numbers in
// shown_.
void CharTableView::Sort() {
    const FitResults& results = fit_.Results();
    const int column = static_cast<int>(key_);
    std::vector<double> values;
    const bool byLikelihood = key_ >= CharTableSortKey::Aic;
    for (int row = 1; row <= results.fitCount; ++row) {
        if (byLikelihood) {
            // Largest first of the negated measure: the smallest measure first, no fit last.
            const auto type =
                static_cast<std::size_t>(results.tableTypes[static_cast<std::size_t>(row)]);
            const auto criterion =
                static_cast<FitCriterion>(column - static_cast<int>(CharTableSortKey::Kurtosis));
            // A type without a fit counts as infinity, hence -infinity here. AIC values 210 and
            // 215 become -210 and -215, which puts 210 first.
            values.push_back(-CriterionValue(results.likelihood[type], criterion));
            continue;
        }
        values.push_back(CellValue(results.table[static_cast<std::size_t>(row)], column));
    }
    std::optional<double> reference;
    // The key is checked as well because ChooseRow turns the selector on to show a type's name,
    // whatever the sort key is.
    if (selectorShown_ && HasDistanceSort(key_)) {
        if (reference_ == DistanceReference::RawDataHistogram) {
            reference = CellValue(rawDataRow_, column);
        } else {
            const std::size_t statistic = key_ == CharTableSortKey::Mean                ? 0
                                          : key_ == CharTableSortKey::StandardDeviation ? 1
                                                                                        : 2;
            reference = ValueOfShownText(dataStatistics_[statistic]);
        }
    }
    const std::vector<int> order = SortedRowOrder(values, reference);

    shown_.fill(0);
    std::vector<int> rows;
    // The order counts from 0 while fitted rows count from 1, so index 0 means table row 1.
    for (int index : order) rows.push_back(index + 1);
    // Removed types have no tightness any more; they go below the others.
    std::stable_partition(rows.begin(), rows.end(), [&](int row) {
        return !results.table[static_cast<std::size_t>(row)][kTightnessColumn].empty();
    });
    std::copy(rows.begin(), rows.end(), shown_.begin());
    // Marks are positions in the shown order and lose their meaning once that order changes.
    firstMarkedRow_ = 0;
    removalOffered_ = false;
}

// Stops at the first implausible row in shown order; RemoveMarkedRows treats that row and all
// below it as marked. Removal is offered only if that first row still has a tightness, that is, if
// its type has not been removed already.
void CharTableView::MarkImplausibleRows() {
    const FitResults& results = fit_.Results();
    const double deviation = ValueOfShownText(dataStatistics_[1]);
    for (int row = 1; row <= results.fitCount; ++row) {
        const CharTableRow& cells = results.table[static_cast<std::size_t>(ShownTableRow(row))];
        if (!IsPlausibleRow(cells, deviation)) {
            firstMarkedRow_ = row;
            removalOffered_ = !cells[kTightnessColumn].empty();
            return;
        }
    }
}

void CharTableView::RemoveMarkedRows() {
    if (!removalOffered_ || firstMarkedRow_ == 0) return;
    const FitResults& results = fit_.Results();
    std::vector<int> types;
    for (int row = firstMarkedRow_; row <= results.fitCount; ++row) {
        const int tableRow = ShownTableRow(row);
        // Rows blanked by an earlier removal may lie among the marked ones and are passed over.
        if (!IsBlankRow(results.table[static_cast<std::size_t>(tableRow)])) {
            types.push_back(results.tableTypes[static_cast<std::size_t>(tableRow)]);
        }
    }
    removalOffered_ = false;
    firstMarkedRow_ = 0;
    fit_.RemoveTypes(types);
}

// Choosing a blank line, or one outside the table, falls back to the best-ranked type at position
// 0.
void CharTableView::ChooseRow(int row) {
    const FitResults& results = fit_.Results();
    const int tableRow = row >= 1 && row <= kCharTableRows ? ShownTableRow(row) : 0;
    if (tableRow != 0 && !IsBlankRow(results.table[static_cast<std::size_t>(tableRow)])) {
        const int type = results.tableTypes[static_cast<std::size_t>(tableRow)];
        const int position = KeptPositionOfType(results, type);
        // A type can have a table row and still no position, for instance when ranking by a
        // likelihood criterion dropped it for want of a fit.
        if (position >= 0) {
            fit_.ChooseType(position);
            typeChartShown_ = true;
            selectorShown_ = true;
            selectorText_ = results.names[static_cast<std::size_t>(type)];
            return;
        }
    }
    typeChartShown_ = false;
    fit_.ChooseType(0);
}

std::string CharTableView::SelectorItemText(DistanceReference reference) const {
    const bool czech = project_.language.czech;
    if (reference == DistanceReference::RawData) return czech ? "Prvotní data" : "Raw data";
    return czech ? "Histogram prvotních dat" : "Histograms of RawData";
}

}  // namespace ferrolyt

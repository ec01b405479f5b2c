// The table of characteristics: the fitted types with their statistics beside the raw data's,
// sorted by any characteristic, with the implausible types marked for removal, and the choice of
// a type by its row. The window draws what this holds.
#pragma once

#include <array>
#include <string>

#include "model/Project.h"
#include "rawdata/CharTableRows.h"
#include "rawdata/CharTableSorting.h"
#include "rawdata/FitCriteria.h"
#include "rawdata/FitSession.h"
#include "rawdata/RawDataSession.h"

namespace ferrolyt {

// The items of the reference selector of the distance sorts.
enum class DistanceReference {
    RawData = 0,          // "Prvotní data": the statistics of the values themselves
    RawDataHistogram = 1  // "Histogram prvotních dat": those of the data histogram
};

// The grid of the types has this many rows below its heading, one for each type that can be
// accepted.
inline constexpr int kCharTableRows = 23;

// The sort key of the table that ranks as `criterion` does.
CharTableSortKey CriterionSortKey(FitCriterion criterion);

class CharTableView {
  public:
    CharTableView(Project& project, const RawDataSession& rawData, FitSession& fit);
    CharTableView(const CharTableView&) = delete;
    CharTableView& operator=(const CharTableView&) = delete;

    // Opening the window: the accepted types sorted by the fit's criterion (the tightness unless
    // another was chosen), then the plausibility check.
    void Open();

    // ---- the grids ----
    // The raw data's row and the data's mean, standard deviation and skewness.
    const CharTableRow& RawDataRow() const { return rawDataRow_; }
    const std::array<std::string, 3>& DataStatistics() const { return dataStatistics_; }
    // Cell (column, row) of the grid of types, rows 1..23: column 0 the row number ("  1", ...,
    // "10", ...) for the rows of accepted types, columns 1..11 the table row shown there, 12..17
    // the likelihood columns of its type (log-likelihood, AIC, BIC, KS, its p-value, AD).
    std::string Cell(int column, int row) const;
    // The table row shown in grid row 1..23, 0 for an empty grid row.
    int ShownTableRow(int row) const { return shown_[static_cast<std::size_t>(row - 1)]; }

    // ---- sorting ----
    // Sorts the rows by `key` (the sort combo). Mean, standard deviation and skewness show the
    // reference selector, set to the raw data, and sort by the distance to the reference.
    void SortBy(CharTableSortKey key);
    // Another item of the reference selector: the rows are sorted again.
    void ChooseReference(DistanceReference reference);
    CharTableSortKey SortKey() const { return key_; }
    bool SelectorShown() const { return selectorShown_; }
    // The selector's text: its chosen item, or the name of the type chosen by its row.
    const std::string& SelectorText() const { return selectorText_; }

    // ---- plausibility and removal ----
    // The first highlighted grid row (it and every row below it up to the last accepted type are
    // highlighted), 0 when none is.
    int FirstMarkedRow() const { return firstMarkedRow_; }
    // The "Odstranit ?" box is shown.
    bool RemovalOffered() const { return removalOffered_; }
    // The box checked: the highlighted types are removed from the table and from the fit.
    void RemoveMarkedRows();

    // ---- choosing a type ----
    // A grid row selected: its type becomes the chosen one of the raw-data window; a row
    // without a type hides the type's chart and chooses the best type.
    void ChooseRow(int row);
    bool TypeChartShown() const { return typeChartShown_; }

  private:
    void Sort();
    void MarkImplausibleRows();
    std::string SelectorItemText(DistanceReference reference) const;

    Project& project_;
    const RawDataSession& rawData_;
    FitSession& fit_;
    CharTableRow rawDataRow_;
    std::array<std::string, 3> dataStatistics_;
    std::array<int, kCharTableRows> shown_{};
    CharTableSortKey key_ = CharTableSortKey::Tightness;
    bool selectorShown_ = false;
    DistanceReference reference_ = DistanceReference::RawData;
    std::string selectorText_;
    int firstMarkedRow_ = 0;
    bool removalOffered_ = false;
    bool typeChartShown_ = false;
};

}  // namespace ferrolyt

// The sensitivity table as CSV, and the lines that say which moves it skipped.
#include <charconv>

#include "engine/run/Sensitivity.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

// Called without a precision, to_chars writes the shortest text that reads back as the same
// double, so 0.1 gives "0.1". It ignores the locale and uses a point, which keeps a decimal comma
// from splitting a CSV field.
std::string FullPrecision(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The buffer is longer than any shortest form of a double; the fallback keeps the field filled
    // if the conversion still reports an error.
    return error == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

// Empty both for a skipped move and for a computed one that found no year. The CSV alone can't
// tell these apart; SensitivitySkippedText names the skipped ones.
std::string YearField(const SensitivityMoveResult& move) {
    return move.Computed() && move.firstYear ? std::to_string(*move.firstYear) : std::string();
}

std::string FailureField(const SensitivityMoveResult& move) {
    return move.Computed() && move.failure ? FullPrecision(*move.failure) : std::string();
}

// Text numbers for TextCis. This one is a base: column 0 takes 705, column 1 takes 706, so more
// than 11 columns would run into kHeading.
constexpr int kFirstColumnHeading = 705;
constexpr int kHeading = 716;
constexpr int kNotReached = 717;
// Also a base: the numeric value of the SensitivityParameter is added to it, so the enumerators
// and the texts from 722 on must keep the same order.
constexpr int kMeanName = 722;
constexpr int kAfterHistory = 841;

// The elasticity as a person compares them: four significant digits.
std::string ElasticityText(double value) {
    // The general format drops trailing zeros and turns to an exponent for large values: 1.23456
    // gives "1.235", 12345.6 gives "1.235e+04".
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// Unlike YearField, this tells the two cases without a year apart: a skipped move stays blank, a
// computed one shows the "not reached" text.
std::string ShownYear(const SensitivityMoveResult& move, const Language& language) {
    if (!move.Computed()) return {};
    return move.firstYear ? std::to_string(*move.firstYear) : TextCis(language, kNotReached);
}

std::string ShownFailure(const SensitivityMoveResult& move) {
    return move.Computed() && move.failure ? tessalib::StrNaCarku(*move.failure) : std::string();
}

}  // namespace

SensitivityDisplay ComposeSensitivityDisplay(const SensitivityTable& table,
                                             const Language& language) {
    SensitivityDisplay display;
    const std::string baseYear =
        table.baseFirstYear ? std::to_string(*table.baseFirstYear) : TextCis(language, kNotReached);
    display.heading = FormatMessage(
        TextCis(language, kHeading),
        {baseYear, std::to_string(table.baseYear), tessalib::StrNaCarku(table.baseFailure)});
    if (table.lastRecord) {
        display.heading += FormatMessage(TextCis(language, kAfterHistory),
                                         {std::to_string(*table.lastRecord)});
    }
    for (int column = 0; column < kSensitivityColumns; ++column) {
        display.columns.push_back(TextCis(language, kFirstColumnHeading + column));
    }
    for (const SensitivityRow& row : table.rows) {
        // Cells start empty and are filled by column index, so a value that is absent, such as the
        // elasticity, leaves a blank cell without shifting the others.
        std::vector<std::string> cells(kSensitivityColumns);
        cells[kSensitivityInput] = row.input;
        cells[kSensitivityParameter] =
            TextCis(language, kMeanName + static_cast<int>(row.parameter));
        cells[kSensitivityBase] = row.baseText;
        cells[kSensitivityLow] = row.low.text;
        cells[kSensitivityHigh] = row.high.text;
        cells[kSensitivityFirstYearLow] = ShownYear(row.low, language);
        cells[kSensitivityFirstYearHigh] = ShownYear(row.high, language);
        cells[kSensitivityFailureLow] = ShownFailure(row.low);
        cells[kSensitivityFailureHigh] = ShownFailure(row.high);
        if (row.elasticity) cells[kSensitivityElasticity] = ElasticityText(*row.elasticity);
        // Both moves skipped for one reason say it once.
        std::string note = row.low.skipped;
        // Reasons "a" and "b" give "a; b"; if only the high move was skipped, its reason stands
        // without the separator.
        if (!row.high.skipped.empty() && row.high.skipped != note) {
            note += note.empty() ? row.high.skipped : "; " + row.high.skipped;
        }
        cells[kSensitivityNote] = note;
        display.rows.push_back(std::move(cells));
    }
    return display;
}

// Fixed words for the CSV, independent of the display language.
std::string_view SensitivityParameterName(SensitivityParameter parameter) {
    switch (parameter) {
        case SensitivityParameter::Mean:
            return "mean";
        case SensitivityParameter::Sigma:
            return "sigma";
        case SensitivityParameter::Value:
            break;
    }
    return "value";
}

// Fields are written unquoted, so keys and value texts must contain no comma or line break. The
// order of the appends below must match this header.
std::string SensitivityCsv(const SensitivityTable& table) {
    std::string csv =
        "input,parameter,base,low,high,first_year_low,first_year_high,pF_low,pF_high,"
        "elasticity\n";
    for (const SensitivityRow& row : table.rows) {
        csv += row.input;
        csv += ',';
        csv += SensitivityParameterName(row.parameter);
        csv += ',' + row.baseText + ',' + row.low.text + ',' + row.high.text;
        csv += ',' + YearField(row.low) + ',' + YearField(row.high);
        csv += ',' + FailureField(row.low) + ',' + FailureField(row.high);
        csv += ',' + (row.elasticity ? FullPrecision(*row.elasticity) : std::string());
        csv += '\n';
    }
    return csv;
}

// Empty when every move was computed.
std::string SensitivitySkippedText(const SensitivityTable& table) {
    std::string text;
    for (const SensitivityRow& row : table.rows) {
        // A row left out as a whole says so once.
        if (!row.low.Computed() && row.low.text.empty() && row.high.skipped == row.low.skipped) {
            text += row.input + ": " + row.low.skipped + '\n';
            continue;
        }
        // Moves with a value text get a line each even for the same reason, since the values
        // differ: input X with low text 0.5 and reason r gives "X = 0.5: r".
        for (const SensitivityMoveResult* move : {&row.low, &row.high}) {
            if (move->Computed()) continue;
            text += row.input;
            if (!move->text.empty()) text += " = " + move->text;
            text += ": " + move->skipped + '\n';
        }
    }
    return text;
}

}  // namespace ferrolyt

// The sensitivity table as CSV, and the lines that say which moves it skipped.
#include <charconv>

#include "engine/run/Sensitivity.h"

namespace ferrolyt {
namespace {

std::string FullPrecision(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

std::string YearField(const SensitivityMoveResult& move) {
    return move.Computed() && move.firstYear ? std::to_string(*move.firstYear) : std::string();
}

std::string FailureField(const SensitivityMoveResult& move) {
    return move.Computed() && move.failure ? FullPrecision(*move.failure) : std::string();
}

}  // namespace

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

std::string SensitivitySkippedText(const SensitivityTable& table) {
    std::string text;
    for (const SensitivityRow& row : table.rows) {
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

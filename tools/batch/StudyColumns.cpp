// The header of a study's details file.
#include "StudyColumns.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/inputs/InputEdits.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt::batch {
namespace {

constexpr int kUnknownColumn = 780;
constexpr int kColumnTwice = 782;
constexpr int kNoIdColumn = 783;

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form compares lengths too, so "id" does not match "ids".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char above 127 may have; hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The keys of the integration settings window that --set takes besides the main window's.
constexpr std::string_view kIntegrationKeys[] = {"CBMetoda", "EdNintegrace", "EdN", "EdTol0"};

bool IsInputKey(std::string_view name) {
    const auto same = [name](std::string_view key) { return SameName(key, name); };
    return std::ranges::any_of(InputKeys(), same) || std::ranges::any_of(kIntegrationKeys, same);
}

}  // namespace

StudyColumnsRead ReadStudyColumns(const std::vector<std::string>& header,
                                  const std::string& fileName, const Language& language) {
    using Kind = StudyColumns::Kind;
    const std::pair<std::string_view, Kind> named[] = {{"id", Kind::Id},
                                                       {"settings", Kind::Settings},
                                                       {"project", Kind::Project},
                                                       {"history", Kind::History},
                                                       {"refined", Kind::Refined}};
    StudyColumns result;
    bool idFound = false;
    for (const std::string& cell : header) {
        // Checked before the cell is classified, so it covers fixed names and input keys alike:
        // "id" followed by "ID" is refused here, and no kind but Input can occur twice.
        for (const StudyColumns::Column& earlier : result.columns) {
            if (SameName(earlier.key, cell)) {
                return {std::nullopt, FormatMessage(TextCis(language, kColumnTwice), {cell})};
            }
        }
        // An input unless a fixed name matches; the key keeps the header's own spelling, since
        // only comparisons ignore case.
        StudyColumns::Column column{Kind::Input, cell};
        const auto found = std::ranges::find_if(
            named, [&cell](const auto& entry) { return SameName(entry.first, cell); });
        // The fixed names are tried first, so one of them would win over an input key spelled the
        // same.
        if (found != std::end(named)) {
            column.kind = found->second;
        } else if (!IsInputKey(cell)) {
            return {std::nullopt, FormatMessage(TextCis(language, kUnknownColumn), {cell})};
        }
        if (column.kind == Kind::Id) {
            // Taken before the push_back, the size is this column's own index: for the header
            // "settings,id" it is 1.
            result.idColumn = result.columns.size();
            idFound = true;
        }
        result.columns.push_back(std::move(column));
    }
    // idColumn alone cannot tell a missing id from one in the first column, since both leave it at
    // 0.
    if (!idFound) return {std::nullopt, FormatMessage(TextCis(language, kNoIdColumn), {fileName})};
    return {std::move(result), {}};
}

}  // namespace ferrolyt::batch

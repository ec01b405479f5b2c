// An inspection-history file given to a run or to a row of a study.
#include "HistorySource.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HistoryFile.h"
#include "texts/MessageFormat.h"
#include "texts/NumberText.h"

namespace ferrolyt::batch {
namespace {

constexpr int kHistoryNotOpened = 833;
// This text, filled with the end year, becomes the second argument of kHistoryRefused, after the
// line number.
constexpr int kAfterEndYear = 834;
constexpr int kHistoryRefused = 824;

}  // namespace

std::optional<InspectionHistory> ReadHistorySource(const Project& project, const std::string& path,
                                                   std::ostream& notes) {
    const Language& language = project.language;
    const std::filesystem::path file(path);
    std::error_code error;
    // With the error_code overload a path that can't be examined gives false instead of throwing,
    // so a missing file and a folder get the same message.
    if (!std::filesystem::is_regular_file(file, error)) {
        notes << "ferrolyt-batch: " << FormatMessage(project.Text(kHistoryNotOpened), {path})
              << '\n';
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    // This catches a failed open. An empty file sets the fail bit of `content`, not of `stream`,
    // so it goes on as empty text for ReadInspectionHistory to judge.
    if (!stream) {
        notes << "ferrolyt-batch: " << FormatMessage(project.Text(kHistoryNotOpened), {path})
              << '\n';
        return std::nullopt;
    }
    const HistoryReading reading =
        ReadInspectionHistory(content.str(), kDefaultMeasurementDeviation, language);
    if (!reading.history) {
        notes << "ferrolyt-batch: " << reading.error << '\n';
        return std::nullopt;
    }
    // An end-year text that gives no number leaves this empty, and the loop then compares nothing.
    const std::optional<std::int32_t> endYear = ParseIntegerText(project.inputs.endYearText);
    for (std::size_t r = 0; endYear && r < reading.history->size(); ++r) {
        // The end year itself is allowed: with 40, a record of year 40 passes and one of 41 is
        // refused, naming its line through the parallel `lines`.
        if ((*reading.history)[r].year > *endYear) {
            notes << "ferrolyt-batch: "
                  << FormatMessage(
                         project.Text(kHistoryRefused),
                         {std::to_string(reading.lines[r]),
                          FormatMessage(project.Text(kAfterEndYear), {std::to_string(*endYear)})})
                  << '\n';
            return std::nullopt;
        }
    }
    return reading.history;
}

}  // namespace ferrolyt::batch

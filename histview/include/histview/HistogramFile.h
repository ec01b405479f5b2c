#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Histogram.h"
#include "model/Project.h"

namespace ferrolyt {

// The histogram file (*.dis): a small sectioned text of integer frequencies that other programs
// read. We write it from the histogram window and never read it back. Lines end in CR LF:
//
//   [Description]
//   Identification=<file name without folder>
//   Type=Discrete
//   Form=Frequency
//
//   [Parameters]
//   Min=<lower outer edge, StrNaCarku>
//   Max=<upper outer edge, StrNaCarku>
//   Bins=<N>
//   Total=<sum of the frequencies>
//
//   [Bins]
//   <frequency of interval 1>
//   ...
//   <frequency of interval N>
//
// The histogram window's save button asks for the file (the save dialog with the proposed name,
// extension and filter below, starting in the graphs-and-prints folder), confirms an overwrite
// (ConfirmHistogramFileOverwrite) and then calls SaveHistogramFile.

inline constexpr std::string_view kHistogramFileDefaultName = "Histogram";
inline constexpr std::string_view kHistogramFileExtension = "dis";
inline constexpr std::string_view kHistogramFileFilter =
    "Distributions Files (*.dis)|*.dis|All files (*.*)|*.*";

// A histogram file as its text holds it. Reading a file the program wrote and composing the text
// again gives the same bytes.
struct HistogramFileContents {
    std::string identification;
    std::string minText;  // the outer edges as written
    std::string maxText;
    std::vector<std::int64_t> counts;  // interval 1 .. N
    std::int64_t total = 0;

    bool operator==(const HistogramFileContents&) const = default;
};

// Why a histogram file is refused: the line (1-based), the text on it and the reason.
struct HistogramFileProblem {
    enum class Reason {
        Missing,        // the file ends before `line`
        WrongLine,      // `line` is not the line the format has there (`expected`)
        NoWholeNumber,  // Bins, Total or a frequency that is no whole number
        NoNumber,       // Min or Max that is no number
        BinsOutOfRange,
        MinNotBelowMax,
        TotalDiffers,  // Total is not the sum of the frequencies (`expected` holds the sum)
        DataLeftOver,
    };
    Reason reason = Reason::Missing;
    int line = 0;
    std::string text;
    std::string expected;

    bool operator==(const HistogramFileProblem&) const = default;
};

// Reads the text of a histogram file, held to the layout above; the first line that breaks it is
// the problem.
std::variant<HistogramFileContents, HistogramFileProblem> ParseHistogramFile(std::string_view text);

// The text of a histogram file holding `contents`.
std::string ComposeHistogramFileText(const HistogramFileContents& contents);

// The message that refuses a histogram file for `problem`, naming the line, its text and the
// reason, in the given language.
std::string HistogramFileProblemText(const Language& language, const HistogramFileProblem& problem);

// The frequencies the file lists: the probabilities times the histogram's count scale, rounded
// to whole numbers.
struct HistogramFrequencies {
    std::vector<std::int64_t> counts;  // interval 1 .. N
    std::int64_t total = 0;            // the sum of the counts

    bool operator==(const HistogramFrequencies&) const = default;
};

// The count scale starts at the histogram's Total and is divided by ten while the probabilities
// times the scale add up to more than 9.223372036854775807E18 (summed in double precision), so
// that every count and their sum fit a signed 64-bit integer; each count is then rounded to the
// nearest integer, ties to even. At the very edge of that bound, where a single rounded count or
// the sum of the counts would still not fit, the scale is divided once more.
// Empty when the histogram has no meaningful counts: N outside 1..256, or a probability or the
// count scale that is not a finite number.
std::optional<HistogramFrequencies> ScaleToFrequencies(const Histogram& histogram);

// The whole file for `histogram`, named `identification` (the file name without folder) in its
// description. Empty when ScaleToFrequencies is.
std::optional<std::string> ComposeHistogramFile(const Histogram& histogram,
                                                std::string_view identification);

// When `path` exists, asks whether to overwrite it, naming the full file. True when the file may
// be written.
bool ConfirmHistogramFileOverwrite(Project& project, const std::filesystem::path& path);

// Writes the histogram file to `path` whole or not at all; false when nothing was written. A
// histogram without meaningful counts is refused with the invalid-operation message; a file that
// cannot be written keeps its old content and the person is told with its name.
bool SaveHistogramFile(Project& project, const std::filesystem::path& path,
                       const Histogram& histogram);

}  // namespace ferrolyt

/*
 * Loads a raw-data file into sorted values with their statistics, or shows an error and returns
 * nothing. ReadRawDataFile only collects the bytes; ReadRawDataBytes decodes them, takes one
 * number from each line through LineReader, and then sorts, computes the statistics and checks the
 * range. A single unreadable line rejects the whole file, so a caller never receives part of the
 * data.
 */
#include "rawdata/RawDataFile.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "RawDataWording.h"
#include "rawdata/NonParametricHistogram.h"
#include "rawdata/NumberSyntax.h"
#include "texts/TextEncoding.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

// Progress is reported once per this many lines, not for each, to keep the callback's cost low.
constexpr int kProgressStep = 4096;
// A file chosen by mistake (a picture, a spreadsheet) has "lines" of any length; a message shows
// the beginning of one, enough to recognise it.
constexpr std::size_t kShownLineCharacters = 200;

// Counts UTF-8 characters, not bytes, and cuts in front of the first byte of character 201, so no
// character is split. A line of exactly 200 comes back whole and without the mark.
std::string ShortenedForMessage(const std::string& line) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
        if (characters++ == kShownLineCharacters) {
            return line.substr(0, at) + rawdata_wording::kShortenedMark;
        }
    }
    return line;
}

// Splits at CR LF, LF or a lone CR. A line break at the very end closes the last line and does
// not open another; an empty line inside the file is a line of its own.
class LineReader {
  public:
    // Only a view is held, so the text must outlive the reader and the lines it hands out.
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        const auto end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            // The length test comes before the look at the next character, as a CR may be the last
            // one in the text.
            const bool crlf =
                rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        return true;
    }

  private:
    std::string_view rest_;
};

// The callback may be empty. The number of lines is unknown until the end, so progress is measured
// against the highest permitted count.
void Report(const ProgressCallback& progress, int position) {
    if (progress) progress(position, kMaxRawValueCount);
}

std::string BoundsText(const std::string& minText, const std::string& maxText) {
    return "\r\n\r\n\tMinX = " + minText + "\r\n\tMaxX = " + maxText;
}

// The histogram is built between the six-digit texts of the extremes; values that agree in those
// digits would give it no width at all.
bool HasUsableRange(Project& project, const RawDataStatistics& statistics) {
    // At six digits 1.0000001 and 1.0000002 both read 1, which CheckHistogramBounds reports as
    // NotIncreasing although the values differ.
    const std::string minText = tessalib::StrNaCarku(statistics.minimum);
    const std::string maxText = tessalib::StrNaCarku(statistics.maximum);
    switch (CheckHistogramBounds(ValueOfShownText(minText), ValueOfShownText(maxText))) {
        case BoundsProblem::None:
            return true;
        case BoundsProblem::NotIncreasing:
            project.ShowError(rawdata_wording::NoRangeInFile(project.language) +
                              BoundsText(minText, maxText));
            return false;
        case BoundsProblem::TooWide:
            project.ShowError(rawdata_wording::RangeTooLarge(project.language) +
                              BoundsText(minText, maxText));
            return false;
    }
    return false;
}

}  // namespace

std::optional<RawData> ReadRawDataFile(Project& project, const std::filesystem::path& file,
                                       const ProgressCallback& progress) {
    std::error_code error;
    std::ifstream stream;
    // On some platforms a directory can be opened as a stream, so it is ruled out first and ends
    // in the same message as a file that cannot be opened.
    if (!std::filesystem::is_directory(file, error)) stream.open(file, std::ios::binary);
    std::string bytes;
    if (stream.is_open()) {
        char buffer[1 << 16];
        // The last block is usually shorter than the buffer: read then reports failure, but gcount
        // still tells how many bytes arrived, and they must be appended too.
        while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
            bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        }
    }
    // The end of the file sets other flags than bad(), so this singles out a real read error,
    // after which the bytes may be incomplete.
    if (!stream.is_open() || stream.bad()) {
        project.ShowError(FormatMessage(project.Text(112), {file.string()}));
        return std::nullopt;
    }
    return ReadRawDataBytes(project, std::move(bytes), file, progress);
}

std::optional<RawData> ReadRawDataBytes(Project& project, std::string bytes,
                                        const std::filesystem::path& file,
                                        const ProgressCallback& progress) {
    // Must live as long as the loop below, because each line is a view into it.
    const std::string text = DecodeFileText(std::move(bytes));
    RawData data;
    data.file = file;
    // A line with a digit and its break takes at least two bytes, hence the half. This is only an
    // estimate, capped at the permitted count; the vector grows if empty lines make it too low.
    data.values.reserve(std::min<std::size_t>(kMaxRawValueCount, text.size() / 2 + 1));

    LineReader lines(text);
    std::string_view line;
    int lineNumber = 0;
    Report(progress, 0);
    while (lines.Next(line)) {
        ++lineNumber;
        // Tested before parsing, so the first line over the limit ends the reading whatever it
        // contains.
        if (lineNumber > kMaxRawValueCount) {
            project.ShowError(project.Text(113) + std::to_string(kMaxRawValueCount) + " !");
            return std::nullopt;
        }
        const std::optional<double> value = ReadRawDataLine(line);
        if (!value) {
            project.ShowError(project.Text(118) + "\r\n\r\n\tLine " + std::to_string(lineNumber) +
                              " : " + ShortenedForMessage(WithFirstCommaAsPoint(line)));
            return std::nullopt;
        }
        data.values.push_back(*value);
        if (lineNumber % kProgressStep == 0) Report(progress, lineNumber);
    }
    // Covers the lines since the last full step.
    Report(progress, lineNumber);

    // Each line gave exactly one value, so the line number is also the number of values.
    if (lineNumber < kMinRawValueCount) {
        project.ShowError(project.Text(130) + " !");
        return std::nullopt;
    }
    // From here on the values are in ascending order and their order in the file is gone.
    std::sort(data.values.begin(), data.values.end());
    data.statistics = ComputeRawDataStatistics(data.values);
    // Comes last because it needs the extremes from the statistics.
    if (!HasUsableRange(project, data.statistics)) return std::nullopt;
    return data;
}

}  // namespace ferrolyt

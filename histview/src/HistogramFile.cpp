#include "histview/HistogramFile.h"

#include <cmath>
#include <span>

#include "model/ArithmeticFaults.h"
#include "model/AtomicFile.h"
#include "model/Rounding.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kInformationTitle = 2;

// The histogram window has always asked and complained in these words, in either language; only
// the box titles follow the language.
constexpr std::string_view kOverwriteQuestion =
    "Soubor \r\n\r\n    %s\r\n\r\njiž existuje ! Přepsat ?";
constexpr std::string_view kWriteError = "Chyba při zapisování souboru %s";

constexpr std::string_view kLineEnd = "\r\n";

// The bound the summed counts must not exceed: the largest 64-bit integer, which in double
// precision is 2^63 itself.
constexpr double kLargestSum = 9.223372036854775807E18;
// -2^63 is the smallest 64-bit integer; 2^63 is the first double beyond the largest one.
constexpr double kInt64Limit = 9223372036854775808.0;

bool FitsInt64(double value) {
    return value >= -kInt64Limit && value < kInt64Limit;
}

double SumOfProducts(std::span<const double> probabilities, double scale) {
    double sum = 0.0;
    for (const double p : probabilities) sum += p * scale;
    return sum;
}

// Empty when a count or the running sum would leave the 64-bit range.
std::optional<HistogramFrequencies> RoundedCounts(std::span<const double> probabilities,
                                                  double scale) {
    HistogramFrequencies frequencies;
    frequencies.counts.reserve(probabilities.size());
    for (const double p : probabilities) {
        const double product = p * scale;
        if (!FitsInt64(product)) return std::nullopt;
        const std::int64_t count = RoundHalfToEven(product);
        if (__builtin_add_overflow(frequencies.total, count, &frequencies.total)) {
            return std::nullopt;
        }
        frequencies.counts.push_back(count);
    }
    return frequencies;
}

void AppendLine(std::string& file, std::string_view line) {
    file += line;
    file += kLineEnd;
}

}  // namespace

std::optional<HistogramFrequencies> ScaleToFrequencies(const Histogram& histogram) {
    if (histogram.N < 1 || histogram.N > kHistogramCapacity) return std::nullopt;
    const std::span<const double> probabilities = histogram.Meaningful();
    double scale = static_cast<double>(histogram.Total);
    if (!std::isfinite(scale)) return std::nullopt;
    for (const double p : probabilities) {
        if (!std::isfinite(p)) return std::nullopt;
    }
    // A scale far too large overflows the products on the way down; that is expected here and must
    // not reach the flags of whoever called us.
    const FloatingPointFlagScope ownFlags;
    // Ends at the latest when the scale has shrunk to zero and every count is zero.
    for (;;) {
        if (!(SumOfProducts(probabilities, scale) > kLargestSum)) {
            if (auto frequencies = RoundedCounts(probabilities, scale)) return frequencies;
        }
        scale /= 10.0;
    }
}

std::optional<std::string> ComposeHistogramFile(const Histogram& histogram,
                                                std::string_view identification) {
    std::optional<HistogramFrequencies> frequencies = ScaleToFrequencies(histogram);
    if (!frequencies) return std::nullopt;
    // The engine keeps interval values in Min and Max; the file wants the outer edges.
    return ComposeHistogramFileText({std::string(identification),
                                     tessalib::StrNaCarku(histogram.LowerEdge()),
                                     tessalib::StrNaCarku(histogram.UpperEdge()),
                                     std::move(frequencies->counts), frequencies->total});
}

std::string ComposeHistogramFileText(const HistogramFileContents& contents) {
    std::string file;
    AppendLine(file, "[Description]");
    AppendLine(file, "Identification=" + contents.identification);
    AppendLine(file, "Type=Discrete");
    AppendLine(file, "Form=Frequency");
    AppendLine(file, "");
    AppendLine(file, "[Parameters]");
    AppendLine(file, "Min=" + contents.minText);
    AppendLine(file, "Max=" + contents.maxText);
    AppendLine(file, "Bins=" + std::to_string(contents.counts.size()));
    AppendLine(file, "Total=" + std::to_string(contents.total));
    AppendLine(file, "");
    AppendLine(file, "[Bins]");
    for (const std::int64_t count : contents.counts) AppendLine(file, std::to_string(count));
    return file;
}

bool ConfirmHistogramFileOverwrite(Project& project, const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const ModalResult answer = project.Port().ShowMessage(
        {project.Text(kInformationTitle), FormatMessage(kOverwriteQuestion, {path.string()}),
         DialogType::Confirmation, DialogButtons::Yes | DialogButtons::No, ModalResult::Yes});
    return answer == ModalResult::Yes;
}

bool SaveHistogramFile(Project& project, const std::filesystem::path& path,
                       const Histogram& histogram) {
    const std::string name = path.filename().string();
    const std::optional<std::string> file = ComposeHistogramFile(histogram, name);
    if (!file) {
        project.ShowError(ArithmeticFaultText(project.language, ArithmeticFault::InvalidOperation));
        return false;
    }
    if (WriteFileAtomically(path, *file)) return true;
    project.ShowError(FormatMessage(kWriteError, {name}));
    return false;
}

}  // namespace ferrolyt

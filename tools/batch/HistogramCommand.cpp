// `ferrolyt-batch histogram`: the working histogram of one parametric distribution.
#include "HistogramCommand.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "FullPrecisionText.h"
#include "TerminalUserPort.h"
#include "distributions/ParametricHistogram.h"
#include "engine/inputs/InputChecks.h"
#include "model/Project.h"

namespace ferrolyt::batch {
namespace {

// These numbers select message texts through project.Text. They are not exit statuses: both cases
// return kExitFailed.
constexpr int kIntervalCountOutOfRange = 88;
constexpr int kUnusableParameters = 507;

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly. The sizes
// are compared first because std::equal gets no end for `b` and would otherwise read past a
// shorter one.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The type by its list index or by its name in either language.
std::optional<DistributionType> TypeOf(const std::string& text) {
    // A text that reads as an integer is settled as an index and is not tried as a name
    // afterwards.
    if (const std::optional<std::int32_t> index = ParseIntegerText(text)) {
        return DistributionTypeFromIndex(*index);
    }
    for (DistributionType type : AllDistributionTypes()) {
        for (bool czech : {false, true}) {
            if (SameName(text, DistributionName(type, Language{.czech = czech}))) return type;
        }
    }
    return std::nullopt;
}

// Names the option in its message and leaves the exit to the caller, so several bad numbers can be
// reported in one run.
std::optional<double> RealOf(const std::string& option, const std::string& text) {
    const std::optional<double> value = ParseRealText(text);
    if (!value) std::cerr << "ferrolyt-batch: " << option << " '" << text << "' is no number\n";
    return value;
}

void PrintWorkingHistogram(const Histogram& h) {
    for (int i = 1; i <= h.N; ++i) {
        // Intervals count from 1, so the midpoint of interval i lies i - 0.5 widths above Min:
        // with Min 0 and dx 2 the values are 1, 3 and 5.
        const double value = h.Min + (static_cast<double>(i) - 0.5) * h.dx;
        std::cout << i << ' ' << FullPrecisionText(value) << ' ' << FullPrecisionText(h.p[i])
                  << '\n';
    }
    std::cout << "Min " << FullPrecisionText(h.Min) << '\n'
              << "Max " << FullPrecisionText(h.Max) << '\n'
              << "dx " << FullPrecisionText(h.dx) << '\n'
              << "N " << h.N << '\n'
              << "Total " << FullPrecisionText(h.Total) << '\n';
}

}  // namespace

int HistogramCommand(const HistogramOptions& options) {
    const std::optional<DistributionType> type = TypeOf(options.type);
    if (!type) {
        std::cerr << "ferrolyt-batch: unknown distribution type '" << options.type << "'\n";
        return kExitUsage;
    }
    const auto mi = RealOf("--mi", options.mi);
    const auto sigma = RealOf("--sigma", options.sigma);
    const auto p3 = RealOf("--p3", options.p3);
    const auto p4 = RealOf("--p4", options.p4);
    const auto epsilon = RealOf("--eps", options.eps);
    const std::optional<std::int32_t> n = ParseIntegerText(options.n);
    if (!n) std::cerr << "ferrolyt-batch: --n '" << options.n << "' is no integer\n";
    // Tested after all six values have been read, so each bad one has had its message.
    if (!mi || !sigma || !p3 || !p4 || !epsilon || !n) return kExitUsage;

    TerminalUserPort port(std::cerr, {});
    Project project(port);
    project.language.czech = false;

    // A count that is an integer but out of range is shown as a message box and returns
    // kExitFailed, unlike a text that is no integer, which returns kExitUsage above.
    if (*n < 3 || *n > kHistogramCapacity) {
        project.ShowError(project.Text(kIntervalCountOutOfRange) +
                          std::to_string(kHistogramCapacity) + " :");
        return kExitFailed;
    }
    ParametricHistogramRequest request;
    request.type = *type;
    request.parameters = {*mi, *sigma, *p3, *p4};
    request.intervalCount = *n;
    request.epsilon = *epsilon;
    // The outcome carries only success or the kind of failure; the histogram itself is left in the
    // project's WorkHist, which is printed below.
    const ParametricHistogramOutcome outcome = VypParaRoz(project, request);
    if (!outcome.success) {
        // A caught fault has been shown by the generator; a refused distribution is silent there.
        if (outcome.fault == ArithmeticFault::None) {
            project.ShowError(
                outcome.preparationError
                    ? PreparationErrorMessage(project.language, *outcome.preparationError)
                    : project.Text(kUnusableParameters));
        }
        return kExitFailed;
    }
    PrintWorkingHistogram(project.histograms.WorkHist);
    return kExitSuccess;
}

}  // namespace ferrolyt::batch

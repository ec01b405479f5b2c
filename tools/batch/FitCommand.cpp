// `ferrolyt-batch fit`: the raw-data window without the window. The data file goes through the
// window's own session, so the statistics, the histogram and the ranking come out as the same
// texts the window and its table of characteristics show.
#include "FitCommand.h"

#include <iostream>
#include <map>

#include "FullPrecisionText.h"
#include "TerminalUserPort.h"
#include "model/ArithmeticFaults.h"
#include "model/Project.h"
#include "rawdata/CharTableRows.h"
#include "rawdata/FitSession.h"
#include "rawdata/HistogramCharacteristics.h"
#include "rawdata/NumberSyntax.h"
#include "rawdata/RawDataSession.h"

namespace ferrolyt::batch {
namespace {

// The value after an option: "--n 40" or "--n=40". Moves `i` past what it used.
std::optional<std::string> ValueOf(std::span<const std::string> arguments, std::size_t& i,
                                   const std::string& option) {
    const std::string& argument = arguments[i];
    // Requiring '=' right after the name keeps a longer word from matching: for --n, "--n=40"
    // gives 40 while "--nn=40" does not match.
    if (argument.size() > option.size() && argument.compare(0, option.size(), option) == 0 &&
        argument[option.size()] == '=') {
        return argument.substr(option.size() + 1);
    }
    // A separate value may start with a dash, so "--min -5" works. `i` moves only when such a word
    // is taken; the "=" form leaves it, as the loop's increment is enough there.
    if (argument != option || i + 1 >= arguments.size()) return std::nullopt;
    return arguments[++i];
}

// The headings of the table of characteristics, column by column.
constexpr const char* kColumnHeadings[kCharTableColumnCount] = {
    "Type",      "Tightness", "Median",   "Mode",      "Mean", "Variance", "Standard deviation",
    "Variation", "Skewness",  "Kurtosis", "Parameters"};

// The likelihood columns, after the table's own.
constexpr const char* kLikelihoodHeadings[kLikelihoodColumnCount] = {"loglik", "aic",  "bic",
                                                                     "ks",     "ks_p", "ad"};

// Tabs stand between cells and not after the last. An empty likelihood cell still gets its tab,
// which keeps the cells after it under their headings.
void PrintRow(const CharTableRow& row, const LikelihoodColumns& likelihood) {
    for (int column = 0; column < kCharTableColumnCount; ++column) {
        if (column > 0) std::cout << '\t';
        std::cout << row[static_cast<std::size_t>(column)];
    }
    for (const std::string& cell : likelihood) std::cout << '\t' << cell;
    std::cout << '\n';
}

void PrintStatistics(const RawDataSession& session) {
    const RawDataStatisticsTexts texts = session.StatisticsTexts();
    std::cout << "Statistics\n"
              << "Count\t" << texts.count << '\n'
              << "Mean\t" << texts.mean << '\n'
              << "Standard deviation\t" << texts.standardDeviation << '\n'
              << "Skewness\t" << texts.skewness << '\n';
}

// The histogram as the chart draws it: the class values evenly from the first to the last.
void PrintHistogram(const RawDataSession& session) {
    const ClassLayout& layout = session.Shown().layout;
    const int n = session.IntervalCount();
    std::cout << "Histogram\n"
              << "Xmin\t" << layout.firstClassText << '\n'
              << "Xmax\t" << layout.lastClassText << '\n'
              << "N\t" << n << '\n';
    // N class values have N - 1 gaps between them: from 0 to 10 with N = 5 the step is 2.5 and the
    // values are 0, 2.5, 5, 7.5 and 10. A single class would divide by zero, so its step is 0 and
    // it sits on the first value.
    const double step =
        n > 1 ? (layout.lastClassValue - layout.firstClassValue) / static_cast<double>(n - 1) : 0;
    for (int i = 1; i <= n; ++i) {
        // Each value is worked out from `i` instead of adding the step repeatedly, so rounding
        // errors do not build up along the list. Classes are numbered from 1, in the output and in
        // DataHist alike.
        const double value = layout.firstClassValue + static_cast<double>(i - 1) * step;
        std::cout << i << '\t' << FullPrecisionText(value) << '\t'
                  << FullPrecisionText(session.DataHist()[i]) << '\n';
    }
}

void PrintCharacteristics(const Project& project, const RawDataSession& session) {
    const ClassLayout& layout = session.Shown().layout;
    std::string text;
    {
        // A histogram without variance leaves its failed divisions in the flags.
        FloatingPointFlagScope ownFlags;
        // WorkHist's total must still belong to the data histogram here, so this has to run before
        // the fit.
        text = CharacteristicsText(
            project.language, RawDataCharacteristicsTitle(project.language, ""),
            session.DataHist().first(kHistogramCapacity), session.IntervalCount(),
            layout.firstClassValue, layout.lastClassValue,
            static_cast<double>(project.histograms.WorkHist.Total));
    }
    std::cout << "Characteristics\n" << TerminalText(text) << '\n';
}

// The raw data's row, then the offered types best first.
void PrintRanking(const FitResults& results) {
    std::cout << "Ranking\n";
    for (int column = 0; column < kCharTableColumnCount; ++column) {
        std::cout << (column > 0 ? "\t" : "") << kColumnHeadings[column];
    }
    for (const char* heading : kLikelihoodHeadings) std::cout << '\t' << heading;
    std::cout << '\n';
    // The raw data's row has no likelihood fit, so it is given empty cells for those columns.
    PrintRow(results.table[0], {});
    for (int position = 0; position < results.keptCount; ++position) {
        // `order` lists types, not table rows, so the row of each type has to be searched for. If
        // order[0] is 7 and tableTypes[3] is 7, the first line printed is table[3] with
        // likelihood[7]: the table goes by row, the likelihoods by type. A type whose only row is
        // blank prints nothing.
        const int type = results.order[static_cast<std::size_t>(position)];
        for (int row = 1; row <= results.fitCount; ++row) {
            const auto index = static_cast<std::size_t>(row);
            if (results.tableTypes[index] == type && !IsBlankRow(results.table[index])) {
                PrintRow(results.table[index],
                         LikelihoodColumnTexts(results.likelihood[static_cast<std::size_t>(type)]));
                break;
            }
        }
    }
}

// The bounds are checked one at a time against the other's present value, so a new range that
// lies wholly above the data's maximum needs its upper bound first.
bool ApplyBounds(RawDataSession& session, const FitOptions& options) {
    // Marks the field as edited before its check, as FitCommand does for the class count and
    // epsilon. Only Refused counts as failure; any other outcome lets the next bound go ahead.
    const auto check = [&session](bool lower, const std::string& text) {
        session.NoteFieldEdited();
        return (lower ? session.CheckMin(text) : session.CheckMax(text)) != FieldCheck::Refused;
    };
    bool maxFirst = false;
    if (options.min && options.max) {
        // With data from 0 to 10, "--min 20 --max 30" finds 20 above the shown maximum 10, so 30
        // is set first and 20 is then checked against it. "--min -20 --max -10" keeps the usual
        // order, since -20 lies below 10. A minimum that is not a number also keeps it and is left
        // to the check.
        const std::optional<double> min = ParseRealText(*options.min);
        maxFirst = min && *min >= ValueOfShownText(session.MaxText());
    }
    if (maxFirst && !check(false, *options.max)) return false;
    if (options.min && !check(true, *options.min)) return false;
    // Skipped when the upper bound has already gone in first, so each bound is checked once.
    if (options.max && !maxFirst && !check(false, *options.max)) return false;
    return true;
}

}  // namespace

// Settles the form of the command line only. The numbers stay text, because the sessions check
// them in FitCommand and show their own messages; a repeated option keeps its last value.
Parsed<FitOptions> ParseFitOptions(std::span<const std::string> arguments) {
    FitOptions options;
    const std::map<std::string, std::optional<std::string> FitOptions::*> fields = {
        {"--n", &FitOptions::intervalCount},
        {"--eps", &FitOptions::epsilon},
        {"--min", &FitOptions::min},
        {"--max", &FitOptions::max}};
    // A flag rather than a test for an empty name, so that an empty word also counts as the one
    // file.
    bool fileGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--discrete") {
            options.pureDiscrete = true;
            continue;
        }
        if (argument == "--characteristics") {
            options.characteristics = true;
            continue;
        }
        // Handled apart from the map because its value becomes a FitCriterion and not a text. The
        // prefix test lets both "--criterion aic" and "--criterion=aic" in, and ValueOf then tells
        // them apart.
        if (argument.rfind("--criterion", 0) == 0) {
            const std::optional<std::string> value = ValueOf(arguments, i, "--criterion");
            if (!value) return {std::nullopt, "--criterion needs a value"};
            const std::optional<FitCriterion> criterion = FitCriterionFromName(*value);
            if (!criterion) {
                return {std::nullopt,
                        "unknown criterion '" + *value + "': tightness, aic, bic, ks or ad"};
            }
            options.criterion = *criterion;
            continue;
        }
        // A negative number given as a separate value does not get here, because ValueOf has
        // already moved `i` past it.
        if (argument.empty() || argument[0] != '-') {
            if (fileGiven) return {std::nullopt, "fit reads one file, not also '" + argument + "'"};
            options.file = argument;
            fileGiven = true;
            continue;
        }
        const std::string name = argument.substr(0, argument.find('='));
        const auto field = fields.find(name);
        if (field == fields.end()) {
            return {std::nullopt, "unknown option of fit: '" + argument + "'"};
        }
        const std::optional<std::string> value = ValueOf(arguments, i, name);
        // Only a missing value is refused. "--eps=" passes on an empty text, which the field's own
        // check then judges.
        if (!value) return {std::nullopt, name + " needs a value"};
        options.*(field->second) = *value;
    }
    if (!fileGiven) return {std::nullopt, "fit needs a data file"};
    return {options, {}};
}

// Plays the window's steps in order: open the file, set the fields, build the histogram, print it,
// fit, print the ranking. Messages go to standard error, so standard output holds only the tables.
// The port, project, session and fit are each built on the ones before, so their declarations must
// keep this order.
int FitCommand(const FitOptions& options) {
    TerminalUserPort port(std::cerr, {});
    Project project(port);
    // Set before the sessions exist, so that the texts they make are in English like the headings
    // printed here.
    project.language.czech = false;
    RawDataSession session(project);
    FitSession fit(project, session);

    // Each failed step below has shown its message box.
    if (!session.OpenFile(options.file)) return kExitUsage;
    // An option that was not given leaves the session's own value in place.
    if (options.intervalCount) {
        session.NoteFieldEdited();
        if (session.CheckIntervalCount(*options.intervalCount) == FieldCheck::Refused) {
            return kExitUsage;
        }
    }
    // Needs the opened file, because the order of the two checks depends on the maximum the
    // session shows.
    if (!ApplyBounds(session, options)) return kExitUsage;
    if (options.epsilon) {
        session.NoteFieldEdited();
        if (fit.CheckEpsilon(*options.epsilon) == FieldCheck::Refused) return kExitUsage;
    }
    if (options.pureDiscrete) session.SetPureDiscrete(true);
    // The steps above may already have left a histogram showing; it is built here only if they
    // have not. The layout is chosen before this so that the build uses it.
    if (!session.HistogramShown() && !session.Build()) return kExitFailed;

    PrintStatistics(session);
    PrintHistogram(session);
    if (options.characteristics) PrintCharacteristics(project, session);
    // Sends the data's part out before the fit starts. It stands even when the fit ranks nothing
    // and the exit status is 1.
    std::cout.flush();

    // The fit replaces WorkHist with the best type, so the data histogram is printed first.
    fit.SetCriterion(options.criterion);
    if (fit.Fit() != FitOutcome::Ranked) return kExitFailed;
    PrintRanking(fit.Results());
    return kExitSuccess;
}

// The raw string begins with a line end, so the text opens with a blank line, and its spacing is
// printed exactly as it stands. The defaults, column order and exit statuses it names are written
// out by hand and have to be changed together with the code.
std::string FitHelpText() {
    return R"(
fit
  ferrolyt-batch fit FILE [--n N] [--eps E] [--min X] [--max X] [--discrete] [--characteristics]
                    [--criterion tightness|aic|bic|ks|ad]
  Reads a raw-data file (one value per line), builds its histogram and fits every distribution
  of the catalogue to it, like the raw-data window. Prints, tab-separated:
  "Statistics" with the count, mean, standard deviation and skewness of the values; "Histogram"
  with Xmin and Xmax (the first and last class values), N and one line "i value probability"
  per class; and "Ranking", the table of characteristics: the raw data's row, then every type
  offered for choice, best first (type, tightness, median, mode, mean, variance, standard
  deviation, coefficient of variation in percent, skewness, excess kurtosis, parameters),
  followed by the maximum-likelihood fit of the type to the values inside the bounds: loglik
  (the log-likelihood), aic and bic (2k - 2 loglik, k ln n - 2 loglik), ks (the
  Kolmogorov-Smirnov statistic), ks_p (its asymptotic p-value, optimistic since the parameters
  come from the same values) and ad (the Anderson-Darling statistic); empty for a type that has
  no likelihood fit.
  --n N              the number of classes (default 32)
  --eps E            the fitting epsilon (default 1E-7, between 1E-8 and 1)
  --min X, --max X   the histogram's bounds (default the data's extremes)
  --discrete         the pure discrete layout: the first and last class values on the bounds
  --characteristics  also prints the summary of the data histogram's characteristics
  --criterion C      ranks by C: tightness (the default), aic, bic, ks or ad (smallest first);
                     a likelihood criterion offers only types with a likelihood fit
  A value the window would refuse is refused with its message. Messages go to standard error
  with their title. Exit status: 0 when types were ranked, 1 when no type suits the data,
  2 for a file that cannot be read or a refused value.
)";
}

}  // namespace ferrolyt::batch

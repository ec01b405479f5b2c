/*
 * Turns the words after run, histogram or study into an options struct, or into a message about
 * the first thing found wrong. Each parser walks its list once, by an index that ValueOf moves on
 * when a value is a word of its own, so the loop's increment then lands on the next option. An
 * option's name is the part before its first '='. Most values stay text as typed; counts, the
 * shard and the criterion's name are checked here, and no file is opened. Options may come in any
 * order, so required ones are tested after the loop.
 */
#include "CommandLine.h"

#include <charconv>
#include <map>
#include <string_view>

#include "rawdata/FitCriteria.h"

namespace ferrolyt::batch {
namespace {

// The value after an option: "--csv FILE" or "--csv=FILE". Moves `i` past what it used.
std::optional<std::string> ValueOf(std::span<const std::string> arguments, std::size_t& i,
                                   const std::string& option) {
    const std::string& argument = arguments[i];
    // The size test comes first so that the '=' test reads a character inside the text.
    // "--csv=a=b" gives "a=b", and "--csv=" gives an empty text rather than nothing, which is why
    // some callers test for empty as well.
    if (argument.size() > option.size() && argument.compare(0, option.size(), option) == 0 &&
        argument[option.size()] == '=') {
        return argument.substr(option.size() + 1);
    }
    // The next word is the value whatever it starts with, so "--mi -5" gives -5. On failure `i`
    // stays where it was.
    if (argument != option || i + 1 >= arguments.size()) return std::nullopt;
    return arguments[++i];
}

// A whole number of at least `least`, all of `text`.
std::optional<int> CountOf(std::string_view text, int least) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character that does not fit, so "4x" reads 4 but ends before
    // `last` and is refused. Empty text and a number too large for int come back as errors.
    if (error != std::errc{} || end != last || value < least) return std::nullopt;
    return value;
}

}  // namespace

Parsed<RunOptions> ParseRunOptions(std::span<const std::string> arguments) {
    RunOptions options;
    // The options that name one file or folder. Each is taken once: a second one would silently
    // replace the first, and a script that names two files surely meant something else.
    const std::map<std::string, std::optional<std::string> RunOptions::*> files = {
        {"--settings", &RunOptions::settingsFile},
        {"--project", &RunOptions::projectFile},
        {"--csv", &RunOptions::csvFile},
        {"--report", &RunOptions::reportFile},
        {"--save-project", &RunOptions::saveProjectFile},
        {"--xlsx", &RunOptions::spreadsheetFile},
        {"--dis", &RunOptions::histogramFolder},
        {"--accuracy", &RunOptions::accuracyFile},
        {"--history", &RunOptions::historyFile},
        {"--sensitivity", &RunOptions::sensitivityFile}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--no") {
            options.answerYes = false;
            continue;
        }
        if (argument == "--refined") {
            options.refined = true;
            continue;
        }
        const std::string name = argument.substr(0, argument.find('='));
        const auto file = files.find(name);
        const bool dataOption = name == "--data" || name == "--fit" || name == "--criterion";
        // Unknown names are turned away before a value is looked for, so the message is about the
        // name. The last branch below relies on this test: only --threads can reach it.
        if (file == files.end() && name != "--set" && name != "--threads" && !dataOption) {
            return {std::nullopt, "unknown option of run: '" + argument + "'"};
        }
        const std::optional<std::string> value = ValueOf(arguments, i, name);
        if (!value) return {std::nullopt, name + " needs a value"};
        if (file != files.end()) {
            std::optional<std::string>& field = options.*(file->second);
            // The optional itself records that the option was given, so no separate flag is
            // needed.
            if (field) return {std::nullopt, name + " is given twice"};
            if (value->empty()) return {std::nullopt, name + " needs a value"};
            field = *value;
        } else if (name == "--data") {
            // The first '=' splits, so the file's name may hold others. Both sides must have text:
            // "Zat=a.csv" passes, "=a.csv" and "Zat=" do not.
            const std::string::size_type equals = value->find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == value->size()) {
                return {std::nullopt, "--data needs STEM=FILE, not '" + *value + "'"};
            }
            options.data.push_back({value->substr(0, equals), value->substr(equals + 1)});
        } else if (name == "--fit") {
            if (value->empty()) return {std::nullopt, "--fit needs a value"};
            options.fit = *value;
        } else if (name == "--criterion") {
            // The name is only tried here, so that a misspelling stops the command line; the text
            // is what gets stored.
            if (!FitCriterionFromName(*value)) {
                return {std::nullopt,
                        "unknown criterion '" + *value + "': tightness, aic, bic, ks or ad"};
            }
            options.criterion = *value;
        } else if (name == "--set") {
            const std::string::size_type equals = value->find('=');
            // Only the key must have text. "EdN=" goes through with an empty value, unlike --data.
            if (equals == std::string::npos || equals == 0) {
                return {std::nullopt, "--set needs KEY=VALUE, not '" + *value + "'"};
            }
            options.settings.emplace_back(value->substr(0, equals), value->substr(equals + 1));
        } else {
            const char* last = value->data() + value->size();
            const auto [end, error] = std::from_chars(value->data(), last, options.threads);
            if (error != std::errc{} || end != last || options.threads < 0) {
                return {std::nullopt, "--threads needs a count of 0 or more"};
            }
        }
    }
    return {options, {}};
}

Parsed<HistogramOptions> ParseHistogramOptions(std::span<const std::string> arguments) {
    HistogramOptions options;
    const std::map<std::string, std::string HistogramOptions::*> fields = {
        {"--type", &HistogramOptions::type},   {"--mi", &HistogramOptions::mi},
        {"--sigma", &HistogramOptions::sigma}, {"--p3", &HistogramOptions::p3},
        {"--p4", &HistogramOptions::p4},       {"--n", &HistogramOptions::n},
        {"--eps", &HistogramOptions::eps}};
    // A text field cannot tell whether it was set, since "--sigma=" leaves it as empty as its
    // default, so the names seen are kept apart.
    std::map<std::string, bool> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string name = argument.substr(0, argument.find('='));
        const auto field = fields.find(name);
        if (field == fields.end()) {
            return {std::nullopt, "unknown option of histogram: '" + argument + "'"};
        }
        const std::optional<std::string> value = ValueOf(arguments, i, name);
        if (!value) return {std::nullopt, name + " needs a value"};
        options.*(field->second) = *value;
        given[name] = true;
    }
    // The order here decides which missing option is reported first. --p3 and --p4 are left out
    // because they default to "0".
    for (const char* required : {"--type", "--mi", "--sigma", "--n", "--eps"}) {
        if (!given[required]) return {std::nullopt, std::string("histogram needs ") + required};
    }
    return {options, {}};
}

Parsed<StudyOptions> ParseStudyOptions(std::span<const std::string> arguments) {
    StudyOptions options;
    bool outputGiven = false;
    bool shardGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--refined") {
            options.refined = true;
            continue;
        }
        if (argument == "--resume") {
            options.resume = true;
            continue;
        }
        // The empty test guards front(), which needs a character. An empty word leaves detailsFile
        // empty, and the check after the loop reports it as missing.
        if (argument.empty() || argument.front() != '-') {
            if (!options.detailsFile.empty()) {
                return {std::nullopt, "study takes one details file, not also '" + argument + "'"};
            }
            options.detailsFile = argument;
            continue;
        }
        const std::string name = argument.substr(0, argument.find('='));
        if (name != "--out" && name != "--threads" && name != "--shard") {
            return {std::nullopt, "unknown option of study: '" + argument + "'"};
        }
        const std::optional<std::string> value = ValueOf(arguments, i, name);
        if (!value || value->empty()) return {std::nullopt, name + " needs a value"};
        if (name == "--out") {
            if (outputGiven) return {std::nullopt, "--out is given twice"};
            options.outputFile = *value;
            outputGiven = true;
        } else if (name == "--threads") {
            const std::optional<int> threads = CountOf(*value, 0);
            if (!threads) return {std::nullopt, "--threads needs a count of 0 or more"};
            options.threads = *threads;
        } else {
            if (shardGiven) return {std::nullopt, "--shard is given twice"};
            const std::string::size_type slash = value->find('/');
            // The count is read before the index, and the index only when the count is good, so an
            // index with a value means both may be dereferenced below. "2/4" gives shard 2 of 4;
            // "4/4", "1/0" and "3" are refused.
            const std::optional<int> count =
                slash == std::string::npos ? std::nullopt : CountOf(value->substr(slash + 1), 1);
            const std::optional<int> index =
                count ? CountOf(value->substr(0, slash), 0) : std::nullopt;
            if (!index || *index >= *count) {
                return {
                    std::nullopt,
                    "--shard needs I/N with N at least 1 and I in 0 .. N-1, not '" + *value + "'"};
            }
            options.shardIndex = *index;
            options.shardCount = *count;
            shardGiven = true;
        }
    }
    if (options.detailsFile.empty()) return {std::nullopt, "study needs a details file (CSV)"};
    if (!outputGiven) return {std::nullopt, "study needs --out FILE"};
    return {options, {}};
}

}  // namespace ferrolyt::batch

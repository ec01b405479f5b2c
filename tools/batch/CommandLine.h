#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ferrolyt::batch {

// Exit statuses of the tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;         // a failed run or generation, an output not written
inline constexpr int kExitUsage = 2;          // a wrong command line, a refused input file or value
inline constexpr int kExitInterrupted = 130;  // Ctrl-C, as a shell reports it

// A row's histogram from measured data: `--data STEM=FILE`.
struct DataInput {
    std::string stem;  // PocKmit, MezKlu, Zat, PoNaTr or NejRoz
    std::string file;
};

// `run [--settings FILE] [--project FILE] [--set KEY=VALUE]... [--data STEM=FILE]...
// [--fit TYPE|best|histogram] [--criterion C] [--csv FILE] [--report FILE]
// [--save-project FILE] [--xlsx FILE] [--dis DIR] [--accuracy FILE] [--sensitivity FILE]
// [--refined] [--history FILE] [--no] [--threads N]`
struct RunOptions {
    // Input sources, applied in this order over the inputs of a first start.
    std::optional<std::string> settingsFile;
    std::optional<std::string> projectFile;
    std::vector<std::pair<std::string, std::string>> settings;  // --set, in the order given
    std::vector<DataInput> data;                                // --data, after the --set values
    std::string fit = "histogram";        // --fit: a type (index or name), best or histogram
    std::string criterion = "tightness";  // --criterion: what "best" is the first by
    // Outputs.
    std::optional<std::string> csvFile;
    std::optional<std::string> reportFile;
    std::optional<std::string> saveProjectFile;
    std::optional<std::string> spreadsheetFile;
    std::optional<std::string> histogramFolder;
    std::optional<std::string> accuracyFile;     // the accuracy check, year by year
    std::optional<std::string> sensitivityFile;  // the sensitivity table
    bool refined = false;                        // the refined computation over the sources' choice
    // The inspection history the refined computation plans from (a CSV file).
    std::optional<std::string> historyFile;
    bool answerYes = true;
    int threads = 0;  // 0: one per core
};

// `histogram --type T --mi X --sigma Y [--p3 Z] [--p4 W] --n N --eps E`, as typed.
struct HistogramOptions {
    std::string type;
    std::string mi;
    std::string sigma;
    std::string p3 = "0";
    std::string p4 = "0";
    std::string n;
    std::string eps;
};

// `study DETAILS.csv --out RESULTS.csv [--refined] [--threads N] [--shard I/N] [--resume]`
struct StudyOptions {
    std::string detailsFile;
    std::string outputFile;
    bool refined = false;  // rows without a refined cell of their own
    int threads = 0;       // details computed at once; 0: one per core
    // The rows whose position (1, 2, ... in the details file) modulo shardCount is shardIndex.
    int shardIndex = 0;
    int shardCount = 1;
    bool resume = false;  // keep the output's rows and compute only the ids missing from it
};

// The options of a command, or the text that says what is wrong with them.
template <class Options>
struct Parsed {
    std::optional<Options> options;
    std::string error;
};

Parsed<RunOptions> ParseRunOptions(std::span<const std::string> arguments);
Parsed<HistogramOptions> ParseHistogramOptions(std::span<const std::string> arguments);
Parsed<StudyOptions> ParseStudyOptions(std::span<const std::string> arguments);

}  // namespace ferrolyt::batch

// ferrolyt-batch: the calculation and the histogram generator without a window, for scripted
// studies and for checking the engine from outside.
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FitCommand.h"
#include "HelpText.h"
#include "HistogramCommand.h"
#include "RunCommand.h"
#include "StudyCommand.h"

namespace {

using namespace ferrolyt::batch;

int UsageError(const std::string& error) {
    std::cerr << "ferrolyt-batch: " << error << "\nTry 'ferrolyt-batch --help'.\n";
    return kExitUsage;
}

// A command's options read from the command line, then the command itself.
template <class Options, Parsed<Options> (*Parse)(std::span<const std::string>),
          int (*Execute)(const Options&)>
int ParseAndExecute(std::span<const std::string> arguments) {
    const Parsed<Options> parsed = Parse(arguments);
    if (!parsed.options) return UsageError(parsed.error);
    return Execute(*parsed.options);
}

struct Command {
    std::string_view name;
    int (*execute)(std::span<const std::string> arguments);
};

// Every command of the tool. A new command is a row here, its options in CommandLine and its
// section in the help text.
constexpr Command kCommands[] = {
    {"run", ParseAndExecute<RunOptions, ParseRunOptions, RunCommand>},
    {"histogram", ParseAndExecute<HistogramOptions, ParseHistogramOptions, HistogramCommand>},
    {"fit", ParseAndExecute<FitOptions, ParseFitOptions, FitCommand>},
    {"study", ParseAndExecute<StudyOptions, ParseStudyOptions, StudyCommand>},
};

std::string CommandNames() {
    std::string names;
    for (const Command& command : kCommands) {
        if (!names.empty()) names += ", ";
        names += command.name;
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            std::cout << HelpText();
            return kExitSuccess;
        }
    }
    if (arguments.empty()) return UsageError("a command is needed: " + CommandNames());
    const std::string& name = arguments.front();
    const std::span<const std::string> options(arguments.begin() + 1, arguments.end());
    for (const Command& command : kCommands) {
        if (command.name == name) return command.execute(options);
    }
    return UsageError("unknown command '" + name + "' (the commands are " + CommandNames() + ")");
}

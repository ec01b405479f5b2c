// The histogram-file reader over mutated histogram files. What it accepts, it holds whole: the
// contents composed again read back to the same contents (a file may spell a number otherwise
// than the program, "007" for 7, so the bytes themselves need not come back).
#include <variant>

#include "MutationLoop.h"
#include "histview/HistogramFile.h"

namespace {

using namespace ferrolyt;
using fuzzing::Verdict;

Verdict ReadOne(const std::string& bytes) {
    const auto parsed = ParseHistogramFile(bytes);
    const auto* contents = std::get_if<HistogramFileContents>(&parsed);
    if (contents == nullptr) return Verdict::Refused;
    const auto again = ParseHistogramFile(ComposeHistogramFileText(*contents));
    const auto* reread = std::get_if<HistogramFileContents>(&again);
    if (reread == nullptr || *reread != *contents) {
        fuzzing::Violated("accepted contents that do not read back from their own file");
    }
    return Verdict::Accepted;
}

// Files the histogram window writes: a few intervals, a single one, and large counts.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    const HistogramFileContents shapes[] = {
        {"Histogram", "0,5", "1,5", {1, 4, 6, 4, 1}, 16},
        {"a0", "-2,25E-3", "7,75E+2", {9223372036854775807LL}, 9223372036854775807LL},
        {"Zatizeni", "10", "20", {0, 0, 3, 0, 12, 0, 0, 100000}, 100015},
    };
    for (const HistogramFileContents& contents : shapes) {
        seeds.push_back(ComposeHistogramFileText(contents));
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    return fuzzing::RunMutationLoop(argc, argv, {"histogram file", Seeds(), ReadOne});
}

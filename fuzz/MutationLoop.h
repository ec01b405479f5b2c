// A seeded mutation loop for the readers of files that come from elsewhere: it changes valid
// files byte by byte (flips, replacements, insertions, deletions, repeated and spliced runs) and
// hands each result to a driver, which reads it as the program would and checks that whatever is
// accepted holds only what the program itself could have written. A crash or a sanitizer report
// ends the loop with a failure; refusals are expected and counted.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ferrolyt::fuzzing {

enum class Verdict { Accepted, Refused };

struct Driver {
    const char* name;                // printed with the figures
    std::vector<std::string> seeds;  // valid inputs (and kept regression cases)
    std::function<Verdict(const std::string& bytes)> readOne;
};

// Command line: [--seconds S] [--inputs N] [--seed K] [--hang-seconds H] [--crash-file PATH]
// [FILE...]. Every FILE is read first as one input of its own (a kept case or a further seed).
// The loop then mutates the seeds until S seconds (default 3) have passed or N inputs were tried,
// with the random sequence K (default 1), and prints "name: N inputs tried, R refused,
// A accepted, 0 crashes, in T s". An input that takes longer than H seconds (default 10) to read
// counts as a hang. On a crash, a hang or a sanitizer report (with abort_on_error=1) the input
// that caused it is written to PATH (default "<name>.crash" in the current folder, spaces made
// dashes) before the loop ends. A long run prints its figures every 100000 inputs as well.
int RunMutationLoop(int argc, char** argv, const Driver& driver);

// A fatal finding: an accepted input that breaks what the reader promises. Prints and aborts.
[[noreturn]] void Violated(const char* what);

}  // namespace ferrolyt::fuzzing

// The results-file reader over mutated results files. An accepted file must hold only what the
// program itself writes: probabilities in 0..1, finite histogram fields in order, indices, years
// and N within their ranges, and texts that pass their fields' checks.
#include <cmath>
#include <cstring>
#include <memory>

#include "MutationLoop.h"
#include "ResultsFileFixture.h"
#include "SilentPort.h"
#include "engine/inputs/InputChecks.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileFormat.h"

namespace {

using namespace ferrolyt;
using fuzzing::Verdict;

void RequirePossible(const StoredHistogram& histogram) {
    for (double p : histogram.p) {
        if (!(p >= 0.0 && p <= 1.0)) fuzzing::Violated("a probability outside 0..1");
    }
    if (!std::isfinite(histogram.Min) || !std::isfinite(histogram.Max) ||
        !std::isfinite(histogram.dx) || !std::isfinite(histogram.fourth)) {
        fuzzing::Violated("a histogram field that is no finite number");
    }
    if (histogram.Min > histogram.Max) fuzzing::Violated("Min above Max");
    if (histogram.N < 0 || histogram.N > kHistogramCapacity) fuzzing::Violated("N out of range");
}

Verdict ReadOne(const std::string& bytes) {
    const auto contents = std::make_unique<ProjectFileContents>();
    if (ParseProjectFile(bytes, *contents) || CheckProjectFile(*contents)) return Verdict::Refused;
    for (const StoredHistogram& slot : contents->inputHistograms) RequirePossible(slot);
    RequirePossible(contents->deltaSm);
    for (const StoredHistogram& slot : contents->resistances) RequirePossible(slot);
    if (contents->startYear > contents->endYear || contents->yearStep > kLastYear) {
        fuzzing::Violated("years the run cannot step through");
    }
    // Applying it is what the open command does next.
    fuzzing::SilentPort port;
    Project project(port);
    ApplyProjectFile(project, *contents);
    if (!ParseRealText(project.inputs.epsilonText))
        fuzzing::Violated("an epsilon that is no number");
    Inputs spreads = project.inputs;
    if (!CheckMaterialConstantCoV(project.language, spreads).passed ||
        !CheckModelFactorCoV(project.language, spreads).passed || !(spreads == project.inputs)) {
        fuzzing::Violated("a spread of C or B its field refuses, or not taken as its value");
    }
    return Verdict::Accepted;
}

// The composed fixture file in each of its method forms, with the block of the spreads, and the
// damages the reader once let
// through: a negative probability from one flipped byte, a NaN, a start year after the end year.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    testing::FixtureCase romberg;
    seeds.push_back(testing::ComposeFixtureFile(romberg));
    testing::FixtureCase gauss;
    gauss.method = IntegrationMethod::GaussFivePoint;
    gauss.value46Bytes.reset();
    seeds.push_back(testing::ComposeFixtureFile(gauss));

    const std::string file = seeds.front();                 // a copy: the seeds grow below
    const std::size_t firstOne = file.find(testing::kOne);  // p[1] of input slot 1
    std::string negative = file;
    negative[firstOne + 10] = static_cast<char>(negative[firstOne + 10] | 0x80);  // sign bit
    seeds.push_back(negative);
    std::string notANumber = file;
    notANumber.replace(firstOne, 11, testing::Real(0x7FFF, 0xC000000000000000ULL));
    seeds.push_back(notANumber);
    std::string lateStart = file;
    lateStart[13] = 90;  // value 7, the start year, as one byte: 90 after an end year of 40
    seeds.push_back(lateStart);
    // The block of the spreads after the last value, and a later program's block before it.
    const std::string spreads = testing::Ascii("Ferrolyt:spreads") + testing::B({2, 1, 2, 11}) +
                                testing::Ascii("0.35") + testing::Ascii("0.1");
    seeds.push_back(file + spreads);
    seeds.push_back(file + testing::Ascii("Ferrolyt:later") + testing::B({2, 1, 2, 2, 2, 7}) +
                    spreads);
    return seeds;
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    return fuzzing::RunMutationLoop(argc, argv, {"results file", Seeds(), ReadOne});
}

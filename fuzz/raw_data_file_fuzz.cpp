// The raw-data reader over mutated data files. An accepted file gives 3..100000 finite values in
// ascending order.
#include <cmath>

#include "MutationLoop.h"
#include "SilentPort.h"
#include "rawdata/RawDataFile.h"

namespace {

using namespace ferrolyt;
using fuzzing::Verdict;

Verdict ReadOne(const std::string& bytes) {
    fuzzing::SilentPort port;
    Project project(port);
    const std::optional<RawData> data = ReadRawDataBytes(project, bytes, "fuzz.txt");
    if (!data) return Verdict::Refused;
    const std::vector<double>& values = data->values;
    if (values.size() < 3 || values.size() > 100000) fuzzing::Violated("a value count");
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) fuzzing::Violated("a value that is no finite number");
        if (i > 0 && values[i] < values[i - 1]) fuzzing::Violated("values out of order");
    }
    return Verdict::Accepted;
}

}  // namespace

int main(int argc, char** argv) {
    // Seeds: the data files of the raw-data tests, given on the command line by ctest.
    return fuzzing::RunMutationLoop(argc, argv, {"raw-data file", {}, ReadOne});
}

// Every text a field check accepts is read as the same number by everything downstream of that
// field: the binding of the input quantities, the run, the integration. Two spellings of one
// number must give byte-identical results; a spelling a check refuses must be refused at once.
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;

// A short study, so that each spelling costs little.
const std::vector<std::string> kShortStudy = {"--set", "EdRokKon=3", "--set",
                                              "EdPocetIntervalu=8"};

std::string ResultsWith(const std::vector<std::string>& settings, const std::string& name) {
    std::vector<std::string> arguments = Join({"run"}, kShortStudy);
    for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
    const std::filesystem::path csv = Scratch(name + ".csv");
    arguments.insert(arguments.end(), {"--csv", csv.string()});
    const Outcome outcome = RunBatch(arguments);
    EXPECT_EQ(outcome.status, 0) << name << ": " << outcome.err;
    return ReadFile(csv);
}

TEST(BatchNumbers, EverySpellingAFieldAcceptsIsTheSameNumberDownstream) {
    struct Case {
        std::vector<std::string> plain;
        std::vector<std::string> spelt;
    };
    const Case cases[] = {
        // The interval count goes into the five N fields and from there into every binding.
        {{"EdPocetIntervalu=16"}, {"EdPocetIntervalu=$10"}},
        {{"EdPocetIntervalu=16"}, {"EdPocetIntervalu=0x10"}},
        {{"EdPocetIntervalu=16"}, {"EdPocetIntervalu=  +16"}},
        {{"EdRokKon=5"}, {"EdRokKon=$5"}},
        {{"EdRokKrok=1"}, {"EdRokKrok=x1"}},
        {{"EdKonstC=2.2E-13"}, {"EdKonstC= +2.2e-13"}},
        {{"EdEps=1E-8"}, {"EdEps=10E-9"}},
        {{"EdZatMi=6.5"}, {"EdZatMi=65E-1"}},
        {{"CBMetoda=0", "EdNintegrace=40"}, {"CBMetoda=0", "EdNintegrace=$28"}},
        {{"CBMetoda=3", "EdTol0=0.001"}, {"CBMetoda=3", "EdTol0=.001"}},
    };
    for (const Case& c : cases) {
        const std::string name = c.spelt.back();
        EXPECT_EQ(ResultsWith(c.plain, "plain"), ResultsWith(c.spelt, "spelt")) << name;
    }
}

TEST(BatchNumbers, HexadecimalIntervalCountRunsToTheEnd) {
    // Once the check took "$20" and the binding refused it, and the run went on into a fault.
    const Outcome hex = RunBatch({"run", "--set", "EdPocetIntervalu=$20", "--set", "EdRokKon=2"});
    ASSERT_EQ(hex.status, 0) << hex.err;
    EXPECT_FALSE(Contains(hex.err, "N=$20")) << hex.err;
    const Outcome decimal = RunBatch({"run", "--set", "EdPocetIntervalu=32", "--set", "EdRokKon=2"});
    EXPECT_EQ(hex.out, decimal.out);
}

TEST(BatchNumbers, ASpellingNoCheckAcceptsIsRefusedBeforeTheRun) {
    for (const char* setting : {"EdPocetIntervalu=1E1", "EdKonstC=2,2E-13", "EdRokKon=5 ",
                                "EdZatMi=.5", "EdNintegrace=4O"}) {
        const Outcome refused = RunBatch({"run", "--set", setting});
        EXPECT_EQ(refused.status, 2) << setting << ": " << refused.err;
        EXPECT_TRUE(refused.out.empty()) << setting;
    }
}

}  // namespace

// A saved project opened again after the inputs were changed: the next run computes the same
// years from the restored histograms, without forming ΔS^m, R(ad) and R(aac) again.
//
// The histograms are set by hand so that nothing but the restored ones could give these results:
// annual stress ranges one interval at 4, ΔS^m one interval at 1, C = 1 (so Sn of year n is about
// 4·n), R(ad) one interval at 5 and R(aac) 0.6 at 10 and 0.4 at 100. Forming R(ad) or R(aac) from
// the (one-interval) input slots instead would give other histograms and other years.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "projectfile/ProjectFile.h"
#include "testing/Histograms.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;

// A histogram of interval values with the count scale 1.
Histogram Points(double min, double dx, const std::vector<double>& p) {
    Histogram h = testing::MakeHistogram(min, dx, p);
    h.Total = 1;
    return h;
}

void Set(Project& project, const char* key, const char* value) {
    ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied) << key;
}

std::vector<double> YearResults(const Project& project) {
    std::vector<double> results;
    for (int year = 0; year <= 6; ++year) {
        for (auto event : {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
            results.push_back(project.results.At(0, event, year));
        }
    }
    return results;
}

TEST(ResultsFileRunTest, TheNextRunReusesTheRestoredResistances) {
    char pattern[] = "/tmp/results_file_run_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path path = folder / "run.Vys";

    testing::ScriptedUserPort port;
    Project project{port};
    Set(project, "EdKonstC", "1");
    Set(project, "EdRokT", "0");
    Set(project, "EdRokKrok", "1");
    Set(project, "EdRokKon", "6");
    HistogramStore& store = project.histograms;
    for (int slot = 1; slot <= 6; ++slot) store.InputHist[slot] = Points(1.0, 0.001, {1.0});
    store.InputHist[kPocKmitSlot] = Points(4.0, 0.001, {1.0});
    store.DeltaSmHist = Points(1.0, 0.001, {1.0});
    store.ResistHist[kResistanceAdSlot] = Points(5.0, 1.0, {1.0});
    store.ResistHist[kResistanceAacSlot] = Points(10.0, 90.0, {0.6, 0.4});
    project.loadEffects.deltaSmFormed = true;
    for (CacheMark mark : {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr,
                           CacheMark::NejRoz, CacheMark::DeltaSigma, CacheMark::ResistanceAd,
                           CacheMark::ResistanceAac}) {
        project.SetCacheMark(mark, true);
    }
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);

    port.Answer(ModalResult::Yes);  // the range of years
    const RunEnd firstEnd = RunCalculation(project, environment);
    ASSERT_TRUE(firstEnd == RunEnd::Finished || firstEnd == RunEnd::FirstInspectionNotFound);
    const std::vector<double> firstYears = YearResults(project);
    ASSERT_EQ(firstYears[3 * 3 + 2], 1.0);  // the breakdown rule from year 3 on: F = 1
    ASSERT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
    Inputs savedInputs = project.inputs;
    savedInputs.yearSelectorText = "0";
    const OneBasedArray<Histogram, 4> savedResistances = store.ResistHist;
    const std::string resistanceLabel = project.run.resistanceAdLabel;

    // Another project: other constants and years, other language and method, other R(ad).
    Set(project, "EdKonstC", "5");
    Set(project, "EdMocM", "4");
    Set(project, "EdRokKon", "4");
    project.language.czech = !project.language.czech;
    project.integration.method = IntegrationMethod::Trapezoid;
    store.ResistHist[kResistanceAdSlot] = Points(1000.0, 1.0, {1.0});
    ASSERT_FALSE(project.IsValid(CacheMark::ResistanceAd));

    ASSERT_TRUE(OpenProject(project, path).opened);
    EXPECT_EQ(project.inputs, savedInputs);
    EXPECT_TRUE(project.language.czech);
    EXPECT_EQ(project.integration.method, IntegrationMethod::GaussFivePoint);

    environment.captions = DesignedRunCaptions(project);
    port.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(project, environment), firstEnd);
    EXPECT_EQ(YearResults(project), firstYears);
    EXPECT_EQ(store.ResistHist[kResistanceAdSlot], savedResistances[kResistanceAdSlot]);
    EXPECT_EQ(store.ResistHist[kResistanceAacSlot], savedResistances[kResistanceAacSlot]);
    // Forming a resistance would have added its time to the label.
    EXPECT_EQ(project.run.resistanceAdLabel, resistanceLabel);
    EXPECT_EQ(port.UnansweredQuestions(), 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace ferrolyt

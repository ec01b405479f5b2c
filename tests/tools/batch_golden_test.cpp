// The numbers of `ferrolyt-batch run`, byte for byte, for a spread of studies: interval counts,
// integration methods, load types, both bounds, a step of five and a single year. Every file the
// run writes (CSV, U-D-F report, results file, histogram files) and what it prints are kept in
// tests/tools/golden/<case>/ and compared whole, so that no change to the engine can move a bit of
// a result unnoticed.
//
// The kept files were written by this program itself. To write them anew after a change that is
// meant to move the numbers, run this test with FERROLYT_WRITE_GOLDEN=1 in the environment, and
// say in the commit why the numbers moved.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;
namespace fs = std::filesystem;

struct GoldenCase {
    const char* name;
    std::vector<std::string> settings;  // --set KEY=VALUE pairs
};

// The first-start study (three-point bending, years 0..80, 64 intervals, Gauss) and its variants.
const GoldenCase kCases[] = {
    {"first-start", {}},
    {"intervals-16", {"EdPocetIntervalu=16"}},
    {"intervals-32", {"EdPocetIntervalu=32"}},
    {"intervals-128", {"EdPocetIntervalu=128"}},
    {"intervals-256", {"EdPocetIntervalu=256"}},
    {"trapezoid-32", {"EdPocetIntervalu=32", "CBMetoda=0", "EdNintegrace=40"}},
    {"simpson-32", {"EdPocetIntervalu=32", "CBMetoda=1", "EdNintegrace=40"}},
    {"romberg-32", {"EdPocetIntervalu=32", "CBMetoda=2"}},
    {"adaptive-32", {"EdPocetIntervalu=32", "CBMetoda=3"}},
    {"tension-32", {"EdPocetIntervalu=32", "CBTypNamahani=0"}},
    {"pure-bending-32", {"EdPocetIntervalu=32", "CBTypNamahani=1"}},
    // Four-point bending on a short, low beam, where the critical crack size is not capped.
    {"four-point-32", {"EdPocetIntervalu=32", "CBTypNamahani=3", "EdRozpetiS=600", "EdVyskaH=120"}},
    {"upper-bound-32", {"EdPocetIntervalu=32", "Dolni mez=0", "Horni Mez=1"}},
    {"step-5", {"EdRokKrok=5"}},
    {"single-year-40", {"EdRokT=40", "EdRokKon=40"}},
};

// Test names and failures name the study, not the bytes of its row.
void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.name;
}

const fs::path kGoldenFolder = FERROLYT_GOLDEN_FOLDER;

bool Regenerating() {
    const char* flag = std::getenv("FERROLYT_WRITE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// Every file below `folder`, by its path relative to it.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Standard error names the scratch folder of this machine; the kept text names it "<dir>".
std::string WithoutFolder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.replace(at, folder.size(), "<dir>");
    }
    return text;
}

const std::string kReadCells = FERROLYT_READ_CELLS_SCRIPT;

// The dump of the inspection sheet: the sheets after it may come and go, the first one may not
// change.
std::string InspectionSheetOnly(const std::string& dump) {
    std::string kept;
    bool firstSheet = true;
    for (const std::string& line : Lines(dump)) {
        if (line.starts_with("sheet\t")) {
            if (!firstSheet) break;
            firstSheet = false;
        }
        kept += line + "\n";
    }
    return kept;
}

class BatchGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BatchGolden, OutputsAreByteIdentical) {
    const GoldenCase& golden = GetParam();
    const fs::path produced = Scratch("out");
    fs::create_directories(produced);

    std::vector<std::string> arguments = {"run",
                                          "--csv",
                                          (produced / "years.csv").string(),
                                          "--report",
                                          (produced / "report.txt").string(),
                                          "--save-project",
                                          (produced / "project.Vys").string(),
                                          "--xlsx",
                                          (produced / "inspections.xlsx").string(),
                                          "--dis",
                                          (produced / "dis").string()};
    for (const std::string& setting : golden.settings)
        arguments.insert(arguments.end(), {"--set", setting});
    const Outcome outcome = RunBatch(arguments);
    WriteFile(produced / "status.txt", std::to_string(outcome.status) + "\n");
    WriteFile(produced / "stdout.txt", outcome.out);
    WriteFile(produced / "stderr.txt", WithoutFolder(outcome.err, produced.string()));
    // A workbook carries the time it was made; its cells are what must not change.
    const fs::path workbook = produced / "inspections.xlsx";
    if (fs::exists(workbook)) {
        const Outcome cells = RunProcess(FERROLYT_OPENPYXL_PYTHON, {kReadCells, workbook.string()});
        ASSERT_EQ(cells.status, 0) << cells.err;
        WriteFile(produced / "inspections-cells.txt", InspectionSheetOnly(cells.out));
        fs::remove(workbook);
    }

    const fs::path kept = kGoldenFolder / golden.name;
    if (Regenerating()) {
        fs::remove_all(kept);
        fs::create_directories(kept.parent_path());
        fs::copy(produced, kept, fs::copy_options::recursive);
        GTEST_SKIP() << "wrote " << kept;
    }

    const std::vector<fs::path> keptFiles = FilesBelow(kept);
    ASSERT_FALSE(keptFiles.empty()) << "no kept outputs in " << kept;
    EXPECT_EQ(FilesBelow(produced), keptFiles);
    for (const fs::path& file : keptFiles) {
        EXPECT_TRUE(ReadFile(produced / file) == ReadFile(kept / file))
            << golden.name << ": " << file << " differs from the kept one";
    }
}

INSTANTIATE_TEST_SUITE_P(Studies, BatchGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

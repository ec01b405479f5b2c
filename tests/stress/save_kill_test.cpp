// A save survives the process being killed. A child process saves a file of each kind the program
// writes over an existing one and is killed with SIGKILL after a random delay, drawn so that the
// kills land before the save has begun, while it writes, and after it has finished. After every
// kill the file is byte for byte either the old one or the complete new one, and the temporary
// file a killed save leaves behind is removed by the next save of the same file.
//
// The number of kills per kind is FERROLYT_SAVE_KILLS (40 unless set); the delays come from a
// fixed seed, so a failure can be repeated. A longer run:
//   FERROLYT_SAVE_KILLS=2000 build/default/tests/stress/stress_tests --gtest_filter='SaveKill*'
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/report/UdfReport.h"
#include "engine/run/CalculationRun.h"
#include "histview/HistogramFile.h"
#include "model/AtomicFile.h"
#include "projectfile/ProjectFile.h"
#include "settings/MainWindowSettings.h"
#include "settings/SettingsFile.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "testing/TemporaryFolder.h"

// The workbook library stamps a workbook with the second it is written in, which it takes from
// time(). Every save here takes place in the same second, so that a complete workbook is known
// before it is written. (This definition takes the place of the system's for the libraries the
// test loads too.)
extern "C" time_t time(time_t* out) noexcept {
    constexpr time_t kSaveSecond = 1767225600;  // 2026-01-01 00:00:00 UTC
    if (out) *out = kSaveSecond;
    return kSaveSecond;
}

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;
using Clock = std::chrono::steady_clock;

// The person who agrees to everything: the range of years, the overwrite of a file.
class AgreeingPort final : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return Contains(message.buttons, DialogButtons::Yes) ? ModalResult::Yes
                                                             : message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

class NoOpener final : public DocumentOpener {
  public:
    bool Open(const fs::path&) override { return true; }
};

// A small study, computed: the first-start beam with coarse inputs. The two variants differ in
// the end year and the interval count, so that every kind of file differs between them.
struct Study {
    AgreeingPort port;
    Project project{port};
};

std::unique_ptr<Study> ComputedStudy(int variant) {
    auto study = std::make_unique<Study>();
    Project& project = study->project;
    project.SetLanguage(false);
    const std::pair<const char*, const char*> inputs[] = {
        {"EdRokKon", variant == 0 ? "40" : "44"},
        {"EdPocetIntervalu", variant == 0 ? "16" : "20"}};
    for (const auto& [key, value] : inputs) SetInputByKey(project, key, value);
    project.inputs.controlPrint = {true, false};
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    environment.threads = 1;
    const RunEnd end = RunCalculation(project, environment);
    EXPECT_TRUE(end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound)
        << static_cast<int>(end);
    return study;
}

InspectionYears Years(const Project& project) {
    return {project.run.start, project.run.step, project.run.end};
}

// One kind of file and the program's own command that saves it; true when it was saved.
struct SaveKind {
    const char* name;
    const char* fileName;
    std::function<bool(Project&, const fs::path&)> save;
};

const SaveKind kKinds[] = {
    {"ResultsFile", "study.Vys",
     [](Project& project, const fs::path& path) {
         return SaveProject(project, path) == ProjectSaveResult::Saved;
     }},
    {"SettingsFile", "ferrolyt.INI",
     [](Project& project, const fs::path& path) {
         SettingsFile settings(path);
         return static_cast<bool>(WriteMainWindowSettings(project, MainWindowView{}, settings));
     }},
    {"HistogramFile", "load.dis",
     [](Project& project, const fs::path& path) {
         return SaveHistogramFile(project, path, project.histograms.InputHist[kZatSlot]);
     }},
    {"Workbook", "inspections.xlsx",
     [](Project& project, const fs::path& path) {
         NoOpener opener;
         return ExportToSpreadsheet(project, path, Years(project),
                                    DesignedRunCaptions(project).loadTypeText,
                                    opener) != SpreadsheetExportEnd::NotWritten;
     }},
    {"Report", "Histograms U-D-F.txt",
     [](Project& project, const fs::path& path) {
         return WriteUdfReport(project, path, project.inspections, Years(project),
                               DesignedRunCaptions(project).loadTypeText);
     }},
};

void PrintTo(const SaveKind& kind, std::ostream* out) { *out << kind.name; }

// Starts the save in a child process. The child ends with 0 when the save succeeded.
pid_t StartSave(const SaveKind& kind, Project& project, const fs::path& path) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(kind.save(project, path) ? 0 : 1);
    return child;
}

// The child's wait status.
int Finish(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// What a killed save left in its folder besides the target: all of it must be temporary files
// of the target's own writer.
std::vector<std::string> OtherEntries(const fs::path& target) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path())) {
        if (entry.path().filename() != target.filename()) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

bool IsTemporaryOf(const std::string& name, const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    return name.starts_with(prefix);
}

int KillsPerKind() {
    const char* text = std::getenv("FERROLYT_SAVE_KILLS");
    const int kills = text ? std::atoi(text) : 0;
    return kills > 0 ? kills : 40;
}

class SaveKill : public ::testing::TestWithParam<SaveKind> {
  protected:
    static void SetUpTestSuite() {
        studies_[0] = ComputedStudy(0).release();
        studies_[1] = ComputedStudy(1).release();
    }
    static void TearDownTestSuite() {
        for (Study*& study : studies_) {
            delete study;
            study = nullptr;
        }
    }

    // The complete file the save writes over the current content of `target`, made by an
    // unkilled child; the target is given its old content back afterwards. Also how long the
    // child took from its start to its end.
    static std::string CompleteSave(const SaveKind& kind, Project& project, const fs::path& target,
                                    const std::string& old, Clock::duration* took = nullptr) {
        const Clock::time_point start = Clock::now();
        const int status = Finish(StartSave(kind, project, target));
        if (took) *took = Clock::now() - start;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an unkilled save failed";
        std::string written = ReadBytes(target);
        WriteBytes(target, old);
        return written;
    }

    static Study* studies_[2];

    // What a save of a variant writes over a given old file, and how long it took.
    struct Expected {
        std::string old;
        std::string complete;
        Clock::duration took{};
    };
    Expected expected_[2];
};

Study* SaveKill::studies_[2] = {nullptr, nullptr};

TEST_P(SaveKill, TargetIsTheOldOrTheNewFileAfterEveryKill) {
    const SaveKind& kind = GetParam();
    ASSERT_TRUE(studies_[0] && studies_[1]);
    TemporaryFolder scratch;
    const fs::path target = scratch / kind.fileName;
    ASSERT_TRUE(kind.save(studies_[0]->project, target));

    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> share(0.0, 1.3);
    int next = 1;  // the variant the next save writes
    int keptOld = 0;
    int keptOldWithLeftover = 0;
    int tookNew = 0;
    int finished = 0;
    const int kills = KillsPerKind();
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k + 1));
        Project& project = studies_[next]->project;
        const std::string old = ReadBytes(target);
        // The target holds one of two files, and each save writes the other one.
        Expected& expected = expected_[next];
        if (expected.old != old) {
            expected.old = old;
            expected.complete = CompleteSave(kind, project, target, old, &expected.took);
        }
        const std::string& complete = expected.complete;
        const Clock::duration took = expected.took;
        ASSERT_NE(complete, old);

        // From the start of the child to somewhat beyond the time a whole save took.
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
            took * share(random));
        const pid_t child = StartSave(kind, project, target);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        const int status = Finish(child);

        const std::string now = ReadBytes(target);
        const std::vector<std::string> others = OtherEntries(target);
        for (const std::string& name : others) {
            ASSERT_TRUE(IsTemporaryOf(name, target)) << "unexpected file " << name;
        }
        if (WIFEXITED(status)) {
            ++finished;
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed";
            EXPECT_TRUE(others.empty()) << "a whole save leaves no temporary file: "
                                        << others.front();
        }
        if (now == old) {
            ++(others.empty() ? keptOld : keptOldWithLeftover);
            continue;
        }
        ASSERT_EQ(now.size(), complete.size()) << "neither the old nor the new file";
        ASSERT_TRUE(now == complete) << "neither the old nor the new file";
        ++tookNew;
        next = 1 - next;
    }
    std::printf("%s: %d kills: old file kept %d times (%d of them with a killed save's temporary "
                "file beside it), new file complete %d times, save finished before the kill %d "
                "times\n",
                kind.name, kills, keptOld + keptOldWithLeftover, keptOldWithLeftover, tookNew,
                finished);

    // A save that runs to its end leaves the target alone in its folder.
    ASSERT_TRUE(kind.save(studies_[next]->project, target));
    EXPECT_TRUE(OtherEntries(target).empty());
    if (kills >= 20) {
        EXPECT_GT(keptOld + keptOldWithLeftover, 0) << "no kill landed before the rename";
        EXPECT_GT(tookNew, 0) << "no kill landed after the rename";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SaveKill, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<SaveKind>& info) {
                             return std::string(info.param.name);
                         });

// The temporary files of a save that was killed are removed by the next save of the same file;
// one still being written by a live save stays, and so do files that are not the target's own.
TEST(LeftoverTemporaryFiles, NextSaveRemovesOnlyTheKilledSavesOwn) {
    TemporaryFolder scratch;
    const fs::path target = scratch / "study.Vys";
    const char* const leftovers[] = {".study.Vys.tmp-4242-0", ".study.Vys.tmp-1-17"};
    for (const char* name : leftovers) WriteBytes(scratch / name, "half a file");
    const char* const kept[] = {".study.Vys.tmp-notes", ".other.Vys.tmp-4242-0",
                                "study.Vys.tmp-4242-0", ".study.Vys.tmp-12-"};
    for (const char* name : kept) WriteBytes(scratch / name, "not ours");

    // A save in progress elsewhere holds the lock on its temporary file.
    const fs::path inProgress = scratch / ".study.Vys.tmp-99-3";
    WriteBytes(inProgress, "being written");
    const int held = ::open(inProgress.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const FileWriteResult result = WriteFileAtomically(target, "new results");
    ::close(held);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(ReadBytes(target), "new results");
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(scratch / name)) << name;
    for (const char* name : kept) EXPECT_EQ(ReadBytes(scratch / name), "not ours") << name;
    EXPECT_EQ(ReadBytes(inProgress), "being written");

    // Once that save has gone without clearing up, the next one removes its file too; the
    // writer that goes through a file name of its own clears up the same way.
    const FileWriteResult again = WriteFileAtomicallyThrough(target, [](const fs::path& file) {
        WriteBytes(file, "through a name");
        return std::string();
    });
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(ReadBytes(target), "through a name");
    EXPECT_FALSE(fs::exists(inProgress));
}

}  // namespace
}  // namespace ferrolyt

// Opening a results file: a whole file restores the project and leaves it ready for the next run;
// anything else is refused with one message and changes nothing. Saving: the overwrite question
// and the write error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "ProjectSnapshot.h"
#include "ResultsFileFixture.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileFormat.h"
#include "testing/NoticeRecorder.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::B;
using testing::FixtureCase;
using testing::ProjectSnapshot;
using Kind = ProjectFileProblem::Kind;

// Every test starts with a project filled from the default fixture case and, in valid, the bytes
// composed by hand for the same case. The two describe the same state, so tests can damage valid
// or save the project and compare.
class ResultsFileOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::MakeFixtureProject(project, FixtureCase{});
        valid = testing::ComposeFixtureFile(FixtureCase{});
    }

    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is returned. A second call with the same name replaces the earlier content.
    fs::path Write(const std::string& bytes, const char* name = "project.Vys") {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The order of these members matters: project is constructed from port, and folder is
    // initialised from scratch, so each must come after the one it uses.
    testing::ScriptedUserPort port;
    Project project{port};
    testing::TemporaryFolder scratch;
    fs::path folder = scratch.Path();
    std::string valid;
};

// A different project in every respect the file restores.
void ChangeEverything(Project& project) {
    // Texts and the numbers read from them are changed in pairs, so a restore that put back the
    // text and left the number would show up in the comparison.
    Inputs& inputs = project.inputs;
    inputs.projectText = "other";
    inputs.controlPrint = {true, false};
    inputs.loadType = kTension;
    inputs.startYearText = inputs.acceptedStartYearText = "5";
    inputs.startYear = 5;
    inputs.materialConstantText = "3E-12";
    inputs.materialConstant = 3e-12;
    inputs.exponentText = "4";
    inputs.exponent = 4.0;
    inputs.designProbabilityText = "0.5";
    inputs.designProbability = 0.5;
    inputs.epsilonText = "1E-3";
    for (QuantityInputs& row : inputs.quantities) {
        row = {kRawDataSource, 3, "9", "8", "7", false};
    }
    project.language.czech = false;
    project.integration.method = IntegrationMethod::Adaptive;
    project.integration.rombergLevelsText = "7";
    // One field in each kind of histogram is enough, as the test compares whole slots or checks
    // the altered field itself.
    project.histograms.InputHist[4].p[4] = 0.75;
    project.histograms.DeltaSmHist.N = 3;
    project.histograms.ResistHist[2].Min = 42.0;
    project.run.end = 12;
}

TEST_F(ResultsFileOpenTest, OpeningRestoresWhatWasSaved) {
    // One row is switched to measured data with its parameters disabled before saving, so that the
    // comparison of all inputs below covers this state too.
    project.inputs.Quantity(kZatSlot).source = kRawDataSource;
    project.inputs.Quantity(kZatSlot).parametersEnabled = false;
    const fs::path path = folder / "saved.Vys";
    ASSERT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
    // Taken before ChangeEverything, this is the state the opened project is compared with.
    const ProjectSnapshot saved(project);

    ChangeEverything(project);
    // Each marker starts at the opposite of what is expected at the end, so none of them can pass
    // by being left alone.
    project.loadEffects = {false, true, true};
    const ProjectOpenResult result = OpenProject(project, path);
    ASSERT_TRUE(result.opened);
    EXPECT_TRUE(port.Messages().empty());

    Inputs expected = saved.inputs;
    expected.yearSelectorText = "0";  // the no-results view
    EXPECT_EQ(project.inputs, expected);
    EXPECT_TRUE(project.language.czech);
    // The caption is made from the restored language and load type together: Czech and three-point
    // bending, where ChangeEverything had set English and tension.
    EXPECT_EQ(project.language.loadLabelCaption, "Zatěžovací síla (Tříbodový ohyb) F3PB [ kN ]");
    EXPECT_EQ(project.integration.method, IntegrationMethod::Romberg);
    EXPECT_EQ(project.integration.rombergLevelsText, "10");
    EXPECT_EQ(project.integration.rombergLevels, 10);
    EXPECT_EQ(project.histograms.InputHist, saved.inputHistograms);
    EXPECT_EQ(project.histograms.ResistHist, saved.resistances);
    // ΔS^m keeps its Range, an input slot its Total; the fields the file does not hold stay.
    EXPECT_EQ(project.histograms.DeltaSmHist.p, saved.deltaSm.p);
    // ChangeEverything left 3 here, so 256 shows that the count came from the file.
    EXPECT_EQ(project.histograms.DeltaSmHist.N, 256);
    EXPECT_EQ(project.histograms.DeltaSmHist.Range, 0.25);
    // The years of the last run come back as well: 0, 1 and 40, the last in place of the 12 set by
    // ChangeEverything.
    EXPECT_EQ(project.run.start, 0);
    EXPECT_EQ(project.run.step, 1);
    EXPECT_EQ(project.run.end, 40);
    EXPECT_EQ(project.run.methodLabel, "Metoda integrace : Rombergova metoda ( n = 10 )");
    EXPECT_EQ(project.run.resultsHeading, "Typ namáhání : Tříbodový ohyb");

    // Ready for the next run: the inputs and the year-independent histograms valid, no years.
    for (CacheMark mark : {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr,
                           CacheMark::NejRoz, CacheMark::DeltaSigma, CacheMark::ResistanceAd,
                           CacheMark::ResistanceAac}) {
        EXPECT_TRUE(project.IsValid(mark)) << static_cast<int>(mark);
    }
    // These four depend on the year. The next run has to form them again, even though the margins
    // were read back from the file with the other resistances.
    for (CacheMark mark : {CacheMark::Nn, CacheMark::Sn, CacheMark::MarginU, CacheMark::MarginF}) {
        EXPECT_FALSE(project.IsValid(mark)) << static_cast<int>(mark);
    }
    EXPECT_TRUE(project.Display().projectSaveEnabled);
    EXPECT_FALSE(project.Display().resultsChartEnabled);
    EXPECT_FALSE(project.Display().resultsChartVisible);
    EXPECT_FALSE(project.inspections.tablesShown);
    // ΔS^m is formed again; a changed C text means Sn no longer is, a changed year text Nn.
    EXPECT_EQ(project.loadEffects, (LoadEffectMarkers{true, false, false}));
}

// The counterpart of the test above: the file holds the very texts the project has, so the second
// and third markers survive, while the first is set in both tests.
TEST_F(ResultsFileOpenTest, UnchangedTextsKeepTheFormedMarkers) {
    const fs::path path = Write(valid);
    project.loadEffects = {false, true, true};
    ASSERT_TRUE(OpenProject(project, path).opened);
    EXPECT_EQ(project.loadEffects, (LoadEffectMarkers{true, true, true}));
}

// The language and the numbers follow the file: English when its English item is checked, and
// the values the run reads taken from the restored texts.
TEST_F(ResultsFileOpenTest, LanguageAndValuesFollowTheFile) {
    // Starting from the project's own contents, the file differs from it just in the fields set
    // below, so the notices can be told apart by what changed.
    ProjectFileContents contents = CollectProjectFile(project);
    contents.english = true;
    contents.czech = false;
    contents.materialConstantText = "4.5E-13";
    contents.spanText = "1200";
    contents.loadType = kPureBending;
    contents.designProbabilityText = "5E-2";
    // Attached before the file is opened, so that it hears the notices opening sends.
    testing::NoticeRecorder recorder(project);
    const fs::path path = Write(EncodeProjectFile(contents));
    ASSERT_TRUE(OpenProject(project, path).opened);
    // The windows are told what the file changed, and it is the current project file now.
    for (const char* notice :
         {"language english", "input CBTypNamahani", "input EdKonstC", "input EdRozpetiS",
          "input EdNavPravd", "histogram 1", "histogram 6"}) {
        // The histograms are announced although the file holds the same ones as the project,
        // whereas an input is announced when its text differs.
        EXPECT_TRUE(recorder.Has(notice)) << notice;
    }
    EXPECT_FALSE(recorder.Has("input EdRokKon"));
    EXPECT_EQ(project.folders.currentProjectFileName, path.filename().string());
    EXPECT_EQ(project.folders.data, path.parent_path());
    EXPECT_FALSE(project.language.czech);
    EXPECT_EQ(project.language.loadLabelCaption, "Loading moment in pure bending  M [ kNm ]");
    EXPECT_EQ(project.run.resultsHeading, "Type of strains : Pure bending");
    // The numbers come from the file's texts: "4.5E-13" gives 4.5e-13, "1200" gives 1200.0 and
    // "5E-2" gives 0.05.
    EXPECT_EQ(project.inputs.materialConstant, 4.5e-13);
    EXPECT_EQ(project.inputs.span, 1200.0);
    EXPECT_EQ(project.inputs.designProbability, 0.05);
    EXPECT_TRUE(port.Messages().empty());
}

// A text its field would refuse (a Pd of 7, an n_int that is no integer) refuses the whole file,
// naming the value and the field's own message; nothing changes.
TEST_F(ResultsFileOpenTest, ATextItsFieldRefusesRefusesTheFile) {
    struct Case {
        void (*change)(ProjectFileContents&);
        std::string reason;
    };
    const Case cases[] = {
        {[](ProjectFileContents& c) { c.designProbabilityText = "7"; },
         "Hodnota č. 10, návrhová pravděpodobnost Pd, neprojde kontrolou svého pole: Chybný "
         "zápis čísla (Pd=7)"},
        {[](ProjectFileContents& c) {
             // Value 46 belongs to the chosen method, so the method is switched to have the text
             // checked as Simpson's n. "1E3" would do as a real number but is not written as an
             // integer.
             c.integrationMethod = IndexOf(IntegrationMethod::Simpson);
             c.integrationParameterText = "1E3";
         },
         "Hodnota č. 46, parametr metody integrace, neprojde kontrolou svého pole: Chybný "
         "zápis čísla (n=1E3)"},
    };
    for (const Case& c : cases) {
        ProjectFileContents contents = CollectProjectFile(project);
        c.change(contents);
        const fs::path path = Write(EncodeProjectFile(contents));
        const ProjectSnapshot before(project);
        // The port is not replaced in this loop, so messages pile up and each case is measured
        // against the count before it.
        const std::size_t messages = port.Messages().size();
        EXPECT_FALSE(OpenProject(project, path).opened) << c.reason;
        ASSERT_EQ(port.Messages().size(), messages + 1) << c.reason;
        // The reason is searched for instead of compared, because the full text also holds the
        // file's path and the closing sentence.
        EXPECT_NE(port.Messages().back().text.find(c.reason), std::string::npos)
            << port.Messages().back().text;
        EXPECT_TRUE(ProjectSnapshot(project) == before) << c.reason;
    }
}

// A damaged file changes nothing at all and is refused with one error box naming the fault.
TEST_F(ResultsFileOpenTest, DamagedFilesAreRefusedAndChangeNothing) {
    // The offsets rest on the layout of a histogram's bounds: four reals of 11 bytes and a 2-byte
    // interval count, 46 bytes in all, with the count at offset 44. The resistances end the file
    // with four such records, which is why value 50 is found from the back.
    const std::size_t value44 = valid.find(testing::kHalf + testing::kTwo);
    const std::size_t value50 = valid.size() - 4 * (4 * 11 + 2);
    // The new bytes may be longer or shorter than those they replace; whatever follows moves along
    // unchanged.
    const auto replace = [&](std::size_t at, std::size_t length, const std::string& with) {
        return valid.substr(0, at) + with + valid.substr(at + length);
    };
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        int valueNumber;
    };
    // Integers are a tag and then little-endian bytes: 3, 0x01, 0x01 is 257, 3, 0xE8, 0x03 is
    // 1000, 3, 0x2D, 0x01 is 301, and 2, 0xFF is the signed byte -1. The fixed offsets follow from
    // value 1 taking 6 bytes and values 2 to 5 one each: value 6 starts at 10, value 8 at 14 and
    // value 9 at 16. Data left over belongs to no value, hence the number 0.
    const Case cases[] = {
        {"empty", "", Kind::EndsEarly, 1},
        {"cut in the middle", valid.substr(0, valid.size() / 2), Kind::EndsEarly, 43},
        {"last byte missing", valid.substr(0, valid.size() - 1), Kind::EndsEarly, 50},
        {"N of input slot 1 is 257", replace(value44 + 44, 2, B({3, 0x01, 0x01})), Kind::OutOfRange,
         44},
        {"N of R(ad) is 1000", replace(value50 + 44, 2, B({3, 0xE8, 0x03})), Kind::OutOfRange, 50},
        {"N of R(ad) is negative", replace(value50 + 44, 2, B({2, 0xFF})), Kind::OutOfRange, 50},
        {"Boolean where the text is", replace(0, 6, B({9})), Kind::WrongKind, 1},
        {"real where N is", replace(value44 + 44, 2, testing::kOne), Kind::WrongKind, 44},
        {"load type 9", replace(10, 2, B({2, 9})), Kind::OutOfRange, 6},
        {"step -1", replace(14, 2, B({2, 0xFF})), Kind::OutOfRange, 8},
        {"end year 301", replace(16, 2, B({3, 0x2D, 0x01})), Kind::OutOfRange, 9},
        {"bytes after the end", valid + "x", Kind::DataLeftOver, 0},
    };
    testing::NoticeRecorder recorder(project);
    for (const Case& c : cases) {
        port = testing::ScriptedUserPort{};
        const ProjectSnapshot before(project);
        const fs::path path = Write(c.bytes);
        const ProjectOpenResult result = OpenProject(project, path);
        EXPECT_FALSE(result.opened) << c.what;
        ASSERT_TRUE(result.problem.has_value()) << c.what;
        EXPECT_EQ(result.problem->kind, c.kind) << c.what;
        EXPECT_EQ(result.problem->valueNumber, c.valueNumber) << c.what;
        EXPECT_TRUE(ProjectSnapshot(project) == before) << c.what;
        ASSERT_EQ(port.Messages().size(), 1U) << c.what;
        EXPECT_EQ(port.Messages()[0].title, "C h y b a");
        EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
        // The text can be rebuilt from the project's language after the attempt, because a refusal
        // leaves the language as it was.
        EXPECT_EQ(port.Messages()[0].text,
                  ProjectFileRefusalText(project.language, path, *result.problem));
    }
    // One recorder listens through all the cases: a refused file must not send the windows a
    // single notice, not even one that is taken back later.
    EXPECT_TRUE(recorder.notices.empty());
}

TEST_F(ResultsFileOpenTest, FilesThatCannotBeReadAreRefused) {
    const fs::path tooLarge = folder / "large.Vys";
    std::ofstream(tooLarge, std::ios::binary).put('x');
    // Growing the file by its size spares writing 17 MiB. The file has to exist before it can be
    // resized, which is why one byte is put there first.
    fs::resize_file(tooLarge, 17U * 1024U * 1024U);
    // The folder itself is a path that exists but holds no bytes to read, and it is refused in the
    // same way as a missing file.
    const std::pair<fs::path, Kind> cases[] = {
        {folder / "missing.Vys", Kind::Unreadable},
        {folder, Kind::Unreadable},
        {tooLarge, Kind::TooLarge},
    };
    for (const auto& [path, kind] : cases) {
        const ProjectSnapshot before(project);
        const ProjectOpenResult result = OpenProject(project, path);
        EXPECT_FALSE(result.opened) << path;
        ASSERT_TRUE(result.problem.has_value()) << path;
        EXPECT_EQ(result.problem->kind, kind) << path;
        EXPECT_TRUE(ProjectSnapshot(project) == before) << path;
    }
    // One message for each of the three cases, counted together because the port is kept
    // throughout.
    EXPECT_EQ(port.Messages().size(), 3U);
}

TEST(ResultsFileRefusalText, NamesTheValueByItsNumberAndItsFieldInBothLanguages) {
    // The fields are the kind, the value's number, the number found, and the lowest and highest
    // allowed.
    const ProjectFileProblem problem{Kind::OutOfRange, 44, 257, 1, 256};
    Language czech;
    Language english;
    english.czech = false;
    EXPECT_EQ(ProjectFileRefusalText(czech, "/data/Most.Vys", problem),
              "Soubor výsledků nelze otevřít:\r\n\r\n    /data/Most.Vys\r\n\r\n"
              "Hodnota č. 44, meze, šířky, součty a počty intervalů vstupních histogramů, je 257, "
              "což není v rozsahu 1 .. 256.\r\n\r\nNic nebylo změněno.");
    EXPECT_EQ(ProjectFileRefusalText(english, "/data/Most.Vys", problem),
              "The results file cannot be opened:\r\n\r\n    /data/Most.Vys\r\n\r\n"
              "Value no. 44, the bounds, widths, totals and interval counts of the input "
              "histograms, is 257, which is not in the range 1 .. 256.\r\n\r\n"
              "Nothing has been changed.");
    // With the largest int as upper limit there is no real upper bound, so the text says "less
    // than 0" and gives no range.
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", {Kind::OutOfRange, 8, -1, 0, 2147483647}),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 8, the year step of the last run, is -1, which is less than 0.\r\n\r\n"
              "Nothing has been changed.");
    // Kinds without a number found need just the kind and the value's number.
    EXPECT_EQ(ProjectFileRefusalText(czech, "a.Vys", {Kind::EndsEarly, 43}),
              "Soubor výsledků nelze otevřít:\r\n\r\n    a.Vys\r\n\r\n"
              "Hodnota č. 43, pravděpodobnosti vstupních histogramů, chybí: soubor končí "
              "předčasně.\r\n\r\nNic nebylo změněno.");
    // The rows' values name the field and the row.
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", {Kind::OutOfRange, 39, 7, -1, 3}),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 39, the type of the yield-strength row, is 7, which is not in the range "
              "-1 .. 3.\r\n\r\nNothing has been changed.");
    EXPECT_EQ(ProjectFileRefusalText(czech, "a.Vys", {Kind::WrongKind, 25}),
              "Soubor výsledků nelze otevřít:\r\n\r\n    a.Vys\r\n\r\n"
              "Hodnota č. 25, Sigma řádku zatížení, není toho druhu, který má soubor na tomto "
              "místě.\r\n\r\nNic nebylo změněno.");
    // Every value of the file has a field of its own in both languages.
    std::set<std::string> names;
    // (51..55 are those of the block of the spreads after the last value.)
    for (int value = 1; value <= 55; ++value) {
        // Both languages share one set, and insert reports false for a name already there. The 55
        // values must therefore give 110 different names, which also catches a text left
        // untranslated.
        for (const Language& language : {czech, english}) {
            const std::string name = ProjectFileFieldName(language, value);
            EXPECT_FALSE(name.empty()) << value;
            EXPECT_EQ(name.find("TextCis"), std::string::npos) << name;
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
    // A number past the last named value gives an empty name.
    EXPECT_EQ(ProjectFileFieldName(english, 56), "");
}

// Random damage to a valid file: every refused file leaves the project as it was, and whatever
// is accepted keeps the engine's arrays in bounds. Deterministic, and bounded in count.
TEST_F(ResultsFileOpenTest, MutatedFilesNeverHalfApply) {
    // The fixed seed and a plain remainder make the rounds repeatable everywhere: the standard
    // fixes the sequence of mt19937, but not how its distributions turn it into a range.
    std::mt19937 random(5310);
    // n must not be 0. The loop over the edits stops once the bytes are empty, which happens when
    // a cut falls at position 0, so no later edit asks for a position in nothing.
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = valid;
        const int edits = 1 + static_cast<int>(below(3));
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            // Half of the edits fall on the texts and integers at the front of the file.
            const std::size_t at = below(2) == 0 ? below(std::min<std::size_t>(600, bytes.size()))
                                                 : below(bytes.size());
            // Four equally likely edits: overwrite a byte, cut the file here, insert a byte or
            // remove one. Inserting and removing shift everything behind them. An overwritten byte
            // may get its old value or another valid one, so some rounds leave a file that opens.
            switch (below(4)) {
                case 0:
                    bytes[at] = static_cast<char>(random());
                    break;
                case 1:
                    bytes.resize(at);
                    break;
                case 2:
                    bytes.insert(at, 1, static_cast<char>(random()));
                    break;
                default:
                    bytes.erase(at, 1);
            }
        }
        port = testing::ScriptedUserPort{};
        // Taken anew in each round, since an accepted file has changed the project and the next
        // refusal must preserve that state, not the first one.
        const ProjectSnapshot before(project);
        const ProjectOpenResult result = OpenProject(project, Write(bytes));
        if (!result.opened) {
            ++refused;
            EXPECT_TRUE(ProjectSnapshot(project) == before) << "round " << round;
            EXPECT_EQ(port.Messages().size(), 1U) << "round " << round;
            continue;
        }
        // Reached when the file was accepted. The mutated values may differ from the fixture, so
        // their ranges are checked, not their equality.
        for (const Histogram& h : project.histograms.InputHist) {
            EXPECT_TRUE(h.N >= 1 && h.N <= kHistogramCapacity) << "round " << round;
        }
        EXPECT_TRUE(project.inputs.loadType >= 0 && project.inputs.loadType < kLoadTypeCount);
        EXPECT_TRUE(project.inputs.endYear >= 0 && project.inputs.endYear <= kLastYear);
    }
    // More than half of the 300 rounds must be refused, or the check that nothing changed would
    // hardly have been exercised.
    EXPECT_GT(refused, 150);  // the mutations mostly break the file, as they should
}

TEST_F(ResultsFileOpenTest, OverwritingAsksFirst) {
    const fs::path path = Write("old");
    // The answer is set before the call, as SaveProject asks its question while it runs.
    port.Answer(ModalResult::No);
    EXPECT_EQ(SaveProject(project, path), ProjectSaveResult::Declined);
    EXPECT_EQ(Read(path), "old");
    ASSERT_EQ(port.Messages().size(), 1U);
    const DialogMessage& question = port.Messages()[0];
    EXPECT_EQ(question.title, "P o t v r z e n í");
    EXPECT_EQ(question.text,
              "Soubor \r\n\r\n    " + path.string() + "\r\n\r\njiž existuje ! Přepsat ?\r\n");
    EXPECT_EQ(question.buttons, DialogButtons::Yes | DialogButtons::No);
    // Yes is the default button, so confirming without choosing overwrites the file.
    EXPECT_EQ(question.defaultButton, ModalResult::Yes);

    port.Answer(ModalResult::Yes);
    EXPECT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
    // After the second answer the old bytes are gone completely, and the file equals the one
    // composed by hand.
    EXPECT_EQ(Read(path), valid);
}

TEST_F(ResultsFileOpenTest, AFailedWriteIsReportedAndLeavesNoFile) {
    // The folder does not exist and saving does not create it, so the write fails without any
    // question about overwriting.
    const fs::path path = folder / "missing folder" / "Most.Vys";
    EXPECT_EQ(SaveProject(project, path), ProjectSaveResult::WriteFailed);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(port.Messages().size(), 1U);
    EXPECT_EQ(port.Messages()[0].title, "C h y b a");
    // The message names the file alone, without its folder.
    EXPECT_EQ(port.Messages()[0].text, "Chyba při zapisování souboru  Most.Vys");
}

TEST_F(ResultsFileOpenTest, TheSaveDialogProposesTheProjectText) {
    EXPECT_EQ(ProposedProjectFileName(project), "Most");
    project.inputs.projectText.clear();
    // Without a project text a fixed name is proposed, the same English word even though this
    // project is in Czech.
    EXPECT_EQ(ProposedProjectFileName(project), "Results");
}

}  // namespace
}  // namespace ferrolyt

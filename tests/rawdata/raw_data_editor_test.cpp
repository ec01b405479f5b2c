// Saving the lines of the data editor: the bytes written, the questions and refusals, and that a
// refused or failed save never leaves a changed file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "TestProject.h"
#include "rawdata/RawDataEditor.h"
#include "rawdata/RawDataFile.h"

namespace ferrolyt {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::TestProject;
using testing::WriteBytes;

// LF and CR LF both end a line, and an end of line at the very end opens no further one:
// "1\r\n2\r\n" is two lines, "\n" is one empty line and "" is none. The save-again test below
// depends on this, because saved files end in CR LF.
TEST(SplitEditorText, CountsLinesLikeTheMemo) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitEditorText(""), Lines{});
    EXPECT_EQ(SplitEditorText("1"), (Lines{"1"}));
    EXPECT_EQ(SplitEditorText("1\n\n3,5"), (Lines{"1", "", "3,5"}));
    EXPECT_EQ(SplitEditorText("1\r\n2\r\n"), (Lines{"1", "2"}));
    EXPECT_EQ(SplitEditorText("\n"), (Lines{""}));
}

// Lines keep their spelling, including the decimal comma and leading blanks; only the empty line
// is replaced, by "0". The last line gets its CR LF too. The folder is new, so there is nothing to
// overwrite and no question appears.
TEST(SaveEditorLines, WritesLinesAsTypedAndZeroForEmptyOnes) {
    ScratchFolder folder;
    TestProject t;
    const std::vector<std::string> lines = {"1", "", "3,5", "  -2E1"};
    EXPECT_EQ(SaveEditorLines(t.project, lines, folder / "Raw_Data.txt"), EditorSaveResult::Saved);
    EXPECT_TRUE(t.Messages().empty());
    EXPECT_EQ(ReadBytes(folder / "Raw_Data.txt"), "1\r\n0\r\n3,5\r\n  -2E1\r\n");

    // What the editor saved, the reader takes back.
    const auto data = ReadRawDataFile(t.project, folder / "Raw_Data.txt");
    ASSERT_TRUE(data.has_value());
    // The reader returns the values in ascending order, not in the order of the file, which is 1,
    // 0, 3.5, -20.
    EXPECT_EQ(data->values, (std::vector<double>{-20, 0, 1, 3.5}));
}

// Every file the editor writes reads back: its text, split into the editor's lines and saved
// again, is the same bytes, and the reader takes every line as the number it spells. The editor's
// texts come from a table of spellings (decimal point or comma, exponents, signs, blanks around,
// empty lines) in every position, from the fewest values the reader takes to two hundred.
TEST(SaveEditorLines, SavedFilesReadBackAndSaveAgainToTheSameBytes) {
    struct Spelling {
        const char* text;
        double value;
    };
    const Spelling spellings[] = {{"200", 200},     {"210,5", 210.5}, {"1.5E2", 150},  {"-3", -3},
                                  {"", 0},          {"0,001", 0.001}, {"1E-3", 0.001}, {"  7", 7},
                                  {"2,5E-1", 0.25}, {"1E6", 1e6},     {"-0,5", -0.5}};
    constexpr std::size_t kSpellings = std::size(spellings);
    ScratchFolder folder;
    TestProject t;
    // The three sizes are the reader's minimum, one full round of the 11 spellings, and 200 lines,
    // which go through the table 18 times with two lines over.
    for (const std::size_t count : {std::size_t{kMinRawValueCount}, kSpellings, std::size_t{200}}) {
        // Shifting the start moves each spelling through the positions: with first = 3 the file
        // begins with "-3", and the table wraps round after "-0,5".
        for (std::size_t first = 0; first < kSpellings; ++first) {
            SCOPED_TRACE(::testing::Message() << count << " lines from spelling " << first);
            std::vector<std::string> lines;
            std::vector<double> values;
            for (std::size_t i = 0; i < count; ++i) {
                const Spelling& spelling = spellings[(first + i) % kSpellings];
                lines.emplace_back(spelling.text);
                values.push_back(spelling.value);
            }
            const auto saved = folder / "saved.txt";
            const auto again = folder / "again.txt";
            // Both files remain from the previous pass. Without their removal the save would ask
            // about overwriting, and this test has prepared no answer.
            std::filesystem::remove(saved);
            std::filesystem::remove(again);
            ASSERT_EQ(SaveEditorLines(t.project, lines, saved), EditorSaveResult::Saved);
            const std::string bytes = ReadBytes(saved);
            // Compares saved bytes with saved bytes, not with the typed lines: an empty line has
            // become "0" in the first file, and from then on the text no longer changes.
            ASSERT_EQ(SaveEditorLines(t.project, SplitEditorText(bytes), again),
                      EditorSaveResult::Saved);
            EXPECT_EQ(ReadBytes(again), bytes);
            const auto data = ReadRawDataFile(t.project, saved);
            ASSERT_TRUE(data.has_value());
            // Sorted to match the reader's ascending order. The comparison after it is exact, so
            // "0,001" and "1E-3" must both give the very double 0.001.
            std::sort(values.begin(), values.end());
            EXPECT_EQ(data->values, values);
        }
    }
    // The project is shared by all 33 passes, so this one check shows that none of them asked or
    // reported anything.
    EXPECT_TRUE(t.Messages().empty());
}

TEST(SaveEditorLines, InvalidLineIsNamedAndTheOldFileStaysUntouched) {
    struct Case {
        bool czech;
        std::string message;
    };
    const std::vector<Case> cases = {
        {false, "Invalid number input ! \r\n\r\n\tLine    :  3\r\n\tElement :  2.5 "},
        {true, "Nebylo zadáno platné číslo !\r\n\r\n\tŘádek :  3\r\n\tPrvek :  2.5 "},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const auto file = folder / "old.txt";
        WriteBytes(file, "7\r\n8\r\n9\r\n");
        TestProject t(c.czech);
        // The overwrite question comes before the complaint about the line, so it needs an answer
        // first; it is message 0 and the error is message 1.
        t.port.Answer(ModalResult::Yes);  // overwrite: yes
        const std::vector<std::string> lines = {"1", "2", "2.5 ", "4"};
        EXPECT_EQ(SaveEditorLines(t.project, lines, file), EditorSaveResult::InvalidLine);
        ASSERT_EQ(t.Messages().size(), 2u);
        EXPECT_EQ(t.Messages()[1].text, c.message);
        EXPECT_EQ(t.Messages()[1].title, t.project.Text(3));
        EXPECT_EQ(t.Messages()[1].type, DialogType::Error);
        EXPECT_EQ(ReadBytes(file), "7\r\n8\r\n9\r\n");
        // The folder is new for each case and held only old.txt, so one entry means that the
        // refused save added nothing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
            << "no temporary file left behind";
    }
}

// The question shows the full path and offers Yes as the default button. Declining ends the save
// after that single message, with the old bytes intact.
TEST(SaveEditorLines, AsksBeforeOverwriting) {
    ScratchFolder folder;
    const auto file = folder / "old.txt";
    WriteBytes(file, "7\r\n");

    TestProject declined;
    declined.port.Answer(ModalResult::No);
    EXPECT_EQ(SaveEditorLines(declined.project, std::vector<std::string>{"1"}, file),
              EditorSaveResult::Declined);
    ASSERT_EQ(declined.Messages().size(), 1u);
    const DialogMessage& question = declined.Messages()[0];
    EXPECT_EQ(question.text,
              "File \r\n\r\n\t" + file.string() + "\r\n\r\n\t\t\t\t exists.  O v e r w r i t e ?");
    EXPECT_EQ(question.title, declined.project.Text(1));
    EXPECT_EQ(question.type, DialogType::Confirmation);
    EXPECT_EQ(question.buttons, DialogButtons::Yes | DialogButtons::No);
    EXPECT_EQ(question.defaultButton, ModalResult::Yes);
    EXPECT_EQ(ReadBytes(file), "7\r\n");

    // Works on the file that the declined save left alone. After a Yes the old content is replaced
    // as a whole: "7" is gone and only the new line remains.
    TestProject agreed(true);
    agreed.port.Answer(ModalResult::Yes);
    EXPECT_EQ(SaveEditorLines(agreed.project, std::vector<std::string>{"1"}, file),
              EditorSaveResult::Saved);
    EXPECT_EQ(agreed.Messages()[0].text,
              "Soubor \r\n\r\n    " + file.string() + "\r\n\r\njiž existuje ! Přepsat ?");
    EXPECT_EQ(ReadBytes(file), "1\r\n");
}

// The missing folder is not created; the save fails instead. As no such file exists, no overwrite
// question precedes the error, and the message gives the bare file name, unlike the question,
// which shows the path.
TEST(SaveEditorLines, UnwritableFolderIsReportedByName) {
    ScratchFolder folder;
    TestProject t;
    const auto file = folder / "missing folder" / "Raw_Data.txt";
    EXPECT_EQ(SaveEditorLines(t.project, std::vector<std::string>{"1"}, file),
              EditorSaveResult::WriteFailed);
    ASSERT_EQ(t.Messages().size(), 1u);
    EXPECT_EQ(t.Messages()[0].text, "I/O error during saving the data file  Raw_Data.txt");
    EXPECT_EQ(t.Messages()[0].type, DialogType::Error);
}

// Only an editor with no lines at all counts as empty. A single empty line passes, in keeping with
// its being saved as 0.
TEST(EditorHasLines, EmptyEditorIsReportedInAConfirmationBoxWithOkOnly) {
    TestProject t(true);
    EXPECT_FALSE(EditorHasLines(t.project, std::vector<std::string>{}));
    ASSERT_EQ(t.Messages().size(), 1u);
    EXPECT_EQ(t.Messages()[0].text, "Tabulka četností nebyla zadána !");
    EXPECT_EQ(t.Messages()[0].title, "C h y b a");
    EXPECT_EQ(t.Messages()[0].type, DialogType::Confirmation);
    EXPECT_EQ(t.Messages()[0].buttons, DialogButtons::OK);
    EXPECT_TRUE(EditorHasLines(t.project, std::vector<std::string>{""}));
}

}  // namespace
}  // namespace ferrolyt

// The raw-data window's core: reading a file into the non-parametric histogram, the checks of its
// fields with their messages, and handing the histogram to an input quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestProject.h"
#include "model/Inputs.h"
#include "rawdata/RawDataSession.h"
#include "testing/NoticeRecorder.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

using testing::ScratchFolder;
using testing::TestProject;
using testing::WriteBytes;

// Copies the classes into a vector, so that a test can compare them with a plain list in one step.
std::vector<double> Meaningful(const Histogram& h) {
    return {h.Meaningful().begin(), h.Meaningful().end()};
}

// A session with the values 1, 2, 3, 4 read and built with N = 3.
struct OneToFour {
    // The count is taken over before the file is opened, because opening already builds the
    // histogram with the count then in force. The read is checked with EXPECT since gtest's ASSERT
    // macros cannot be used in a constructor.
    explicit OneToFour(bool czech = false) : t(czech), session(t.project) {
        WriteBytes(folder / "one_to_four.txt", "1\r\n2\r\n3\r\n4\r\n");
        session.TakeOverIntervalCount("3");
        EXPECT_TRUE(session.OpenFile(folder / "one_to_four.txt"));
    }
    // Returns the project's own work histogram by reference, so a call after a rebuild sees the
    // new classes.
    const Histogram& Work() const { return t.project.histograms.WorkHist; }

    // Members are initialised in this order and destroyed in reverse. The session is given
    // t.project, so t has to stand before it.
    ScratchFolder folder;
    TestProject t;
    RawDataSession session;
};

// The width is (4 - 1) / 3 = 1 and the class values are 1.5, 2.5 and 3.5. Measured from 1.5 in
// widths, the four values lie at -0.5, 0.5, 1.5 and 2.5. Halves go to the even neighbour, which
// gives classes 1, 1, 3 and 3 and leaves the middle one empty.
TEST(RawDataSession, OpeningAFileBuildsTheHistogramBetweenItsExtremes) {
    OneToFour s;
    EXPECT_TRUE(s.t.Messages().empty());
    EXPECT_EQ(s.session.FileName(), "one_to_four.txt");
    EXPECT_EQ(s.session.MinText(), " 1.00000E+00");
    EXPECT_EQ(s.session.MaxText(), " 4.00000E+00");
    EXPECT_EQ(s.session.StatisticsTexts().count, "     4");
    EXPECT_EQ(Meaningful(s.Work()), (std::vector<double>{0.5, 0, 0.5}));
    // Total keeps the number of values read, while the classes hold shares of it: 2 of 4 is 0.5.
    EXPECT_EQ(s.Work().Total, 4.0L);
    EXPECT_EQ(s.Work().dx, 1.0);
    EXPECT_TRUE(s.session.HistogramShown());
    EXPECT_EQ(s.session.DataHist(), s.Work().p);

    // Median interpolated in the first class (it holds exactly half), mode the first maximum.
    const ShownHistogram& shown = s.session.Shown();
    EXPECT_EQ(shown.layout.firstClassText, " 1.50000E+00");
    EXPECT_EQ(shown.layout.lastClassText, " 3.50000E+00");
    EXPECT_EQ(shown.characteristics.median, " 2.00000E+00");
    EXPECT_EQ(shown.characteristics.mode, " 1.50000E+00");
    // In order: first class value, last class value, median and mode, as numbers instead of texts.
    EXPECT_EQ(s.session.References(), (ReferenceValues{1.5, 3.5, 2.0, 1.5}));
}

// The shown text and the reference value differ in the last digit until the next build. From the
// rounded minimum the first class value is 0.123456 + 1.876544 / 6 = 0.4362133, from the exact one
// 0.4362137.
TEST(RawDataSession, RightAfterReadingTheClassValuesComeFromTheExactExtremes) {
    ScratchFolder folder;
    TestProject t;
    RawDataSession session(t.project);
    WriteBytes(folder / "f.txt", "0.1234564\r\n1\r\n2\r\n");
    session.TakeOverIntervalCount("3");
    ASSERT_TRUE(session.OpenFile(folder / "f.txt"));
    // 0.1234564 + (2 - 0.1234564)/6, where the histogram spans 0.123456 .. 2.
    EXPECT_EQ(session.Shown().layout.firstClassText, " 4.36214E-01");
    EXPECT_EQ(session.References().firstClass, 0.436213);
    // A build without a new read starts from the six-digit bounds, so the text now agrees with the
    // reference value.
    session.Build();
    EXPECT_EQ(session.Shown().layout.firstClassText, " 4.36213E-01");
}

TEST(RawDataSession, AFailedReadLeavesTheSessionReset) {
    OneToFour s;
    WriteBytes(s.folder / "bad.txt", "1\r\nx\r\n3\r\n");
    EXPECT_FALSE(s.session.OpenFile(s.folder / "bad.txt"));
    EXPECT_FALSE(s.session.HasData());
    EXPECT_FALSE(s.session.HistogramShown());
    EXPECT_EQ(s.session.MinText(), "");
    EXPECT_FALSE(s.session.Build());
}

// In this mode the first and last class values sit on the extremes themselves, so the step is (4 -
// 1) / (3 - 1) = 1.5 instead of 3 / 3 = 1. The shares stay as they were. Each switch takes effect
// at once, without a call to Build.
TEST(RawDataSession, PureDiscreteMovesTheClassValuesOnly) {
    OneToFour s;
    s.session.SetPureDiscrete(true);
    EXPECT_EQ(Meaningful(s.Work()), (std::vector<double>{0.5, 0, 0.5}));
    EXPECT_EQ(s.Work().dx, 1.5);
    EXPECT_EQ(s.session.Shown().layout.firstClassText, " 1.00000E+00");
    EXPECT_EQ(s.session.Shown().layout.lastClassText, " 4.00000E+00");
    s.session.SetPureDiscrete(false);
    EXPECT_EQ(s.session.Shown().layout.firstClassText, " 1.50000E+00");
}

// Without a noted edit the text is not even looked at: "abc" brings neither a refusal nor a
// message.
TEST(RawDataSession, IntervalCountIsCheckedOnlyAfterAnEdit) {
    OneToFour s;
    EXPECT_EQ(s.session.CheckIntervalCount("abc"), FieldCheck::NotEdited);
    EXPECT_TRUE(s.t.Messages().empty());
}

// Every refusal keeps the count in use at 3 and takes the shown histogram away. The field goes
// back to "3" as well, except after "0", which stays visible. The cases 2 and 257 lie directly
// outside the permitted range.
TEST(RawDataSession, RefusedIntervalCounts) {
    struct Case {
        std::string typed;
        bool czech;
        std::string message;
        std::string fieldAfter;
    };
    const std::vector<Case> cases = {
        {"abc", false, "Invalid number input! \r\n\r\n         Number of intervals: abc", "3"},
        {"", true, "Nebylo zadáno platné číslo!\r\n\r\n        Zadaný počet intervalů ", "3"},
        {"0", false, "Number of intervals = 0 !", "0"},
        {"2", false, "Intervals number is not in range 3 .. 256 !", "3"},
        {"257", true, "Počet intervalů není v rozsahu 3 .. 256 !", "3"},
        {"-4", false, "Intervals number is not in range 3 .. 256 !", "3"},
    };
    for (const Case& c : cases) {
        OneToFour s(c.czech);
        // Without this the check would return NotEdited and no message would appear.
        s.session.NoteFieldEdited();
        EXPECT_EQ(s.session.CheckIntervalCount(c.typed), FieldCheck::Refused) << c.typed;
        ASSERT_EQ(s.t.Messages().size(), 1u) << c.typed;
        EXPECT_EQ(s.t.Messages()[0].text, c.message);
        EXPECT_EQ(s.t.Messages()[0].type, DialogType::Error);
        EXPECT_EQ(s.session.IntervalCountText(), c.fieldAfter) << c.typed;
        EXPECT_EQ(s.session.IntervalCount(), 3) << c.typed;
        EXPECT_FALSE(s.session.HistogramShown()) << c.typed;
    }
}

// 256 is the upper end of the range and still allowed. Acceptance rebuilds the histogram at once
// and clears the edited state, so a further check needs a newly noted edit.
TEST(RawDataSession, AcceptedIntervalCountRebuilds) {
    OneToFour s;
    s.session.NoteFieldEdited();
    EXPECT_EQ(s.session.CheckIntervalCount("256"), FieldCheck::Accepted);
    EXPECT_TRUE(s.t.Messages().empty());
    EXPECT_EQ(s.Work().N, 256);
    EXPECT_TRUE(s.session.HistogramShown());
    EXPECT_FALSE(s.session.FieldsEdited());
}

// For 1000 values Sturges' rule gives 1 + log2(1000), about 10.97, so 11 classes are the least
// that bring no warning. A count of 10 is warned about but still accepted and built.
TEST(RawDataSession, SturgesWarningAtAThousandValuesButTheCountIsUsed) {
    ScratchFolder folder;
    std::string bytes;
    for (int i = 1; i <= 1000; ++i) bytes += std::to_string(i) + "\r\n";
    WriteBytes(folder / "thousand.txt", bytes);

    for (bool czech : {false, true}) {
        TestProject t(czech);
        RawDataSession session(t.project);
        ASSERT_TRUE(session.OpenFile(folder / "thousand.txt"));
        session.NoteFieldEdited();
        EXPECT_EQ(session.CheckIntervalCount("10"), FieldCheck::Accepted);
        ASSERT_EQ(t.Messages().size(), 1u);
        const DialogMessage& warning = t.Messages()[0];
        // The expected text is put together from the project's own text 116, so the same line
        // serves both languages.
        EXPECT_EQ(warning.text, FormatMessage(t.project.Text(116), {"1000"}) + "11   !");
        EXPECT_EQ(warning.title, czech ? "U p o z o r n ě n í" : "W a r n i n g");
        EXPECT_EQ(warning.type, DialogType::Warning);
        EXPECT_EQ(t.project.histograms.WorkHist.N, 10);

        session.NoteFieldEdited();
        EXPECT_EQ(session.CheckIntervalCount("11"), FieldCheck::Accepted);
        // Messages accumulate in the project, so the count of 1 is still the warning from before.
        EXPECT_EQ(t.Messages().size(), 1u) << "no warning at the minimum";
    }
}

// Equal bounds are refused as well as crossed ones, and the comparison uses the six-digit values:
// 3.9999999 becomes 4.00000 and so meets the maximum. After a refusal both the field texts and the
// histogram keep the former bounds.
TEST(RawDataSession, RefusedBoundsLeaveTheBoundsInUse) {
    struct Case {
        bool lower;
        std::string typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {true, "abc", "Invalid number input !  MinX abc"},
        {false, "1..2", "Invalid number input !  MaxX 1..2"},
        {true, "5", "MinX >= MaxX !"},
        {true, "4", "MinX >= MaxX !"},
        {true, "3.9999999", "MinX >= MaxX !"},  // the histogram would span 4.00000 .. 4.00000
        {false, "0.5", "MaxX <= MinX !"},
        {false, "1", "MaxX <= MinX !"},
    };
    for (const Case& c : cases) {
        OneToFour s;
        s.session.NoteFieldEdited();
        const FieldCheck check =
            c.lower ? s.session.CheckMin(c.typed) : s.session.CheckMax(c.typed);
        EXPECT_EQ(check, FieldCheck::Refused) << c.typed;
        ASSERT_EQ(s.t.Messages().size(), 1u) << c.typed;
        EXPECT_EQ(s.t.Messages()[0].text, c.message);
        EXPECT_EQ(s.t.Messages()[0].title, "E r r o r");
        EXPECT_EQ(s.session.MinText(), " 1.00000E+00") << c.typed;
        EXPECT_EQ(s.session.MaxText(), " 4.00000E+00") << c.typed;
        EXPECT_EQ(s.Work().Min, 1.0) << c.typed;
        EXPECT_EQ(s.Work().Max, 4.0) << c.typed;
    }
}

// Values below the new minimum are not dropped. Here 1 lies two widths below the first class value
// 2.333 and is still counted in class 1, so the shares remain quarters of all four values.
TEST(RawDataSession, RaisedMinPutsLowerValuesIntoTheFirstClass) {
    OneToFour s;
    s.session.NoteFieldEdited();
    EXPECT_EQ(s.session.CheckMin("2"), FieldCheck::Accepted);
    EXPECT_EQ(s.session.MinText(), " 2.00000E+00");
    // w = 2/3: the values 1 and 2 in class 1, 3 in class 2, 4 (offset 2.5, to even) in class 3.
    EXPECT_EQ(Meaningful(s.Work()), (std::vector<double>{0.5, 0.25, 0.25}));
    EXPECT_EQ(s.Work().Min, 2.0);

    // The edit is noted anew for the other field. A lower-case exponent is accepted, and the field
    // is then rewritten in the program's own form.
    s.session.NoteFieldEdited();
    EXPECT_EQ(s.session.CheckMax("1.5e1"), FieldCheck::Accepted);
    EXPECT_EQ(s.session.MaxText(), " 1.50000E+01");
    EXPECT_TRUE(s.t.Messages().empty());
}

// With no file there are no extremes to check against, so what was typed is dropped without a
// message. One noted edit serves both checks: the second also returns Emptied and not NotEdited.
TEST(RawDataSession, BoundsWithoutAFileAreEmptied) {
    TestProject t;
    RawDataSession session(t.project);
    session.NoteFieldEdited();
    EXPECT_EQ(session.CheckMin("3"), FieldCheck::Emptied);
    EXPECT_EQ(session.CheckMax("4"), FieldCheck::Emptied);
    EXPECT_EQ(session.MinText(), "");
    EXPECT_TRUE(t.Messages().empty());
}

// The stored Min and Max are the first and last class values, not the outer edges. In the normal
// mode that is 1.5 to 3.5 with a step of 2 / 2 = 1, in the pure discrete mode 1 to 4 with a step
// of 3 / 2 = 1.5. Either way Value(N) has to land on Max.
TEST(RawDataSession, HandBackStoresTheShownHistogramInTheEngineConvention) {
    for (bool pureDiscrete : {false, true}) {
        OneToFour s;
        s.session.SetPureDiscrete(pureDiscrete);
        // Set beforehand, so that the test can see the hand-back clear it.
        s.t.project.SetCacheMark(CacheMark::Sn, true);
        s.t.project.inputs.Quantity(kMezKluSlot).source = kRawDataSource;

        // HandBack takes no argument; the current quantity decides which input receives the
        // histogram.
        s.t.project.CurrentQuantity = kMezKluSlot;
        s.session.HandBack();

        const Histogram& input = s.t.project.histograms.InputHist[kMezKluSlot];
        EXPECT_EQ(Meaningful(input), (std::vector<double>{0.5, 0, 0.5}));
        EXPECT_EQ(input.N, 3);
        EXPECT_EQ(input.Min, pureDiscrete ? 1.0 : 1.5);
        EXPECT_EQ(input.Max, pureDiscrete ? 4.0 : 3.5);
        EXPECT_EQ(input.dx, pureDiscrete ? 1.5 : 1.0);
        EXPECT_EQ(input.Value(input.N), input.Max);
        EXPECT_EQ(input.Total, 4.0L);
        // The quantity's own mark becomes valid because its histogram has just been stored, while
        // the mark set above is lost.
        EXPECT_TRUE(s.t.project.IsValid(CacheMark::MezKlu));
        EXPECT_FALSE(s.t.project.IsValid(CacheMark::Sn)) << "earlier results are gone";

        const QuantityInputs& quantity = s.t.project.inputs.Quantity(kMezKluSlot);
        EXPECT_EQ(quantity.source, kRawDataSource);
        // The mean and deviation texts are emptied, while the interval count text takes over the
        // number of classes handed back.
        EXPECT_EQ(quantity.meanText, "");
        EXPECT_EQ(quantity.deviationText, "");
        EXPECT_EQ(quantity.intervalCountText, "3");
        EXPECT_EQ(quantity.type, -1);
    }
}

// The refused "0" is still in the field and the histogram is no longer shown, yet the hand-back
// stores three classes and writes "3" into the quantity's row.
TEST(RawDataSession, HandBackAfterARefusedEditUsesTheLastAcceptedValues) {
    OneToFour s;
    s.session.NoteFieldEdited();
    EXPECT_EQ(s.session.CheckIntervalCount("0"), FieldCheck::Refused);
    s.t.project.CurrentQuantity = kZatSlot;
    // Created only now, so that the list holds nothing but the notices of the hand-back. Their
    // order is checked too: the histogram comes before the fields of the row.
    testing::NoticeRecorder recorder(s.t.project);
    s.session.HandBack();
    // The main window shows the stored histogram and the row the window rewrote.
    EXPECT_EQ(recorder.notices,
              (std::vector<std::string>{"histogram 4", "input CBTypZat", "input EdZatMi",
                                        "input EdZatSigma", "input EdZatN"}));
    EXPECT_EQ(s.t.project.histograms.InputHist[kZatSlot].N, 3);
    EXPECT_EQ(s.t.project.inputs.Quantity(kZatSlot).intervalCountText, "3");
}

// The quantity was already marked as fed from raw data with its parameters disabled. With nothing
// to hand back, both settings are reversed, so that the quantity is not left without a usable
// source.
TEST(RawDataSession, HandBackWithoutAFileSetsTheQuantityBackToParametric) {
    TestProject t;
    RawDataSession session(t.project);
    QuantityInputs& quantity = t.project.inputs.Quantity(kPoNaTrSlot);
    quantity.source = kRawDataSource;
    quantity.parametersEnabled = false;
    // A copy, not a reference: it has to keep the state before the hand-back for the comparison at
    // the end.
    const Histogram before = t.project.histograms.InputHist[kPoNaTrSlot];

    t.project.CurrentQuantity = kPoNaTrSlot;
    testing::NoticeRecorder recorder(t.project);
    session.HandBack();
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"input CBPoNaTrZad"}));

    EXPECT_EQ(quantity.source, kParametricSource);
    EXPECT_TRUE(quantity.parametersEnabled);
    // The stored histogram stays untouched and its mark is not valid. One notice, for the row's
    // source field, is all that is sent.
    EXPECT_EQ(t.project.histograms.InputHist[kPoNaTrSlot], before);
    EXPECT_FALSE(t.project.IsValid(CacheMark::PoNaTr));
}

TEST(RawDataSession, CharacteristicsOfTheShownHistogramInAnInformationBox) {
    OneToFour s(true);
    s.session.ShowCharacteristics("");
    ASSERT_EQ(s.t.Messages().size(), 1u);
    const DialogMessage& box = s.t.Messages()[0];
    EXPECT_EQ(box.title, "     C h a r a k t e r i s t i k y");
    EXPECT_EQ(box.type, DialogType::Information);
    EXPECT_EQ(box.buttons, DialogButtons::OK);
    EXPECT_TRUE(box.text.starts_with(s.t.project.Text(210) + "\r\n"));
    // The outer edges of the classes 1.5, 2.5, 3.5.
    EXPECT_NE(box.text.find("\t\t 1.00000E+00\r\n"), std::string::npos);
    EXPECT_NE(box.text.find("\t\t 4.00000E+00\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ferrolyt

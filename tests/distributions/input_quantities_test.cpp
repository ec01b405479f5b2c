// Binding the five random input quantities to their slots of InputHist.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "distributions/InputQuantities.h"
#include "model/Project.h"
#include "testing/NoticeRecorder.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

// Binds descriptions of random quantities, given as texts in a project's input rows, to histograms
// in InputHist and checks what each binding changes. A binding reads the row and the common
// epsilon, generates a histogram, stores it in the engine convention, writes its interval count
// back to the row and sets the slot's validity mark. It also withdraws earlier results, which is
// why the fixture first marks everything valid and shown. When a description is unusable, the
// tests expect the slot and the row's count text to stay as they were and the mark to be off.
constexpr int kSlots[] = {kPocKmitSlot, kMezKluSlot, kZatSlot, kPoNaTrSlot, kNejRozSlot};

// The mean of a histogram in the engine convention, from its interval values.
double MeanOf(const Histogram& h) {
    // There is no division by the sum of the probabilities, so the result is a mean only for a
    // histogram that sums to 1, as the bound ones do within 1E-12.
    double mean = 0;
    for (int i = 1; i <= h.N; ++i) mean += h.p[i] * h.Value(i);
    return mean;
}

class InputQuantitiesTest : public ::testing::Test {
  protected:
    // A calculation has run: its results are shown and every histogram is marked valid.
    void SetUp() override {
        // A binding can be seen to withdraw a mark only if the mark was set before, so all of them
        // are switched on, whatever state a new project starts in.
        for (std::size_t mark = 0; mark < kCacheMarkCount; ++mark) {
            project.SetCacheMark(static_cast<CacheMark>(mark), true);
        }
        RunDisplay shown;
        shown.resultsChartVisible = true;
        shown.resultsChartEnabled = true;
        shown.spreadsheetEnabled = true;
        shown.projectSaveEnabled = true;
        project.SetDisplay(shown);
    }

    QuantityInputs& Row(int slot) { return project.inputs.Quantity(slot); }
    // Returns the live slot and not a copy. A test that compares before and after must store the
    // result in a Histogram of its own, as those below do.
    const Histogram& Slot(int slot) { return project.histograms.InputHist[slot]; }

    // Means something only if the marks and the display were on beforehand. After a first binding
    // they are already off and have to be set again to test a second one.
    void ExpectResultsInvalidated() {
        EXPECT_FALSE(project.IsValid(CacheMark::DeltaSigma));
        EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
        EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAac));
        EXPECT_FALSE(project.Display().resultsChartVisible);
        EXPECT_FALSE(project.Display().resultsChartEnabled);
        EXPECT_FALSE(project.Display().spreadsheetEnabled);
        EXPECT_FALSE(project.Display().projectSaveEnabled);
    }

    testing::ScriptedUserPort port;
    Project project{port};
};

TEST_F(InputQuantitiesTest, DefaultQuantitiesBindToTheirSlotsInTheEngineConvention) {
    for (int slot : kSlots) {
        SCOPED_TRACE(InputQuantityRow(slot).stem);
        ASSERT_EQ(BindInputQuantity(project, slot), QuantityBinding::Bound);
        const Histogram& h = Slot(slot);
        EXPECT_TRUE(project.IsValid(InputSlotMark(slot)));
        EXPECT_EQ(Row(slot).intervalCountText, std::to_string(h.N));
        // The lower limit is the smallest count the generator accepts. Trimming can make N smaller
        // than the count asked for, but never larger.
        EXPECT_GE(h.N, 3);
        EXPECT_LE(h.N, 32);
        EXPECT_NE(h.p[1], 0.0);
        EXPECT_NE(h.p[h.N], 0.0);
        // Min and Max are the midpoints of the outer intervals here, and N midpoints have N - 1
        // gaps between them.
        EXPECT_DOUBLE_EQ(h.dx, (h.Max - h.Min) / (h.N - 1));
        EXPECT_EQ(h.Total, static_cast<double>(h.Total));  // held as a double in a slot
        EXPECT_GE(h.Total, 1);
        double sum = 0;
        for (int i = 1; i <= h.N; ++i) sum += h.p[i];
        EXPECT_NEAR(sum, 1, 1e-12);
        ExpectResultsInvalidated();
    }
    // Each histogram has the mean Mi of its row.
    const double means[] = {1e6, 200, 6, 0.2, 2};
    // The means are listed in slot order, and the index subtracts the first slot, so this depends
    // on the five slots being consecutive. The tolerance is a thousandth of each mean, for example
    // 1000 for 1E6.
    for (int slot : kSlots) {
        const double mean = means[slot - kPocKmitSlot];
        EXPECT_NEAR(MeanOf(Slot(slot)), mean, 1e-3 * mean) << slot;
    }
    EXPECT_TRUE(port.Messages().empty());
}

// The counts per year with the first-start inputs (ε = 1E-8, N = 32): the working histogram runs
// from 393000 to 1607000 (tests/reference/generator.py), so the interval values start half a
// width inside.
TEST_F(InputQuantitiesTest, StoredValuesAreTheMidpointsOfTheGeneratedIntervals) {
    ASSERT_EQ(BindInputQuantity(project, kPocKmitSlot), QuantityBinding::Bound);
    // The width is 1214000 / 32 = 37937.5, so the stored values run from 411968.75 to 1588031.25.
    // Dividing that distance by 31 gives the same width again.
    const double width = (1607000.0 - 393000.0) / 32;
    const Histogram& h = Slot(kPocKmitSlot);
    EXPECT_EQ(h.N, 32);
    EXPECT_DOUBLE_EQ(h.Min, 393000 + width / 2);
    EXPECT_DOUBLE_EQ(h.Max, 1607000 - width / 2);
    EXPECT_DOUBLE_EQ(h.dx, width);
    EXPECT_NEAR(static_cast<double>(h.Total), 213085957.4084304, 1e-3);
}

TEST_F(InputQuantitiesTest, TrimmedIntervalCountIsWrittenBackToTheRow) {
    // So small an epsilon stretches the range far into the tails, where the end intervals are
    // emptied and trimmed, leaving fewer than the 256 asked for.
    project.inputs.epsilonText = "1E-300";
    Row(kZatSlot).intervalCountText = "256";
    // Created after the texts are edited, so its list holds what the binding itself announces:
    // first the histogram, then the count field.
    testing::NoticeRecorder recorder(project);
    ASSERT_EQ(BindInputQuantity(project, kZatSlot), QuantityBinding::Bound);
    EXPECT_LT(Slot(kZatSlot).N, 256);
    EXPECT_EQ(Row(kZatSlot).intervalCountText, std::to_string(Slot(kZatSlot).N));
    // The window shows the stored histogram and the N it has.
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"histogram 4", "input EdZatN"}));
}

TEST_F(InputQuantitiesTest, ChangingTheTypeRebuildsTheHistogramAtOnce) {
    ASSERT_EQ(BindInputQuantity(project, kZatSlot), QuantityBinding::Bound);
    const Histogram normal = Slot(kZatSlot);
    // Mi and Sigma stay as they were, so any difference in the histogram comes from the type. For
    // comparison, this type with mean 6 and deviation 0.6 runs from about 4.27 to 14.88 at ε =
    // 1E-8.
    Row(kZatSlot).type = 2;  // Gumbelovo_I
    ASSERT_EQ(BindInputQuantity(project, kZatSlot), QuantityBinding::Bound);
    EXPECT_NE(Slot(kZatSlot), normal);
    // Skewed to the right: the histogram reaches further above the mean than below it.
    EXPECT_GT(Slot(kZatSlot).Max - 6, 6 - Slot(kZatSlot).Min);
}

TEST_F(InputQuantitiesTest, TwoBindingsInARowKeepTheirOwnSlots) {
    ASSERT_EQ(BindInputQuantity(project, kPoNaTrSlot), QuantityBinding::Bound);
    // A copy taken before the second binding. If the two slots shared storage, the second binding
    // would replace the mean 0.2 with 2.
    const Histogram crack = Slot(kPoNaTrSlot);
    ASSERT_EQ(BindInputQuantity(project, kNejRozSlot), QuantityBinding::Bound);
    EXPECT_EQ(Slot(kPoNaTrSlot), crack);
    EXPECT_NEAR(MeanOf(crack), 0.2, 0.2e-3);            // a0
    EXPECT_NEAR(MeanOf(Slot(kNejRozSlot)), 2.0, 2e-3);  // ad
    EXPECT_TRUE(project.IsValid(CacheMark::PoNaTr));
    EXPECT_TRUE(project.IsValid(CacheMark::NejRoz));
}

TEST_F(InputQuantitiesTest, MissingTypeMeanOrSigmaAsksForThemWithWarning21) {
    using Spoil = void (*)(QuantityInputs&);
    // Lambdas without captures convert to plain function pointers, so one array can hold the three
    // ways of spoiling a row.
    const Spoil spoils[] = {
        [](QuantityInputs& row) { row.meanText.clear(); },
        [](QuantityInputs& row) { row.deviationText.clear(); },
        [](QuantityInputs& row) { row.type = -1; },  // the type list shows no item
    };
    for (Spoil spoil : spoils) {
        // Each round gets its own port and project, so one spoiled field does not carry over to
        // the next and exactly one message can be expected.
        testing::ScriptedUserPort freshPort;
        Project fresh(freshPort);
        const Histogram before = fresh.histograms.InputHist[kMezKluSlot];
        spoil(fresh.inputs.Quantity(kMezKluSlot));
        EXPECT_EQ(BindInputQuantity(fresh, kMezKluSlot), QuantityBinding::ParametersMissing);
        EXPECT_EQ(fresh.histograms.InputHist[kMezKluSlot], before);
        EXPECT_FALSE(fresh.IsValid(CacheMark::MezKlu));
        ASSERT_EQ(freshPort.Messages().size(), 1u);
        EXPECT_EQ(freshPort.Messages()[0].title, "U p o z o r n ě n í");
        EXPECT_EQ(freshPort.Messages()[0].text, "Zadej typ, Mi, Sigma parametrického rozdělení");
        EXPECT_EQ(freshPort.Messages()[0].type, DialogType::Warning);
    }
}

// A failed generation stores nothing and leaves the graph button off, so the run binds again.
TEST_F(InputQuantitiesTest, UnusableDescriptionsLeaveTheSlotAndTheButtonOff) {
    // A good binding comes first, so that each failure below has a stored histogram to preserve
    // and the first of them has a set mark to withdraw.
    ASSERT_EQ(BindInputQuantity(project, kMezKluSlot), QuantityBinding::Bound);
    const Histogram bound = Slot(kMezKluSlot);
    // The first two rows fail silently on their parameters, the third has a count just below the
    // permitted 3. The last two contain characters that are not digits, the letter O in 2OO and a
    // trailing x, so a number must fill its whole text to be accepted.
    const struct {
        const char* mean;
        const char* sigma;
        const char* n;
        const char* message;  // empty: the generation fails without a word
    } cases[] = {
        {"200", "0", "32", ""},
        {"-5", "20", "32", ""},  // LogNormal_2P needs a positive mean
        {"200", "20", "2", "Počet intervalů není v rozsahu 3 .. 256 :"},
        {"2OO", "20", "32", "Chybný zápis čísla (Sigma=2OO)"},
        {"200", "20", "3x", "Chybný zápis čísla (N=3x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mean << " " << c.sigma << " " << c.n);
        Row(kMezKluSlot).meanText = c.mean;
        Row(kMezKluSlot).deviationText = c.sigma;
        Row(kMezKluSlot).intervalCountText = c.n;
        const std::size_t messagesBefore = port.Messages().size();
        EXPECT_EQ(BindInputQuantity(project, kMezKluSlot), QuantityBinding::NotBound);
        EXPECT_EQ(Slot(kMezKluSlot), bound);
        EXPECT_FALSE(project.IsValid(CacheMark::MezKlu));
        // The rejected text stays in the row as typed. The count is written back only after a
        // successful binding.
        EXPECT_EQ(Row(kMezKluSlot).intervalCountText, c.n);
        if (std::string(c.message).empty()) {
            EXPECT_EQ(port.Messages().size(), messagesBefore);
        } else {
            ASSERT_EQ(port.Messages().size(), messagesBefore + 1);
            EXPECT_EQ(port.Messages().back().text, c.message);
            EXPECT_EQ(port.Messages().back().type, DialogType::Error);
        }
    }
    // None of these failures may stop the calculation; they concern the one quantity alone.
    EXPECT_FALSE(project.StopFlag);
}

// Two ways a description yields no usable histogram that would otherwise pass in silence: a
// LogNormal_2P whose σ/μ is too small for A = 1 + (σ/μ)² to differ from 1, and a histogram that
// keeps a single interval once its empty ends are cut (it has no width).
TEST_F(InputQuantitiesTest, DescriptionsWithoutAUsableHistogramSayWhy) {
    struct Case {
        int slot;
        const char* mean;
        const char* sigma;
        const char* n;
        const char* epsilon;
        // Only the beginning and the end of the message are compared, so the wording between them
        // may change without breaking the test.
        std::string messageStart;
        std::string messageEnd;
    };
    // In the first row (σ/μ)² is 1E-18, far below the 2.2E-16 that a double can resolve next to 1,
    // so A is exactly 1 and its logarithm 0. In the second, ε = 1E-100 makes a Normal range of
    // about 21.5 deviations each way. With three intervals the outer midpoints lie 14.3 deviations
    // out, their probabilities near 1E-44 are cut, and the middle interval remains alone.
    const Case cases[] = {
        {kMezKluSlot, "1", "1E-9", "32", "1E-7",
         "        Chyba v procedure VypParaRoz : \r\n\r\nParametrické rozdělení = LogNormal_2P",
         "D ě l e n í   nulou !"},
        {kZatSlot, "2", "0.2", "3", "1E-100", "Nominální napětí v tažené pásnici Sigma [ MPa ]",
         "jediný interval, který nemá šířku. Zvolte větší epsilon nebo jiný počet intervalů."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        // Binds while the row still holds its usable inputs. This works because each case spoils a
        // different slot; a second case for the same slot would have to restore the row first.
        ASSERT_EQ(BindInputQuantity(project, c.slot), QuantityBinding::Bound);
        const Histogram bound = Slot(c.slot);
        Row(c.slot).meanText = c.mean;
        Row(c.slot).deviationText = c.sigma;
        Row(c.slot).intervalCountText = c.n;
        project.inputs.epsilonText = c.epsilon;
        const std::size_t messagesBefore = port.Messages().size();
        EXPECT_EQ(BindInputQuantity(project, c.slot), QuantityBinding::NotBound);
        EXPECT_EQ(Slot(c.slot), bound);
        EXPECT_EQ(Row(c.slot).intervalCountText, c.n);
        EXPECT_FALSE(project.IsValid(InputSlotMark(c.slot)));
        ASSERT_EQ(port.Messages().size(), messagesBefore + 1);
        const std::string& text = port.Messages().back().text;
        EXPECT_TRUE(text.starts_with(c.messageStart)) << text;
        EXPECT_TRUE(text.ends_with(c.messageEnd)) << text;
        EXPECT_EQ(port.Messages().back().type, DialogType::Error);
        // Epsilon belongs to the project and not to the row, so it has to be made usable again
        // before the next case binds its own slot.
        project.inputs.epsilonText = "1E-7";
    }
}

TEST_F(InputQuantitiesTest, RawDataSourceHandsTheQuantityToTheRawDataWindow) {
    ASSERT_EQ(BindInputQuantity(project, kPocKmitSlot), QuantityBinding::Bound);
    const Histogram bound = Slot(kPocKmitSlot);
    // The binding above has already withdrawn this mark. Setting it again shows that the request
    // for raw data withdraws it too.
    project.SetCacheMark(CacheMark::ResistanceAd, true);

    Row(kPocKmitSlot).source = kRawDataSource;
    EXPECT_EQ(BindInputQuantity(project, kPocKmitSlot), QuantityBinding::RawDataRequested);
    EXPECT_FALSE(Row(kPocKmitSlot).parametersEnabled);
    EXPECT_FALSE(project.IsValid(CacheMark::PocKmit));
    // Asking for raw data generates nothing: the old histogram stays in the slot, but with its
    // mark off it no longer counts as valid.
    EXPECT_EQ(Slot(kPocKmitSlot), bound);
    ExpectResultsInvalidated();

    // Going back to the parametric source enables the parameter fields again and binds from the
    // texts still in the row.
    Row(kPocKmitSlot).source = kParametricSource;
    EXPECT_EQ(BindInputQuantity(project, kPocKmitSlot), QuantityBinding::Bound);
    EXPECT_TRUE(Row(kPocKmitSlot).parametersEnabled);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(InputQuantitiesTest, BindingOneQuantityKeepsTheOthersValid) {
    ASSERT_EQ(BindInputQuantity(project, kMezKluSlot), QuantityBinding::Bound);
    // The fixture had marked all the slots valid. The binding withdraws the marks of the results
    // and sets its own slot's mark again, while the other four inputs must not lose theirs.
    for (int slot : kSlots) EXPECT_TRUE(project.IsValid(InputSlotMark(slot))) << slot;
}

}  // namespace
}  // namespace ferrolyt

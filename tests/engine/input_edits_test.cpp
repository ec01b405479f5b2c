// What a change of an input takes away from a finished run, the load type switch, the Pd line,
// the defaults, and setting inputs by their settings keys as the batch tool does.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputKeys.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

// Runs the functions that react to an input edit and checks what is left of a finished run: the
// cache marks, the display flags and the input texts. The marks fall into three groups that are
// lost in layers. A year edit drops the year marks alone, a material or section edit also drops
// the year-independent ones, and a grid edit or a load type change drops the input marks too. The
// fixture builds the finished state, a test makes one edit, either directly or through
// SetInputByKey, and then compares all that should have changed and all that should not. The
// remaining tests need no finished run and check texts, default values and key lookup on fresh
// objects.
constexpr CacheMark kInputMarks[] = {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat,
                                     CacheMark::PoNaTr, CacheMark::NejRoz};
// These results survive an edit of the years but not one of C, M or the section. OnYearsEdited
// also uses them as a precondition: with one of them invalid it does nothing.
constexpr CacheMark kYearIndependentMarks[] = {CacheMark::DeltaSigma, CacheMark::ResistanceAd,
                                               CacheMark::ResistanceAac};
constexpr CacheMark kYearMarks[] = {CacheMark::Nn, CacheMark::Sn, CacheMark::MarginU,
                                    CacheMark::MarginF};

// A project after a finished run: every histogram valid and every result shown.
class FinishedRunTest : public ::testing::Test {
  protected:
    // Tests also call this in mid-body to get a finished run back between two edits. It restores
    // the marks, the display and yearSelectorText only: other inputs, the language and the load
    // effect markers keep what the previous step left in them.
    void SetUp() override {
        for (CacheMark mark : kInputMarks) project.SetCacheMark(mark, true);
        for (CacheMark mark : kYearIndependentMarks) project.SetCacheMark(mark, true);
        for (CacheMark mark : kYearMarks) project.SetCacheMark(mark, true);
        RunDisplay display;
        display.resultsChartVisible = true;
        display.firstInspectionVisible = true;
        display.yearGroupVisible = true;
        display.resultsChartEnabled = true;
        display.spreadsheetEnabled = true;
        display.projectSaveEnabled = true;
        project.SetDisplay(display);
        // Any text other than "0" would do here. The edits that drop the input histograms reset
        // the selector to "0", and that reset can only be seen from a different starting value.
        project.inputs.yearSelectorText = "40";
    }

    // AllValid and NoneValid are not opposites. A group with one valid and one invalid mark fails
    // both, so a test that expects either one pins down every mark of the group.
    bool AllValid(std::span<const CacheMark> marks) const {
        for (CacheMark mark : marks) {
            if (!project.IsValid(mark)) return false;
        }
        return true;
    }
    bool NoneValid(std::span<const CacheMark> marks) const {
        for (CacheMark mark : marks) {
            if (project.IsValid(mark)) return false;
        }
        return true;
    }
    // True only when all six flags are off. Expecting false therefore means that at least one of
    // them is still on, not that all are.
    bool ResultsHidden() const {
        const RunDisplay& display = project.Display();
        return !display.resultsChartVisible && !display.firstInspectionVisible &&
               !display.yearGroupVisible && !display.resultsChartEnabled &&
               !display.spreadsheetEnabled && !display.projectSaveEnabled;
    }

    // Declared before project because members are constructed in declaration order and project is
    // built from the port.
    testing::ScriptedUserPort port;
    Project project{port};
};

TEST_F(FinishedRunTest, YearEditsKeepTheYearIndependentHistograms) {
    OnYearsEdited(project);
    EXPECT_TRUE(ResultsHidden());
    EXPECT_TRUE(NoneValid(kYearMarks));
    EXPECT_TRUE(AllValid(kYearIndependentMarks));
    EXPECT_TRUE(AllValid(kInputMarks));
}

TEST_F(FinishedRunTest, YearEditsWithoutYearIndependentResultsChangeNothing) {
    // One missing mark out of the three is enough to turn the year edit into a no-op, even though
    // the year marks and the display still say that results exist.
    project.SetCacheMark(CacheMark::ResistanceAd, false);
    const RunDisplay before = project.Display();
    OnYearsEdited(project);
    EXPECT_EQ(project.Display(), before);
    EXPECT_TRUE(AllValid(kYearMarks));
}

TEST_F(FinishedRunTest, MaterialAndSectionEditsInvalidateEveryDerivedResult) {
    for (const char* control : {"EdKonstC", "EdMocM", "EdRozpetiS", "EdVyskaH", "EdSirkaB"}) {
        // Without a fresh finished run in every pass, the first control would leave everything
        // invalid and the later ones would pass without doing anything.
        SetUp();
        EXPECT_TRUE(ReactToEdit(project, control));
        EXPECT_TRUE(ResultsHidden()) << control;
        EXPECT_TRUE(NoneValid(kYearIndependentMarks)) << control;
        EXPECT_TRUE(NoneValid(kYearMarks)) << control;
        EXPECT_TRUE(AllValid(kInputMarks)) << control;
    }
}

TEST_F(FinishedRunTest, GridEditsInvalidateTheInputHistogramsToo) {
    for (const char* control : {"EdEps", "EdPocetIntervalu"}) {
        SetUp();
        EXPECT_TRUE(ReactToEdit(project, control));
        EXPECT_TRUE(ResultsHidden()) << control;
        EXPECT_TRUE(NoneValid(kInputMarks)) << control;
        EXPECT_TRUE(NoneValid(kYearIndependentMarks)) << control;
        EXPECT_EQ(project.inputs.yearSelectorText, "0") << control;
    }
    // The return value says whether the control has a reaction here. An edit of a quantity row has
    // none and gives false. The invalidation of a single quantity is tested through SetInputByKey
    // instead.
    EXPECT_FALSE(ReactToEdit(project, "EdZatMi"));
}

TEST(FormedMarkersTest, EachHandlerClearsItsOwnMarker) {
    struct Case {
        const char* control;
        LoadEffectMarkers after;
    };
    // Each case starts with all three markers set, so a false in the second column is exactly what
    // the handler cleared: the year edits clear the second marker, EdKonstC the third and EdMocM
    // the first. EdSirkaB clears none, although the same edit does invalidate results.
    const Case cases[] = {
        {"EdRokT", {true, false, true}},   {"EdRokKrok", {true, false, true}},
        {"EdRokKon", {true, false, true}}, {"EdKonstC", {true, true, false}},
        {"EdMocM", {false, true, true}},   {"EdSirkaB", {true, true, true}},
    };
    for (const Case& c : cases) {
        LoadEffectMarkers markers{true, true, true};
        ClearFormedMarkers(c.control, markers);
        EXPECT_EQ(markers, c.after) << c.control;
    }
}

TEST_F(FinishedRunTest, DesignProbabilityEditRedrawsThePdLineAndHidesYearResults) {
    project.inputs.startYearText = "0";
    project.inputs.yearStepText = "10";
    project.inputs.endYearText = "40";
    project.inputs.designProbabilityText = "0.05";
    const auto line = OnDesignProbabilityEdited(project);
    // Has to be an assertion that ends the test, since the lines below dereference the optional.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->title,
              "Graf spolehlivosti pro výpočet doby časů prohlídek ( návrhová pravděpodobnost "
              "Pd = 0.05 )");
    const std::vector<DesignProbabilityPoint> expected = {
        {0, 0.05}, {10, 0.05}, {20, 0.05}, {30, 0.05}, {40, 0.05}};
    EXPECT_EQ(line->points, expected);
    // The edit hides the results as well as returning the line. This is why the second call below
    // finds nothing to draw into and returns no line.
    EXPECT_TRUE(ResultsHidden());
    EXPECT_TRUE(AllValid(kYearIndependentMarks));

    // No results to draw into: no line, and nothing else to hide.
    EXPECT_FALSE(OnDesignProbabilityEdited(project).has_value());
}

TEST(DesignProbabilityLineTest, StepsUntilAYearAtOrAfterTheEnd) {
    struct Case {
        const char* start;
        const char* step;
        const char* end;
        std::vector<int> years;
    };
    // The line starts at the start year and goes on until a year reaches or passes the end, and
    // that last year is included. From 0 in steps of 15 to 40 it gives 0, 15, 30 and then 45, as
    // 30 is still before the end. A start of 20 with an end of 10 stops at once with one point.
    // From 298 to 400 the line is cut at 300. An end that is not a number gives no points at all.
    const Case cases[] = {
        {"0", "15", "40", {0, 15, 30, 45}},
        {"5", "0", "40", {5}},  // a step of 0 gives the start year alone
        {"20", "1", "10", {20}},
        {"298", "1", "400", {298, 299, 300}},  // never past the last year
        {"0", "1", "x", {}},
    };
    for (const Case& c : cases) {
        // Only the texts are filled in, not the stored numbers, so the line has to be built from
        // what the fields show.
        Inputs inputs;
        inputs.startYearText = c.start;
        inputs.yearStepText = c.step;
        inputs.endYearText = c.end;
        // The title repeats the text as it was typed, "1E-2", while the points carry the parsed
        // value 0.01.
        inputs.designProbabilityText = "1E-2";
        Language english;
        english.czech = false;
        const DesignProbabilityLine line = MakeDesignProbabilityLine(english, inputs);
        std::vector<int> years;
        for (const DesignProbabilityPoint& point : line.points) {
            years.push_back(point.year);
            EXPECT_EQ(point.probability, 0.01);
        }
        EXPECT_EQ(years, c.years) << c.start << '/' << c.step << '/' << c.end;
        EXPECT_EQ(line.title,
                  "Probability chart of event F for inspections times calculation ( design value "
                  "of the limit probability pd = 1E-2 )");
    }
}

TEST_F(FinishedRunTest, LoadTypeChangeResetsTheLoadAndInvalidatesEverything) {
    struct Case {
        int loadType;
        const char* mean;
        const char* deviation;
        const char* czechCaption;
        const char* englishCaption;
    };
    // The deviation is a tenth of the mean in every row. The order of the rows matters, because
    // SetUp does not restore the load texts: pure bending leaves "1" and "0.1" behind, so the "6"
    // and "0.6" of three-point bending must really have been written.
    const Case cases[] = {
        {kTension, "50", "5", "Zatížení (Tah) N [ kN ]", "Loading (tensing) N [ kN ]"},
        {kPureBending, "1", "0.1", "Zatěžovací moment (Čistý ohyb) FMB [ kNm ]",
         "Loading moment in pure bending  M [ kNm ]"},
        {kThreePointBending, "6", "0.6", "Zatěžovací síla (Tříbodový ohyb) F3PB [ kN ]",
         "Loading force in three-point bending  F3PB [ kN ]"},
        {kFourPointBending, "6", "0.6", "Zatěžovací síla (Čtyřbodový ohyb) F4PB [ kN ]",
         "Loading force in four-point bending  F4PB [ kN ]"},
    };
    for (const Case& c : cases) {
        for (bool czech : {true, false}) {
            SetUp();
            // Set before the change, because ChangeLoadType composes the caption in the language
            // that is current at that moment.
            project.language.czech = czech;
            ChangeLoadType(project, c.loadType);
            const QuantityInputs& load = project.inputs.Quantity(kZatSlot);
            EXPECT_EQ(project.inputs.loadType, c.loadType);
            EXPECT_EQ(load.meanText, c.mean);
            EXPECT_EQ(load.deviationText, c.deviation);
            EXPECT_EQ(project.language.loadLabelCaption, czech ? c.czechCaption : c.englishCaption);
            EXPECT_TRUE(ResultsHidden());
            EXPECT_TRUE(NoneValid(kInputMarks));
            EXPECT_TRUE(NoneValid(kYearIndependentMarks));
            EXPECT_EQ(project.inputs.yearSelectorText, "0");
        }
    }
}

TEST_F(FinishedRunTest, LoadTypeOutsideTheListKeepsTheLoadRow) {
    const std::string caption = project.language.loadLabelCaption;
    // An index outside the list is still stored as the load type and still invalidates the
    // histograms. Only the mean and the caption, for which the list has no entry, stay as they
    // were.
    ChangeLoadType(project, 7);
    EXPECT_EQ(project.inputs.loadType, 7);
    EXPECT_EQ(project.language.loadLabelCaption, caption);
    EXPECT_EQ(project.inputs.Quantity(kZatSlot).meanText, "6");
    EXPECT_TRUE(NoneValid(kInputMarks));
}

TEST(ResultsHeadingTest, NamesLoadTypeYearsAndIntervals) {
    Inputs inputs;
    inputs.endYearText = "40";
    inputs.intervalCountText = "32";
    // The three numbers are start year, step and end year. The test sets only the end year, so the
    // 0 and the 1 come from the defaults of Inputs.
    EXPECT_EQ(ComposeResultsHeading("Výsledky", "Tah", inputs),
              "Výsledky : Tah  ( 0 / 1 / 40 )  INT=32");
}

// The stored values of a set of inputs agree with their texts: checking every field again
// leaves every value as it was.
void ExpectValuesMatchTexts(const Inputs& inputs) {
    // CheckControl writes the parsed values into the inputs it is given. Working on a copy leaves
    // the caller's set untouched and gives two sets to compare.
    Inputs checked = inputs;
    for (std::string_view control : kInputFocusChain) {
        const auto result = CheckControl(control, Language{}, checked);
        // A control for which CheckControl gives no result is passed over. Where there is a
        // result, the default text must also be one that the field accepts.
        if (result) {
            EXPECT_TRUE(result->passed) << control;
        }
    }
    // A default whose text and number were changed apart shows up here. With the text "80" and a
    // stored end year of 40, the check would put 80 into the copy and the two sets would differ.
    EXPECT_EQ(checked.materialConstant, inputs.materialConstant);
    EXPECT_EQ(checked.exponent, inputs.exponent);
    EXPECT_EQ(checked.designProbability, inputs.designProbability);
    EXPECT_EQ(checked.width, inputs.width);
    EXPECT_EQ(checked.height, inputs.height);
    EXPECT_EQ(checked.span, inputs.span);
    EXPECT_EQ(checked.startYear, inputs.startYear);
    EXPECT_EQ(checked.yearStep, inputs.yearStep);
    EXPECT_EQ(checked.endYear, inputs.endYear);
    EXPECT_EQ(checked.acceptedStartYearText, inputs.acceptedStartYearText);
    EXPECT_EQ(checked.acceptedYearStepText, inputs.acceptedYearStepText);
    EXPECT_EQ(checked.acceptedEndYearText, inputs.acceptedEndYearText);
}

TEST(DefaultInputsTest, FirstStartAndDefaultCommand) {
    const Inputs first = FirstStartInputs();
    EXPECT_EQ(first.loadType, kThreePointBending);
    EXPECT_EQ(first.intervalCountText, "64");
    EXPECT_EQ(first.epsilonText, "1E-8");
    EXPECT_EQ(first.endYearText, "80");
    EXPECT_EQ(first.Quantity(kZatSlot).deviationText, "0.6");
    EXPECT_EQ(first.Quantity(kNejRozSlot).deviationText, "0.2");
    EXPECT_EQ(first.Quantity(kMezKluSlot).intervalCountText, "32");
    EXPECT_FALSE(first.ControlPrintOn());
    EXPECT_TRUE(first.LaterInspectionsFromLowerBound());
    ExpectValuesMatchTexts(first);

    // The default command has its own set of values, not those of the first start: kMezKluSlot has
    // 32 intervals on the first start but 64 here. A change to one set does not carry over to the
    // other.
    const Inputs defaults = DefaultCommandInputs();
    ExpectValuesMatchTexts(defaults);
    for (const QuantityInputs& quantity : defaults.quantities) {
        EXPECT_EQ(quantity.intervalCountText, "64");
        EXPECT_EQ(quantity.source, kParametricSource);
        EXPECT_TRUE(quantity.parametersEnabled);
    }
    EXPECT_EQ(defaults.Quantity(kMezKluSlot).type, 1);
    EXPECT_EQ(defaults.Quantity(kPoNaTrSlot).meanText, "0.2");
    EXPECT_EQ(defaults.Quantity(kPoNaTrSlot).deviationText, "0.05");
    EXPECT_EQ(defaults.designProbabilityText, "2.277E-2");
}

TEST_F(FinishedRunTest, DefaultCommandReplacesTheInputsButKeepsTheProjectText) {
    // These fields are moved away from their defaults first, so that the comparison below proves
    // the command resets them. The project text is the one input that must survive.
    project.inputs.projectText = "Most přes Vltavu";
    project.inputs.endYearText = "40";
    project.inputs.Quantity(kMezKluSlot).source = kRawDataSource;
    project.inputs.Quantity(kMezKluSlot).parametersEnabled = false;
    project.inputs.controlPrint = {true, false};
    project.language.czech = false;
    ApplyDefaultCommandInputs(project);

    // Comparing the whole set also covers yearSelectorText, which SetUp had changed to "40".
    Inputs expected = DefaultCommandInputs();
    expected.projectText = "Most přes Vltavu";
    EXPECT_EQ(project.inputs, expected);
    EXPECT_EQ(project.language.loadLabelCaption,
              "Loading force in three-point bending  F3PB [ kN ]");
    EXPECT_TRUE(ResultsHidden());
    EXPECT_TRUE(NoneValid(kInputMarks));
}

using Status = KeyedInputResult::Status;

TEST_F(FinishedRunTest, SetByKeyAppliesCheckedValues) {
    // An applied key leaves the field as if it had been edited and checked: the text, the parsed
    // number and the accepted text all change together, and the reaction to a year edit follows.
    EXPECT_EQ(SetInputByKey(project, "EdRokKon", "40").status, Status::Applied);
    EXPECT_EQ(project.inputs.endYearText, "40");
    EXPECT_EQ(project.inputs.endYear, 40);
    EXPECT_EQ(project.inputs.acceptedEndYearText, "40");
    EXPECT_TRUE(ResultsHidden());
    EXPECT_TRUE(AllValid(kYearIndependentMarks));

    // Keys are compared without regard to case.
    EXPECT_EQ(SetInputByKey(project, "ednavpravd", "0.5").status, Status::Applied);
    EXPECT_EQ(project.inputs.designProbability, 0.5);
}

TEST_F(FinishedRunTest, ASpreadOfCOrBTakesTheResultsAwayButNoHistogram) {
    // The classic computation takes C at its mean and B = 1: no histogram holds the spreads.
    project.loadEffects = {true, true, true};
    EXPECT_EQ(SetInputByKey(project, "EdKonstCCoV", "0.35", &project.loadEffects).status,
              Status::Applied);
    EXPECT_EQ(project.inputs.materialConstantCoV, 0.35);
    // Display flags and cache marks are separate state. Here the results disappear from view while
    // every mark stays valid, so hidden results do not imply invalid histograms.
    EXPECT_TRUE(ResultsHidden());
    EXPECT_TRUE(AllValid(kInputMarks));
    EXPECT_TRUE(AllValid(kYearIndependentMarks));
    EXPECT_TRUE(AllValid(kYearMarks));
    // The markers were passed in and could have been cleared. A spread has no marker of its own,
    // so all three stay set.
    EXPECT_EQ(project.loadEffects, (LoadEffectMarkers{true, true, true}));
    EXPECT_EQ(SetInputByKey(project, "edmodelbcov", "0.1").status, Status::Applied);
    EXPECT_EQ(project.inputs.modelFactorCoVText, "0.1");
    EXPECT_EQ(project.inputs.modelFactorCoV, 0.1);
    EXPECT_TRUE(AllValid(kYearMarks));
}

TEST_F(FinishedRunTest, SetByKeyRefusesWhatTheFieldRefusesAndChangesNothing) {
    project.language.czech = false;
    // Taken once, after the language is set. The cases run one after another without SetUp, so a
    // single refused value that leaked into the inputs would show in the final comparison.
    const Inputs before = project.inputs;
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    };
    // The cases sit at or just past the limits: 301 is one year too many, and a coefficient of
    // variation may be 0 but not 2. The interval count takes plain integers only, so "1E2" is
    // refused although the keyboard filter lets an E through. "0,6" is refused because only the
    // keyboard filter turns a comma into a point, and a value set by key does not pass through it.
    // A list index must lie within the range that the message names.
    const Case cases[] = {
        {"EdRokKon", "301", "Number entry is not correct (Year<1 or Year>300"},
        {"EdRokKon", "", "Number entry is not correct (Year<1 or Year>300"},
        {"EdKonstC", "0", "Constant of material  C  was not specified! (C="},
        {"EdKonstCCoV", "2",
         "The coefficient of variation of the material constant C must be a number from 0 to "
         "less than 2 (CoV C=2)"},
        {"EdModelBCoV", "-0.1",
         "The coefficient of variation of the model factor B must be a number from 0 to less "
         "than 2 (CoV B=-0.1)"},
        {"EdPocetIntervalu", "1E2", "'1E2' is not a valid integer value"},
        {"EdZatSigma", "0,6", "Number entry is not correct (Sigma=0,6)"},
        {"CBTypNamahani", "4", "'4' is not a valid item index of CBTypNamahani (0 .. 3)"},
        {"CBZatZad", "2", "'2' is not a valid item index of CBZatZad (0 .. 1)"},
        {"CBTypPoNaTr", "-1", "'-1' is not a valid item index of CBTypPoNaTr (0 .. 3)"},
        {"Kont.Tisk Ano", "yes", "'yes' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        const KeyedInputResult result = SetInputByKey(project, c.key, c.value);
        EXPECT_EQ(result.status, Status::Refused) << c.key << '=' << c.value;
        EXPECT_EQ(result.message, c.message) << c.key << '=' << c.value;
    }
    EXPECT_EQ(project.inputs, before);
    EXPECT_FALSE(ResultsHidden());
    EXPECT_TRUE(AllValid(kInputMarks));
    EXPECT_TRUE(AllValid(kYearMarks));
    EXPECT_TRUE(port.Messages().empty());  // the caller prints the message
}

TEST_F(FinishedRunTest, SetByKeyMarksAChangedQuantityForBindingAgain) {
    EXPECT_EQ(SetInputByKey(project, "EdPoNaTrMi", "0.3").status, Status::Applied);
    EXPECT_EQ(project.inputs.Quantity(kPoNaTrSlot).meanText, "0.3");
    // Only the mark of the edited quantity falls, so the other input histograms can be used again.
    // What was derived from all of them has to go.
    EXPECT_FALSE(project.IsValid(CacheMark::PoNaTr));
    EXPECT_TRUE(project.IsValid(CacheMark::MezKlu));
    EXPECT_TRUE(NoneValid(kYearIndependentMarks));

    // Brings back the marks so that the next key is judged alone. The inputs keep the edits made
    // so far.
    SetUp();
    EXPECT_EQ(SetInputByKey(project, "CBZatZad", "1").status, Status::Applied);
    EXPECT_EQ(project.inputs.Quantity(kZatSlot).source, kRawDataSource);
    // With raw data as its source the quantity no longer takes its parameters from the row, so the
    // switch has to turn them off as well.
    EXPECT_FALSE(project.inputs.Quantity(kZatSlot).parametersEnabled);
    EXPECT_FALSE(project.IsValid(CacheMark::Zat));
    EXPECT_TRUE(project.IsValid(CacheMark::PocKmit));

    SetUp();
    EXPECT_EQ(SetInputByKey(project, "CBTypMezKlu", "2").status, Status::Applied);
    EXPECT_EQ(project.inputs.Quantity(kMezKluSlot).type, 2);
    EXPECT_FALSE(project.IsValid(CacheMark::MezKlu));

    SetUp();
    EXPECT_EQ(SetInputByKey(project, "CBTypNamahani", "1").status, Status::Applied);
    EXPECT_EQ(project.inputs.Quantity(kZatSlot).meanText, "1");
    EXPECT_EQ(project.inputs.Quantity(kZatSlot).deviationText, "0.1");
    // Item 1 brings the load values of pure bending. Unlike an edit of one quantity, a change of
    // the load type invalidates all input histograms, not just the one of the load.
    EXPECT_TRUE(NoneValid(kInputMarks));
}

TEST_F(FinishedRunTest, SetByKeyWithTheSameTextLosesNothing) {
    project.inputs.endYear = 0;  // a text read from the settings and never checked
    // "80" is the text the project starts with. Whether anything is lost depends on the text
    // having changed, not the number: the stored year goes from 0 to 80, yet the results stay.
    EXPECT_EQ(SetInputByKey(project, "EdRokKon", "80").status, Status::Applied);
    EXPECT_EQ(project.inputs.endYear, 80);
    EXPECT_FALSE(ResultsHidden());
    EXPECT_TRUE(AllValid(kYearMarks));
}

TEST_F(FinishedRunTest, SetByKeyClearsTheFormedMarkersWhenGiven) {
    // The markers are an optional argument, which the other calls mostly leave out. The caller's
    // own set is changed, here a local one rather than that of the project.
    LoadEffectMarkers markers{true, true, true};
    EXPECT_EQ(SetInputByKey(project, "EdMocM", "2", &markers).status, Status::Applied);
    EXPECT_EQ(markers, (LoadEffectMarkers{false, true, true}));
}

TEST(SetByKeyTest, MenuPairsActAsAClickOnAnItem) {
    testing::ScriptedUserPort port;
    Project project(port);
    struct Case {
        const char* key;
        const char* value;
        MenuRadioPair controlPrint;
        MenuRadioPair bound;
    };
    // The cases share one project and each starts from the state the previous one left, so their
    // order matters. Exactly one item of a pair is on: setting "Kont.Tisk Ne" to 0 switches its
    // partner on and gives {true, false}. A key touches its own pair only, which is why the last
    // three rows keep the {false, true} that the fourth row left in the control print.
    const Case cases[] = {
        {"Kont.Tisk Ano", "1", {true, false}, {true, false}},
        {"Kont.Tisk Ne", "1", {false, true}, {true, false}},
        {"Kont.Tisk Ne", "0", {true, false}, {true, false}},
        {"Kont.Tisk Ano", "0", {false, true}, {true, false}},
        {"Horni Mez", "1", {false, true}, {false, true}},
        {"dolni mez", "1", {false, true}, {true, false}},
        {"Dolni mez", "0", {false, true}, {false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetInputByKey(project, c.key, c.value).status, Status::Applied) << c.key;
        EXPECT_EQ(project.inputs.controlPrint, c.controlPrint) << c.key << '=' << c.value;
        EXPECT_EQ(project.inputs.laterInspectionBound, c.bound) << c.key << '=' << c.value;
    }
}

TEST(SetByKeyTest, EveryListedKeyIsKnownAndNothingElse) {
    testing::ScriptedUserPort port;
    Project project(port);
    for (std::string_view key : InputKeys()) {
        // Whether "1" suits the field does not matter here. Applied and refused both prove that
        // the key was recognised.
        EXPECT_NE(SetInputByKey(project, key, "1").status, Status::UnknownKey) << key;
    }
    // The whole key has to match: EdRokKon is known, but not with a prefix in front of it. The
    // project text and the compute button cannot be set by key either, and an empty key is unknown
    // rather than an error of its own.
    for (const char* key : {"EdProjekt", "Ferrolyt-Form1EdRokKon", "jazyk cesky", "BPocitej", ""}) {
        EXPECT_EQ(SetInputByKey(project, key, "1").status, Status::UnknownKey) << key;
    }
}

}  // namespace
}  // namespace ferrolyt

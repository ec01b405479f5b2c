// The checks made when the person leaves an input field: which texts pass, the exact message of
// a refusal in both languages, whether the focus is held, and what a pass stores.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/inputs/InputChecks.h"
#include "model/Project.h"
#include "testing/Languages.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::Czech;
using testing::English;

// One field check: the text typed, and the expected message in Czech and English ("" = passes).
struct CheckCase {
    // The control name does double duty: TextOf uses it to find the text to overwrite, and
    // CheckControl uses it to choose the check. A name new to the table therefore needs a branch
    // in TextOf as well.
    const char* control;
    const char* text;
    const char* czech;
    const char* english;
    // Compared only when the check refuses, so its value means nothing in a passing row. The rows
    // that set it to false are the two for a missing C; a malformed C such as "2.2x" still holds
    // the focus.
    bool focusBack = true;
};

// Returns a reference into the given inputs, so assigning to the result types the text into the
// very field that CheckControl reads afterwards. The names are compared by content and must match
// exactly.
std::string& TextOf(Inputs& inputs, std::string_view control) {
    if (control == "EdKonstC") return inputs.materialConstantText;
    if (control == "EdMocM") return inputs.exponentText;
    if (control == "EdKonstCCoV") return inputs.materialConstantCoVText;
    if (control == "EdModelBCoV") return inputs.modelFactorCoVText;
    if (control == "EdRozpetiS") return inputs.spanText;
    if (control == "EdVyskaH") return inputs.heightText;
    if (control == "EdSirkaB") return inputs.widthText;
    if (control == "EdNavPravd") return inputs.designProbabilityText;
    if (control == "EdEps") return inputs.epsilonText;
    if (control == "EdPocetIntervalu") return inputs.intervalCountText;
    if (control == "EdRokT") return inputs.startYearText;
    if (control == "EdRokKrok") return inputs.yearStepText;
    if (control == "EdRokKon") return inputs.endYearText;
    // The quantity rows keep their texts in one record per slot. One mean, one deviation and one
    // interval count, each from a different slot, stand for the three kinds of edit.
    if (control == "EdZatMi") return inputs.Quantity(kZatSlot).meanText;
    if (control == "EdPoNaTrSigma") return inputs.Quantity(kPoNaTrSlot).deviationText;
    if (control == "EdMezKluN") return inputs.Quantity(kMezKluSlot).intervalCountText;
    // ADD_FAILURE records the failure without leaving the function, so a reference still has to be
    // returned. The project text serves because no control in the list above maps to it.
    ADD_FAILURE() << "no text for " << control;
    return inputs.projectText;
}

TEST(InputFieldCheckTest, MessagesOfEveryFieldInBothLanguages) {
    // Each row runs on its own new Inputs, so rows may be added or reordered freely, and fields
    // other than the typed one keep their initial values. This matters for EdRokKon with "-1": it
    // lies below the initial start year 0 as well as below the range, and the expected text shows
    // that the range refusal comes before the one about the order of the years.
    const CheckCase cases[] = {
        {"EdKonstC", "2.2E-13", "", ""},
        {"EdKonstC", "2.2x", "Chybný zápis čísla (C=2.2x)", "Number entry is not correct (C=2.2x)"},
        // A missing C only reminds: the focus moves on.
        {"EdKonstC", "0", "Nebyla zadána materiálová konstanta C (nebo C=0) !",
         "Constant of material  C  was not specified! (C=", false},
        {"EdKonstC", "", "Nebyla zadána materiálová konstanta C (nebo C=0) !",
         "Constant of material  C  was not specified! (C=", false},
        {"EdMocM", "3", "", ""},
        {"EdMocM", "0", "Mocnitel m (0) < 0", "Exponent m (0) < 0"},
        {"EdMocM", "-2", "Mocnitel m (-2) < 0", "Exponent m (-2) < 0"},
        {"EdMocM", "", "Mocnitel m () < 0", "Exponent m () < 0"},
        {"EdMocM", "3,5", "Chybný zápis čísla (m=3,5)", "Number entry is not correct (m=3,5)"},
        // A coefficient of variation from 0 (exact) to below 2; NaN and infinity are no numbers.
        {"EdKonstCCoV", "0", "", ""},
        {"EdKonstCCoV", "1.999", "", ""},
        {"EdKonstCCoV", "2",
         "Variační koeficient materiálové konstanty C musí být číslo od 0 do 2, bez 2 (CoV C=2)",
         "The coefficient of variation of the material constant C must be a number from 0 to "
         "less than 2 (CoV C=2)"},
        {"EdKonstCCoV", "-1E-9",
         "Variační koeficient materiálové konstanty C musí být číslo od 0 do 2, bez 2 (CoV "
         "C=-1E-9)",
         "The coefficient of variation of the material constant C must be a number from 0 to "
         "less than 2 (CoV C=-1E-9)"},
        {"EdModelBCoV", "0.1", "", ""},
        {"EdModelBCoV", "",
         "Variační koeficient modelového součinitele B musí být číslo od 0 do 2, bez 2 (CoV B=)",
         "The coefficient of variation of the model factor B must be a number from 0 to less "
         "than 2 (CoV B=)"},
        {"EdModelBCoV", "1E999",
         "Variační koeficient modelového součinitele B musí být číslo od 0 do 2, bez 2 (CoV "
         "B=1E999)",
         "The coefficient of variation of the model factor B must be a number from 0 to less "
         "than 2 (CoV B=1E999)"},
        {"EdModelBCoV", "NaN",
         "Variační koeficient modelového součinitele B musí být číslo od 0 do 2, bez 2 (CoV "
         "B=NaN)",
         "The coefficient of variation of the model factor B must be a number from 0 to less "
         "than 2 (CoV B=NaN)"},
        {"EdRozpetiS", "0", "", ""},
        {"EdRozpetiS", "-1", "Chybný zápis čísla (l=-1)", "Number entry is not correct (s=-1)"},
        {"EdVyskaH", "abc", "Chybný zápis čísla (h=abc)", "Number entry is not correct (h=abc)"},
        {"EdSirkaB", "-0.5", "Chybný zápis čísla (b=-0.5)", "Number entry is not correct (w=-0.5)"},
        {"EdNavPravd", "1", "", ""},
        {"EdNavPravd", "0", "", ""},
        {"EdNavPravd", "1.0001", "Chybný zápis čísla (Pd=1.0001)",
         "Number entry is not correct (Pd=1.0001)"},
        {"EdNavPravd", "-0.1", "Chybný zápis čísla (Pd=-0.1)",
         "Number entry is not correct (Pd=-0.1)"},
        {"EdEps", "1E-8", "", ""},
        // No density falls below an epsilon of zero or less, nor in practice below a subnormal
        // one: the range walks would run to their cap.
        {"EdEps", "-1E-8", "Chybný zápis čísla (Eps=-1E-8)",
         "Number entry is not correct (Eps=-1E-8)"},
        {"EdEps", "0", "Chybný zápis čísla (Eps=0)", "Number entry is not correct (Eps=0)"},
        {"EdEps", "1E-310", "Chybný zápis čísla (Eps=1E-310)",
         "Number entry is not correct (Eps=1E-310)"},
        {"EdEps", "1E-", "Chybný zápis čísla (Eps=1E-)", "Number entry is not correct (Eps=1E-)"},
        {"EdPocetIntervalu", "3", "", ""},
        {"EdPocetIntervalu", "256", "", ""},
        // The Czech text ends in "..", directly followed by the bound.
        {"EdPocetIntervalu", "2", "Počet intervalů není v rozsahu 3 ..256 :",
         "Number of intervals is not in range 3 .. 256 :"},
        {"EdPocetIntervalu", "257", "Počet intervalů není v rozsahu 3 ..256 :",
         "Number of intervals is not in range 3 .. 256 :"},
        {"EdPocetIntervalu", "1E2", "'1E2' is not a valid integer value",
         "'1E2' is not a valid integer value"},
        {"EdRokT", "300", "", ""},
        {"EdRokT", "301", "Chybný zápis čísla nebo rok<0 nebo rok>300",
         "Number entry is not correct (Year<1 or Year>300"},
        {"EdRokT", "x", "Chybný zápis čísla nebo rok<0 nebo rok>300",
         "Number entry is not correct (Year<1 or Year>300"},
        {"EdRokKrok", "0", "", ""},
        {"EdRokKrok", "300", "", ""},
        // A step past the last year reaches no second year, and would overflow the year sums.
        {"EdRokKrok", "2147483647", "Chybný zápis čísla (krok=2147483647)",
         "Number entry is not correct (Step=2147483647)"},
        {"EdRokKrok", "1E1", "Chybný zápis čísla (krok=1E1)",
         "Number entry is not correct (Step=1E1)"},
        {"EdRokKon", "-1", "Chybný zápis čísla nebo rok<0 nebo rok>300",
         "Number entry is not correct (Year<1 or Year>300"},
        {"EdZatMi", "6", "", ""},
        // Mi and Sigma share one message, the one that names Sigma.
        {"EdZatMi", "0,6", "Chybný zápis čísla (Sigma=0,6)",
         "Number entry is not correct (Sigma=0,6)"},
        {"EdPoNaTrSigma", "", "Chybný zápis čísla (Sigma=)",
         "Number entry is not correct (Sigma=)"},
        {"EdMezKluN", "2", "Chybný zápis čísla (N=2)", "Number entry is not correct (N=2)"},
        {"EdMezKluN", "", "'' is not a valid integer value", "'' is not a valid integer value"},
    };
    // The whole table runs once per language, so a message that is right in one language and wrong
    // in the other still fails, with the control and the typed text in the output.
    for (const Language& language : {Czech(), English()}) {
        for (const CheckCase& c : cases) {
            Inputs inputs;
            TextOf(inputs, c.control) = c.text;
            // The copy is taken after the text is typed. Equality after a refusal then means that
            // the check changed nothing and that the refused text is still in the field.
            const Inputs before = inputs;
            const auto result = CheckControl(c.control, language, inputs);
            // CheckControl returns an empty optional for a control that has no check. The
            // assertion has to end the test here, because the lines below dereference the result.
            ASSERT_TRUE(result.has_value()) << c.control;
            // An empty message stands for a pass, so a row must leave both languages empty or fill
            // both. With only one filled, the same text would be expected to pass in one language
            // and fail in the other.
            const std::string expected = language.czech ? c.czech : c.english;
            const std::string where = std::string(c.control) + " = \"" + c.text + '"';
            EXPECT_EQ(result->message, expected) << where;
            // Ties the flag to the message: a refusal must bring a text and a pass must bring
            // none.
            EXPECT_EQ(result->passed, expected.empty()) << where;
            if (!result->passed) {
                EXPECT_EQ(result->focusBack, c.focusBack) << where;
                // A refusal changes nothing, not even another field.
                EXPECT_EQ(inputs, before) << where;
            }
        }
    }
}

// The end year is checked against the start year as typed, with the last accepted start year as
// the substitute when that text is no number. 20 and 10 both lie within 0 to 300, so it is only
// their order that causes the refusal.
TEST(InputFieldCheckTest, EndYearBeforeStartNamesBoth) {
    Inputs inputs;
    inputs.startYearText = "20";
    inputs.endYearText = "10";
    EXPECT_EQ(CheckEndYear(Czech(), inputs).message, "kon < zac  ! ! !   (zac=20,kon=10)");
    EXPECT_EQ(CheckEndYear(English(), inputs).message, "end < start ! ! !   (start=20,end=10)");
    EXPECT_TRUE(CheckEndYear(English(), inputs).focusBack);

    // The start edit shows no year: its last accepted value stands in.
    inputs.startYearText = "abc";
    // The message must now name 15 rather than "abc", and the end year 10 is still too early
    // against it.
    inputs.startYear = 15;
    EXPECT_EQ(CheckEndYear(English(), inputs).message, "end < start ! ! !   (start=15,end=10)");
    // Equal years are allowed: 15 is not below 15, so the check passes and stores the end year.
    inputs.endYearText = "15";
    EXPECT_TRUE(CheckEndYear(English(), inputs).passed);
    EXPECT_EQ(inputs.endYear, 15);
}

// Fills in every text first and then runs the checks by control name, as leaving each field would.
// C, the design probability and the start year differ from what a new Inputs holds (2.2e-13,
// 0.02277 and 0), so a check that passes without storing is noticed.
TEST(InputFieldCheckTest, PassedChecksStoreTheirValues) {
    Inputs inputs;
    inputs.materialConstantText = "3.5E-12";
    inputs.exponentText = "2.5";
    inputs.spanText = "500.5";
    inputs.heightText = "120";
    inputs.widthText = "12";
    inputs.designProbabilityText = "1E-3";
    inputs.startYearText = "5";
    inputs.yearStepText = "2";
    inputs.endYearText = "45";
    inputs.intervalCountText = "48";
    inputs.materialConstantCoVText = "0.35";
    inputs.modelFactorCoVText = "1E-1";
    for (const char* control :
         {"EdKonstC", "EdKonstCCoV", "EdModelBCoV", "EdMocM", "EdRozpetiS", "EdVyskaH", "EdSirkaB",
          "EdNavPravd", "EdRokT", "EdRokKrok", "EdRokKon", "EdPocetIntervalu"}) {
        // The optional is dereferenced without a test, so this list may hold only names for which
        // CheckControl has a check.
        EXPECT_TRUE(CheckControl(control, Czech(), inputs)->passed) << control;
    }
    // Exact comparison is intended: the text must convert to the same double as the literal. For
    // the model factor, "1E-1" has to give exactly the double written as 0.1.
    EXPECT_EQ(inputs.materialConstant, 3.5e-12);
    EXPECT_EQ(inputs.materialConstantCoV, 0.35);
    EXPECT_EQ(inputs.modelFactorCoV, 0.1);
    EXPECT_EQ(inputs.exponent, 2.5);
    EXPECT_EQ(inputs.span, 500.5);
    EXPECT_EQ(inputs.height, 120.0);
    EXPECT_EQ(inputs.width, 12.0);
    EXPECT_EQ(inputs.designProbability, 1e-3);
    EXPECT_EQ(inputs.startYear, 5);
    EXPECT_EQ(inputs.yearStep, 2);
    EXPECT_EQ(inputs.endYear, 45);
    // The accepted year texts are what the run restores; the start year goes to the selector.
    EXPECT_EQ(inputs.acceptedStartYearText, "5");
    EXPECT_EQ(inputs.acceptedYearStepText, "2");
    EXPECT_EQ(inputs.acceptedEndYearText, "45");
    EXPECT_EQ(inputs.yearSelectorText, "5");
    // The common interval count is passed on to every quantity. Accepting EdPocetIntervalu thus
    // replaces the count text in each quantity row, including one entered there separately.
    for (const QuantityInputs& quantity : inputs.quantities) {
        EXPECT_EQ(quantity.intervalCountText, "48");
    }
}

// The counterpart of the test above: after a refusal the stored value, the accepted text and the
// year selector all stay behind the text in the edit. The checks' results are ignored because only
// the stored state matters here.
TEST(InputFieldCheckTest, FailedChecksKeepTheLastAcceptedValues) {
    Inputs inputs;
    inputs.materialConstantText = "0";  // refused, although the focus moves on
    inputs.startYearText = "301";
    inputs.designProbabilityText = "2";
    // The stored 0.3 and the typed -0.3 differ only in sign, so storing the refused value, or its
    // magnitude in place of a refusal, could not be told apart by size alone; the sign check below
    // covers the first case.
    inputs.materialConstantCoV = 0.3;
    inputs.materialConstantCoVText = "-0.3";
    CheckMaterialConstantCoV(Czech(), inputs);
    CheckMaterialConstant(Czech(), inputs);
    CheckStartYear(Czech(), inputs);
    CheckDesignProbability(Czech(), inputs);
    // Apart from the coefficient of variation set above, the expected values are those a new
    // Inputs starts with.
    EXPECT_EQ(inputs.materialConstant, 2.2e-13);
    EXPECT_EQ(inputs.startYear, 0);
    EXPECT_EQ(inputs.acceptedStartYearText, "0");
    EXPECT_EQ(inputs.yearSelectorText, "0");
    EXPECT_EQ(inputs.designProbability, 0.02277);
    EXPECT_EQ(inputs.materialConstantCoV, 0.3);
}

TEST(InputFieldCheckTest, QuantityFieldsAskForTheirRowToBeBoundAgain) {
    Inputs inputs;
    // An empty or malformed deviation is refused, and a slot is expected only from a check that
    // passes, so the field is given a number first.
    inputs.Quantity(kNejRozSlot).deviationText = "0.3";
    EXPECT_EQ(CheckControl("EdNejRozSigma", Czech(), inputs)->rebindSlot, kNejRozSlot);
    EXPECT_EQ(CheckControl("EdPocKmitMi", Czech(), inputs)->rebindSlot, kPocKmitSlot);
    EXPECT_EQ(CheckControl("EdZatN", Czech(), inputs)->rebindSlot, kZatSlot);
    // 300 is above the limit of 256 intervals. The refused count must not name a slot, or the row
    // would be bound again on a value that was not accepted.
    inputs.Quantity(kZatSlot).intervalCountText = "300";
    EXPECT_EQ(CheckControl("EdZatN", Czech(), inputs)->rebindSlot, std::nullopt);
    // A check can also pass without naming a slot: the start year belongs to no quantity row.
    EXPECT_EQ(CheckControl("EdRokT", Czech(), inputs)->rebindSlot, std::nullopt);
    // Combos and the project text are not checked on leaving them.
    EXPECT_EQ(CheckControl("CBTypZat", Czech(), inputs), std::nullopt);
    // Here the whole result is empty, meaning that no check exists, which differs from a result
    // whose rebindSlot is empty.
    EXPECT_EQ(CheckControl("EdProjekt", Czech(), inputs), std::nullopt);
}

TEST(InputFieldCheckTest, LeavingAFieldShowsOneErrorBoxOnlyWhenItFails) {
    testing::ScriptedUserPort port;
    // The language is left as a new Project has it, which is why the texts expected below are
    // Czech. The project works through the port, so the port is declared first and outlives it.
    Project project(port);
    project.inputs.startYearText = "301";
    const FieldCheckResult failed = LeaveField(project, "EdRokT");
    EXPECT_TRUE(failed.focusBack);
    // Must stop the test on a wrong count, because the first message is indexed next.
    ASSERT_EQ(port.Messages().size(), 1u);
    const DialogMessage& box = port.Messages()[0];
    EXPECT_EQ(box.title, "C h y b a");
    EXPECT_EQ(box.text, "Chybný zápis čísla nebo rok<0 nebo rok>300");
    EXPECT_EQ(box.type, DialogType::Error);
    EXPECT_EQ(box.buttons, DialogButtons::OK);

    // 300 is the last year accepted. The pass also copies the text to the year selector, so
    // LeaveField stores values just as the direct checks do.
    project.inputs.startYearText = "300";
    EXPECT_TRUE(LeaveField(project, "EdRokT").passed);
    EXPECT_EQ(project.inputs.yearSelectorText, "300");
    // LeaveField returns a plain result, not an optional, so a control without a check is reported
    // as passed.
    EXPECT_TRUE(LeaveField(project, "CBTypNamahani").passed);
    // Still the one box from the refusal: neither of the two passes added another.
    EXPECT_EQ(port.Messages().size(), 1u);
}

}  // namespace
}  // namespace ferrolyt

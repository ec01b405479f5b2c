// The catalogue's table: names in both languages, parameter names, and the parameter conditions
// with the messages that name what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distributions/DistributionCatalogue.h"
#include "testing/Languages.h"

namespace ferrolyt {
namespace {

using testing::Czech;
using testing::English;

// One expected catalogue row. A name that reads the same in both languages is still written twice,
// because the test compares each language separately.
struct NameCase {
    const char* czech;
    const char* english;
    // Both the count and the order matter: Rayleigh lists one name, Beta_obecné four. The views
    // point at string literals, so they stay valid for the whole run.
    std::vector<std::string_view> parameters;
};

// In list order: the index of each row is the type's index.
const NameCase kNames[kDistributionTypeCount] = {
    {"Normální", "Normal", {"Mi", "Sigma"}},
    {"LogNormal_2P", "LogNormal_2P", {"Mi", "Sigma"}},
    {"Gumbelovo_I", "Gumbelovo_I", {"Mi", "Sigma"}},
    {"Gumbelovo_II", "Gumbelovo_II", {"Mi", "Sigma"}},
    {"Raised-cosine", "Raised-cosine", {"Mi", "s"}},
    {"Cauchy", "Cauchy", {"Xo", "Gama"}},
    {"Fisher-Tippett", "Fisher-Tippett", {"Mi", "Beta"}},
    {"Laplace", "Laplace", {"Mi", "b"}},
    {"Logistic", "Logistic", {"Mi", "s"}},
    {"Weibull", "Weibull", {"k", "lambda"}},
    {"Rayleigh", "Rayleigh", {"Sigma"}},
    {"Lévy", "Lévy", {"c"}},
    {"Studentovo", "Students", {"n"}},
    {"Beta_v_nule", "Beta_in_zero", {"alfa", "beta"}},
    {"Beta_obecné", "Beta_universal", {"alfa", "beta", "a", "b"}},
    {"Gama", "Gama", {"k", "theta"}},
    {"Snedecorovo", "Snedecorovo", {"n1", "n2"}},
    {"Pareto", "Pareto", {"Xm", "k"}},
    {"Uniform", "Uniform", {"a", "b"}},
    {"Triangular", "Triangular", {"a", "b", "c"}},
    {"Exponenciální", "Exponencials", {"delta"}},
    {"X2", "X2", {"n"}},
    {"Half-Logistic", "Half-Logistic", {"delta"}},
    {"LogNormal_3P", "LogNormal_3P", {"Mi", "Sigma", "Skewness"}},
};

// Walks the indexes from 0 up and ties three things to the same position: the type made from the
// index, the entry in the full list and the row of kNames. Moving a type in the catalogue
// therefore means moving its row here too.
TEST(CatalogueTable, NamesAndParametersInListOrder) {
    for (int i = 0; i < kDistributionTypeCount; ++i) {
        const std::optional<DistributionType> type = DistributionTypeFromIndex(i);
        // Must stop the test, since the lines below dereference the optional.
        ASSERT_TRUE(type.has_value()) << i;
        EXPECT_EQ(AllDistributionTypes()[i], *type);
        EXPECT_EQ(DistributionName(*type, Czech()), kNames[i].czech) << i;
        EXPECT_EQ(DistributionName(*type, English()), kNames[i].english) << i;
        // Copied into a vector so that one comparison covers length, order and spelling.
        const auto names = ParameterNames(*type);
        EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), kNames[i].parameters)
            << i;
    }
    // The nearest index on each side of the valid range 0 to kDistributionTypeCount - 1 gives an
    // empty result, not a clamped type.
    EXPECT_FALSE(DistributionTypeFromIndex(-1).has_value());
    EXPECT_FALSE(DistributionTypeFromIndex(kDistributionTypeCount).has_value());
}

// The values in parameters stand in the order of the type's parameter names, so for Triangular {1,
// 5, 5.5, 0} means a = 1, b = 5, c = 5.5. Slots beyond the named ones are filler.
struct ConditionCase {
    DistributionType type;
    DistributionParameters parameters;
    const char* czech;  // nullptr: the conditions hold
    const char* english;
};

// Rows sit on or just past a limit where that matters: Gamma accepts k = 1 but not 0.5, and
// Triangular accepts c = b = 5 but not 5.5. Rayleigh {1, -5} passes because its second slot is
// unused. Triangular {5, 1, 3} breaks both of its conditions and must report a < b, so the order
// of the checks is part of what is tested.
TEST(CatalogueTable, ConditionsAndTheirMessages) {
    using T = DistributionType;
    const ConditionCase cases[] = {
        // A location may be anything, a scale must be positive.
        {T::Normal, {-5, 1, 0, 0}, nullptr, nullptr},
        {T::Normal, {0, 0, 0, 0}, "Parametr Sigma není > 0 !", "Parameter Sigma none > 0 !"},
        {T::LogNormal2P, {0, 1, 0, 0}, "Parametr Mi není > 0 !", "Parameter Mi none > 0 !"},
        {T::Cauchy, {0, -1, 0, 0}, "Parametr Gama není > 0 !", "Parameter Gama none > 0 !"},
        {T::Weibull, {2, 0, 0, 0}, "Parametr lambda není > 0 !", "Parameter lambda none > 0 !"},
        {T::Rayleigh, {0, 5, 0, 0}, "Parametr Sigma není > 0 !", "Parameter Sigma none > 0 !"},
        {T::Rayleigh, {1, -5, 0, 0}, nullptr, nullptr},
        {T::Student, {-1, 0, 0, 0}, "Parametr n není > 0 !", "Parameter n none > 0 !"},
        {T::BetaUniversal, {2, 3, 1, 1}, "Neplatí podmínka :  a < b", "No condition :  a < b"},
        {T::BetaUniversal, {0, 3, 0, 1}, "Parametr alfa není > 0 !", "Parameter alfa none > 0 !"},
        {T::Gamma, {0.5, 1, 0, 0}, "Neplatí podmínka :  k >= 1", "No condition :  k >= 1"},
        {T::Gamma, {1, 1, 0, 0}, nullptr, nullptr},
        {T::Pareto, {1, 0, 0, 0}, "Parametr k není > 0 !", "Parameter k none > 0 !"},
        // Uniform and Triangular check only their order, not signs.
        {T::Uniform, {-3, -1, 0, 0}, nullptr, nullptr},
        {T::Uniform, {2, 2, 0, 0}, "Neplatí podmínka :  a < b", "No condition :  a < b"},
        {T::Triangular, {1, 5, 5, 0}, nullptr, nullptr},
        {T::Triangular,
         {1, 5, 5.5, 0},
         "Neplatí podmínka :  a <= c <= b",
         "No condition :  a <= c <= b"},
        {T::Triangular,
         {1, 5, 0.5, 0},
         "Neplatí podmínka :  a <= c <= b",
         "No condition :  a <= c <= b"},
        {T::Triangular, {5, 1, 3, 0}, "Neplatí podmínka :  a < b", "No condition :  a < b"},
        {T::Exponential, {0, 0, 0, 0}, "Parametr delta není > 0 !", "Parameter delta none > 0 !"},
        {T::HalfLogistic, {-3, 0, 0, 0}, nullptr, nullptr},
        {T::LogNormal3P,
         {10, 2, 0, 0},
         "Neplatí podmínka :  Skewness <> 0",
         "No condition :  Skewness <> 0"},
        {T::LogNormal3P, {10, 2, -0.5, 0}, nullptr, nullptr},
    };
    for (const ConditionCase& c : cases) {
        const auto error = CheckConditions(c.type, c.parameters);
        // Identifies the type in a failure text, not the row, as several rows can share a type.
        const int index = TypeIndex(c.type);
        // The Czech text alone decides whether a row expects success, so a failing row needs both
        // texts. Rows that pass end here and never reach MakeShape below.
        if (c.czech == nullptr) {
            EXPECT_FALSE(error.has_value()) << "type " << index;
            continue;
        }
        ASSERT_TRUE(error.has_value()) << "type " << index;
        EXPECT_EQ(PreparationErrorMessage(Czech(), *error), c.czech) << "type " << index;
        EXPECT_EQ(PreparationErrorMessage(English(), *error), c.english) << "type " << index;
        // MakeShape and PrepareType stop at the same condition.
        const ShapeOutcome made = MakeShape(c.type, c.parameters);
        // Guards the access to made.error on the next line.
        ASSERT_FALSE(made.ok()) << "type " << index;
        // Compares just the subject, not the failure kind.
        EXPECT_EQ(made.error->subject, error->subject) << "type " << index;
    }
}

// Builds the errors by hand, so the wording is checked without finding parameters that trigger
// each failure.
TEST(CatalogueTable, MessagesOfTheOtherFailures) {
    struct MessageCase {
        PreparationError error;
        const char* czech;
        const char* english;
    };
    // FitRefused is the row with a text of its own, and it ends the message in both languages: "n
    // - 1 > 0" gives "Condition not met n - 1 > 0". NotFittable and RangeNotFound share one
    // message on purpose of the expected table, so a user cannot tell them apart by text.
    const MessageCase cases[] = {
        {{PreparationFailure::ConstantOverflow, {}},
         "P ř e t e č e n í  reálného čísla !",
         "Real number  o v e r f l o w !"},
        {{PreparationFailure::ConstantZero, {}},
         "Dělení nulou ! (Konstanta C=0)",
         "D i v i s i o n  by zero ! (Constant C=0)"},
        {{PreparationFailure::FitRefused, "n - 1 > 0"},
         "Není splněna podmínka n - 1 > 0",
         "Condition not met n - 1 > 0"},
        {{PreparationFailure::NotFittable, {}},
         "Pro uvedené parametry nelze par.rozdělení použít !",
         "The parameter distribution cannot be used for the specified parameters !"},
        {{PreparationFailure::RangeNotFound, {}},
         "Pro uvedené parametry nelze par.rozdělení použít !",
         "The parameter distribution cannot be used for the specified parameters !"},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(PreparationErrorMessage(Czech(), c.error), c.czech);
        EXPECT_EQ(PreparationErrorMessage(English(), c.error), c.english);
    }
}

// These parameters meet the conditions tested above, for example k = 200 >= 1, so the refusal has
// to come from the constant itself. For Beta, Γ(x) is about 1/x near 0, which makes the constant
// about 1E308 · 1E308 / 5E307 = 2E308.
TEST(CatalogueTable, NormalisingConstantsThatCannotBeUsed) {
    // Γ(α)Γ(β)/Γ(α + β) beyond 1E308, and the same for Snedecorovo's constant.
    const ShapeOutcome beta = MakeShape(DistributionType::BetaUniversal, {1e-308, 1e-308, 0, 1});
    ASSERT_FALSE(beta.ok());
    EXPECT_EQ(beta.error->failure, PreparationFailure::ConstantOverflow);
    const ShapeOutcome snedecor = MakeShape(DistributionType::Snedecor, {300, 1, 0, 0});
    ASSERT_FALSE(snedecor.ok());
    // With n1 = 300 and n2 = 1, the factor (n1/n2)^(n1/2) of the usual F density is 300^150, about
    // 1E371.
    EXPECT_EQ(snedecor.error->failure, PreparationFailure::ConstantOverflow);
    // Γ(k)·θ^k underflows to 0 for a large k and a small θ.
    const ShapeOutcome gamma = MakeShape(DistributionType::Gamma, {200, 1e-3, 0, 0});
    ASSERT_FALSE(gamma.ok());
    // Here θ^k is 0.001^200 = 1E-600, far below the smallest positive double, about 4.9E-324. The
    // expected failure is the zero one, although Γ(200) taken alone is beyond 1E308.
    EXPECT_EQ(gamma.error->failure, PreparationFailure::ConstantZero);
}

}  // namespace
}  // namespace ferrolyt

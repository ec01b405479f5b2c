/*
 * Answers questions about a distribution type from one constant table: its displayed name, its
 * parameter names and the limits its parameters must meet. Entry picks the row by the type's
 * index, so the row order is part of the data and must agree with the enumeration. CheckConditions
 * first applies the row's positivity mask and then the relations particular to a type, and returns
 * the first condition that fails. That error carries only a failure kind and a short subject;
 * PreparationErrorMessage later turns it into text in the chosen language.
 */
#include "distributions/DistributionTypes.h"

#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kMiSigma[] = {"Mi", "Sigma"};
constexpr std::string_view kMiS[] = {"Mi", "s"};
constexpr std::string_view kCauchy[] = {"Xo", "Gama"};
constexpr std::string_view kMiBeta[] = {"Mi", "Beta"};
constexpr std::string_view kMiB[] = {"Mi", "b"};
constexpr std::string_view kWeibull[] = {"k", "lambda"};
constexpr std::string_view kSigma[] = {"Sigma"};
constexpr std::string_view kC[] = {"c"};
constexpr std::string_view kN[] = {"n"};
constexpr std::string_view kAlfaBeta[] = {"alfa", "beta"};
// The order follows p1 to p4: CheckConditions reads a from p3 and b from p4, so reordering the
// names would label the wrong values.
constexpr std::string_view kBetaUniversal[] = {"alfa", "beta", "a", "b"};
constexpr std::string_view kGamma[] = {"k", "theta"};
constexpr std::string_view kSnedecor[] = {"n1", "n2"};
constexpr std::string_view kPareto[] = {"Xm", "k"};
constexpr std::string_view kAB[] = {"a", "b"};
// Here the bounds a and b are p1 and p2, and c, the point between them, is p3.
constexpr std::string_view kABC[] = {"a", "b", "c"};
constexpr std::string_view kDelta[] = {"delta"};
constexpr std::string_view kLogNormal3P[] = {"Mi", "Sigma", "Skewness"};

// Which of p1 and p2 must be above zero.
enum Positive : unsigned { kNone = 0, kP1 = 1, kP2 = 2, kP1P2 = 3 };

// A row must stand at the index of its type. A row inserted in the middle without the matching
// enumerator would give every later type the name and limits of its neighbour.
struct TypeEntry {
    // Message number of a name that has an English form of its own, else 0.
    int nameMessage;
    std::string_view name;
    // Views one of the constant arrays above, so the spans handed out by ParameterNames stay valid
    // for the whole run.
    Names parameters;
    unsigned positive;
};

// In list order. The five names with an English form come from the message table, so the wording
// lives in one place; the others are the same in both languages. A location parameter may take
// any value, a scale or shape must be positive.
constexpr TypeEntry kTypes[kDistributionTypeCount] = {
    {91, "Normální", kMiSigma, kP2},
    {0, "LogNormal_2P", kMiSigma, kP1P2},
    {0, "Gumbelovo_I", kMiSigma, kP2},
    {0, "Gumbelovo_II", kMiSigma, kP2},
    {0, "Raised-cosine", kMiS, kP2},
    {0, "Cauchy", kCauchy, kP2},
    {0, "Fisher-Tippett", kMiBeta, kP2},
    {0, "Laplace", kMiB, kP2},
    {0, "Logistic", kMiS, kP2},
    {0, "Weibull", kWeibull, kP1P2},
    {0, "Rayleigh", kSigma, kP1},
    {0, "Lévy", kC, kP1},
    {93, "Studentovo", kN, kP1},
    {94, "Beta_v_nule", kAlfaBeta, kP1P2},
    {95, "Beta_obecné", kBetaUniversal, kP1P2},
    {0, "Gama", kGamma, kP1P2},
    {0, "Snedecorovo", kSnedecor, kP1P2},
    {0, "Pareto", kPareto, kP1P2},
    {0, "Uniform", kAB, kNone},
    {0, "Triangular", kABC, kNone},
    {92, "Exponenciální", kDelta, kP1},
    {0, "X2", kN, kP1},
    {0, "Half-Logistic", kDelta, kNone},
    {0, "LogNormal_3P", kLogNormal3P, kP1P2},
};

// The index is not checked here; a number from a list or a file has to pass through
// DistributionTypeFromIndex first.
const TypeEntry& Entry(DistributionType type) {
    return kTypes[TypeIndex(type)];
}

// The position counts from 0, so p1 is 0 and p2 is 1. A Weibull with p2 = 0 is reported with the
// subject "lambda". A row whose mask has kP2 therefore needs at least two names.
PreparationError NotPositive(DistributionType type, int position) {
    return {PreparationFailure::ParameterNotPositive,
            std::string(Entry(type).parameters[position])};
}

PreparationError Relation(const char* relation) {
    return {PreparationFailure::ConditionNotMet, relation};
}

}  // namespace

std::optional<DistributionType> DistributionTypeFromIndex(int index) {
    if (index < 0 || index >= kDistributionTypeCount) return std::nullopt;
    return static_cast<DistributionType>(index);
}

const std::array<DistributionType, kDistributionTypeCount>& AllDistributionTypes() {
    // Built on the first call and kept, so the returned reference never dangles.
    static const std::array<DistributionType, kDistributionTypeCount> types = [] {
        std::array<DistributionType, kDistributionTypeCount> all{};
        for (int i = 0; i < kDistributionTypeCount; ++i) all[i] = static_cast<DistributionType>(i);
        return all;
    }();
    return types;
}

std::string DistributionName(DistributionType type, const Language& language) {
    const TypeEntry& entry = Entry(type);
    if (entry.nameMessage != 0) return TextCis(language, entry.nameMessage);
    return std::string(entry.name);
}

std::span<const std::string_view> ParameterNames(DistributionType type) {
    return Entry(type).parameters;
}

std::optional<PreparationError> CheckConditions(DistributionType type,
                                                const DistributionParameters& parameters) {
    const unsigned positive = Entry(type).positive;
    // Written as !(x > 0) rather than x <= 0 so that NaN is refused too. p1 is tested before p2,
    // and only the first offender is reported.
    if ((positive & kP1) != 0 && !(parameters.p1 > 0)) return NotPositive(type, 0);
    if ((positive & kP2) != 0 && !(parameters.p2 > 0)) return NotPositive(type, 1);
    switch (type) {
        case DistributionType::BetaUniversal:
            if (!(parameters.p3 < parameters.p4)) return Relation("a < b");
            break;
        // Stricter than the mask: k = 0.5 passes the positivity test and is refused here, while k
        // = 0 has already been reported as not positive.
        case DistributionType::Gamma:
            if (!(parameters.p1 >= 1)) return Relation("k >= 1");
            break;
        case DistributionType::Uniform:
            if (!(parameters.p1 < parameters.p2)) return Relation("a < b");
            break;
        case DistributionType::Triangular:
            if (!(parameters.p1 < parameters.p2)) return Relation("a < b");
            // c may coincide with either end: with a = 0 and b = 10, c = 10 is accepted and c = 11
            // is refused.
            if (!(parameters.p1 <= parameters.p3 && parameters.p3 <= parameters.p2)) {
                return Relation("a <= c <= b");
            }
            break;
        // Only zero is excluded, so a negative skewness is accepted.
        case DistributionType::LogNormal3P:
            if (parameters.p3 == 0) return Relation("Skewness <> 0");
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::string PreparationErrorMessage(const Language& language, const PreparationError& error) {
    switch (error.failure) {
        case PreparationFailure::ParameterNotPositive:
            // The subject is a parameter name set between two message halves; for the other kinds
            // that use it, it closes the sentence.
            return TextCis(language, 503) + error.subject + TextCis(language, 504);
        case PreparationFailure::ConditionNotMet:
            return TextCis(language, 505) + error.subject;
        case PreparationFailure::FitRefused:
            return TextCis(language, 509) + error.subject;
        case PreparationFailure::ConstantOverflow:
            return TextCis(language, 506);
        case PreparationFailure::ConstantZero:
            return TextCis(language, 508);
        // These kinds share the general message 507, and their subject is not shown.
        case PreparationFailure::UnusableParameters:
        case PreparationFailure::RangeNotFound:
        case PreparationFailure::NotFittable:
            break;
    }
    return TextCis(language, 507);
}

}  // namespace ferrolyt

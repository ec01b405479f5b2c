// The 24 parametric distributions by index: their names, the names of their parameters, and the
// conditions the parameters must meet before a histogram can be built from them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "texts/Language.h"

namespace ferrolyt {

// The index of a distribution. The order is the item order of every list of distribution types
// the user sees, and it is stored in settings and results files, so it never changes.
enum class DistributionType : int {
    Normal = 0,
    LogNormal2P = 1,
    GumbelI = 2,
    GumbelII = 3,
    RaisedCosine = 4,
    Cauchy = 5,
    FisherTippett = 6,
    Laplace = 7,
    Logistic = 8,
    Weibull = 9,
    Rayleigh = 10,
    Levy = 11,
    Student = 12,
    BetaInZero = 13,
    BetaUniversal = 14,
    Gamma = 15,
    Snedecor = 16,
    Pareto = 17,
    Uniform = 18,
    Triangular = 19,
    Exponential = 20,
    ChiSquared = 21,
    HalfLogistic = 22,
    LogNormal3P = 23,
};

inline constexpr int kDistributionTypeCount = 24;

constexpr int TypeIndex(DistributionType type) {
    return static_cast<int>(type);
}

// The type with list index `index`, or nothing when the index is outside 0..23.
std::optional<DistributionType> DistributionTypeFromIndex(int index);

// All types in list order, for loops over the catalogue.
const std::array<DistributionType, kDistributionTypeCount>& AllDistributionTypes();

// The name shown to the user ("Normální" / "Normal", "LogNormal_2P", "Studentovo" / "Students",
// ...). Five types have an English name of their own; the others read the same in both languages.
std::string DistributionName(DistributionType type, const Language& language);

// The parameters p1.. of a type in order ("Mi", "Sigma"; "alfa", "beta", "a", "b"; ...). These
// texts identify the parameters in captions, in condition messages and in the parameter
// description of a fitted histogram. One to four names.
std::span<const std::string_view> ParameterNames(DistributionType type);

// Parameter values p1..p4 as the generator receives them. Types with fewer parameters ignore the
// later ones; p3 and p4 matter for Beta_obecné, Triangular and LogNormal_3P only.
struct DistributionParameters {
    double p1 = 0.0;
    double p2 = 0.0;
    double p3 = 0.0;
    double p4 = 0.0;
};

// Why a distribution could not be prepared for a histogram.
enum class PreparationFailure {
    ParameterNotPositive,  // a parameter that must be > 0 is not; subject: its name
    ConditionNotMet,       // a relation between parameters fails; subject: the relation
    ConstantOverflow,      // the normalising constant exceeds 1E308 (Beta_obecné, Snedecorovo)
    ConstantZero,          // the normalising constant is 0 (Gama)
    UnusableParameters,    // the parameters give no density (LogNormal_3P's cube root is 0)
    RangeNotFound,         // the range search found an empty range, or never came to an end
    NotFittable,           // the type cannot be fitted to measured data
    FitRefused,            // the data do not suit the type; subject: the rule that failed
};

struct PreparationError {
    PreparationFailure failure;
    // The parameter name or the relation the message names; empty where the message has none.
    std::string subject;
};

// Checks the parameter conditions of `type`, in the order p1 > 0, p2 > 0 and then the relations
// (a < b; a <= c <= b; k >= 1; Skewness <> 0). Returns the first one that fails.
std::optional<PreparationError> CheckConditions(DistributionType type,
                                                const DistributionParameters& parameters);

// The text that tells the user what went wrong, built from the generator's messages:
// a parameter not above zero 503 + name + 504 («Parametr Sigma není > 0 !»), a failed relation
// 505 + relation («Neplatí podmínka :  a < b»), a refused fit 509 + rule, an overflowing constant
// 506, a zero constant 508, and 507 for the remaining cases. The generator itself shows no
// message when a preparation fails; this is for callers that want to tell why.
std::string PreparationErrorMessage(const Language& language, const PreparationError& error);

}  // namespace ferrolyt

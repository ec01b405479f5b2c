// The range rule of each type: which search or walk finds [Xmin, Xmax], from where, with which
// step, and what fitting mode changes about it.
#include "DistributionRangeRules.h"

#include <algorithm>
#include <cfenv>

#include "DistributionWalks.h"
#include "SaturatingArithmetic.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

using saturating::Real;
using saturating::ToDouble;

using Result = std::optional<PreparationError>;

// Chooses the x range over which a distribution is drawn, together with the search step and scaled
// epsilon. Apply() branches on the type, sets step and epsilon, then either keeps the range
// already present, computes it, takes the caller's fixed range or runs a search. Step and epsilon
// must be final before a search helper is called, since the helpers read them from the shared
// PreparedDistribution. An empty Result means success; an error leaves the distribution unfit for
// use.
Result NoRange() {
    return PreparationError{PreparationFailure::RangeNotFound, {}};
}

// Lives for one call and writes straight into the caller's distribution. p_ refers to the
// parameters inside that same object, and data_ is null outside fitting mode.
class RangeRule {
  public:
    RangeRule(const PreparationRequest& request, PreparedDistribution& distribution)
        : request_(request),
          data_(request.fitting ? &*request.fitting : nullptr),
          d_(distribution),
          p_(distribution.shape.parameters) {}

    Result Apply();

  private:
    double f(double x) const { return d_.shape.Density(x); }
    bool Fixed() const { return request_.fixedRange.has_value(); }

    // A caller's fixed range replaces whatever a search would find.
    Result TakeFixed() {
        // Step and epsilon set by the caller's branch stay in force; the range alone is replaced.
        d_.range = *request_.fixedRange;
        return std::nullopt;
    }

    Result Take(const SearchOutcome& outcome) {
        // A search that did not end leaves the old range in place.
        if (!outcome.ended) return NoRange();
        d_.range = outcome.range;
        return std::nullopt;
    }

    // Fitting mode: both ends of the data are negligible next to the density at `centre`.
    bool DataEndsNegligible(double centre) const {
        // Needs data_ to be non-null. With epsilon 0.001 and a density of 0.4 at the centre, both
        // ends must be at or below 0.0004.
        const Real threshold = Real{d_.epsilon} * f(centre);
        return f(data_->minimum) <= threshold && f(data_->maximum) <= threshold;
    }

    // Fitting mode, after a search: a distribution whose data peak in the lower half of their
    // span keeps at least the data's span, so the fitted histogram covers every measured value.
    void WidenTowardsData() {
        if (data_ == nullptr) return;
        // Data from 0 to 10 with mode 3 turn a searched range [1, 8] into [0, 10]; with mode 6 the
        // range stays. Each end can move outwards only.
        if (data_->mode - data_->minimum < (data_->maximum - data_->minimum) / 2) {
            if (d_.range.max < data_->maximum) d_.range.max = data_->maximum;
            if (d_.range.min > data_->minimum) d_.range.min = data_->minimum;
        }
    }

    Result Symmetric(double start) {
        return Fixed() ? TakeFixed() : Take(SymmetricSearch(d_.shape, start, d_.step, d_.epsilon));
    }

    Result OneSided(double start) {
        return Fixed() ? TakeFixed() : Take(OneSidedSearch(d_.shape, start, d_.step, d_.epsilon));
    }

    // Absolute search for a density that lives on x >= 0: the lower end then becomes 0.
    Result AbsoluteFromZero(double start) {
        if (Fixed()) return TakeFixed();
        if (Result failed = Take(AbsoluteSearch(d_.shape, start, d_.step, d_.epsilon))) {
            return failed;
        }
        // Set after the search, replacing the point where the downward walk stopped, which may be
        // slightly below 0.
        d_.range.min = 0.0;
        return std::nullopt;
    }

    // Exponenciální and Half-Logistic: the histogram starts at δ itself.
    Result FromDeltaUpwards(long double threshold) {
        if (Fixed()) return TakeFixed();
        const double delta = p_.p1;
        d_.range.min = delta;
        const std::optional<double> end = FirstPointAtOrBelow(d_.shape, delta, d_.step, threshold);
        if (!end) return NoRange();
        // Steps back once, so the range ends before the point that met the threshold. For
        // Exponential with δ = 2, step 0.2 and epsilon 0.001, the density ratio first drops below
        // 0.001 at x = 16, so the maximum is about 15.8.
        if (*end > 0) d_.range.max = *end - d_.step;
        return std::nullopt;
    }

    Result Weibull();
    Result BetaInZero();
    Result BetaUniversal();
    Result Gamma();
    Result Snedecor();
    Result Pareto();

    const PreparationRequest& request_;
    const FittingStatistics* data_;
    PreparedDistribution& d_;
    const DistributionParameters& p_;
};

Result RangeRule::Apply() {
    switch (d_.shape.type) {
        case DistributionType::Normal:
            // For epsilon 0.001 the normal density becomes negligible about 3.72 standard
            // deviations out, so a step of 0.01 of one means about 372 steps each way.
            d_.step = 0.01 * p_.p2;
            // Returning here keeps the data's own span as the range. Otherwise the search replaces
            // it.
            if (!Fixed() && data_ != nullptr && DataEndsNegligible(p_.p1)) return std::nullopt;
            return Symmetric(p_.p1);
        case DistributionType::LogNormal2P: {
            d_.step = 0.01 * p_.p2;
            if (d_.shape.constants.C == 0) {
                // σ/μ below about 1.5E-8 leaves A = 1 + (σ/μ)² at 1 in double precision, and
                // the density divides by ln A = 0. That is the division by zero the generator
                // reports, not a search that quietly finds no range.
                std::feraiseexcept(FE_DIVBYZERO);
                // Raising the flag does not leave the function, so the failure still has to be
                // returned.
                return NoRange();
            }
            // The same test that lets Normal keep the data's span refuses the fit here. It does
            // not look at Fixed(), so a fixed range does not lift the refusal.
            if (data_ != nullptr && DataEndsNegligible(p_.p1)) {
                return PreparationError{PreparationFailure::FitRefused,
                                        "f(Min) > Eps * f(Mi) or f(Max) > Eps * f(Mi)"};
            }
            Result failed = OneSided(p_.p1);
            // Widening follows a successful search only, and a fixed range is left exactly as
            // given.
            if (!failed && !Fixed()) WidenTowardsData();
            return failed;
        }
        case DistributionType::GumbelI:
        case DistributionType::GumbelII:
            d_.step = 0.001 * p_.p2;
            return OneSided(p_.p1);
        case DistributionType::RaisedCosine:
            // The density reaches 0 at these two points, so no search is needed: p1 = 10 and p2 =
            // 2 give [8, 12].
            d_.range = {p_.p1 - p_.p2, p_.p1 + p_.p2};
            return std::nullopt;
        case DistributionType::Cauchy: {
            // The tails fall only with the square of the distance. For a requested epsilon of
            // 0.001 the larger value ends the walk near 9.95 scales from the centre instead of
            // 31.6, or some 9,950 steps instead of 31,600.
            d_.epsilon *= 10;
            d_.step = 0.001 * p_.p2;
            Result failed = Symmetric(p_.p1);
            if (!failed && !Fixed()) WidenTowardsData();
            return failed;
        }
        case DistributionType::FisherTippett: {
            d_.step = 0.001 * p_.p2;
            if (!Fixed() && data_ != nullptr &&
                ExpGuarded(ToDouble((Real{p_.p1} - data_->maximum) / p_.p2)) <= d_.epsilon &&
                ExpGuarded(ToDouble((Real{p_.p1} - data_->minimum) / p_.p2)) <= d_.epsilon) {
                return std::nullopt;
            }
            Result failed = OneSided(p_.p1);
            if (!failed && !Fixed()) WidenTowardsData();
            return failed;
        }
        case DistributionType::Laplace:
            d_.step = 0.001 * p_.p2;
            if (!Fixed() && data_ != nullptr && DataEndsNegligible(p_.p1)) return std::nullopt;
            return Symmetric(p_.p1);
        case DistributionType::Logistic:
            d_.step = 0.001 * p_.p2;
            if (!Fixed() && data_ != nullptr &&
                ExpGuarded(ToDouble(-(Real{data_->maximum} - p_.p1) / p_.p2)) <= d_.epsilon &&
                ExpGuarded(ToDouble(-(Real{data_->minimum} - p_.p1) / p_.p2)) <= d_.epsilon) {
                return std::nullopt;
            }
            return Symmetric(p_.p1);
        case DistributionType::Weibull:
            return Weibull();
        case DistributionType::Rayleigh:
            // The absolute search compares the density itself with epsilon, not its ratio to the
            // peak, so the scaling directly lowers the height at which the tail is cut.
            d_.epsilon *= 0.01;
            d_.step = 0.001 * p_.p1;
            return AbsoluteFromZero(p_.p1);
        case DistributionType::Levy:
            d_.step = 0.001 * p_.p1;
            // One third of the scale is the mode of a Lévy distribution, so the walks start at the
            // peak.
            return AbsoluteFromZero(p_.p1 / 3);
        case DistributionType::Student:
            // The density is symmetric about 0 for any p1. The step is not set here, so the one
            // already in the distribution is used.
            return Symmetric(0.0);
        case DistributionType::BetaInZero:
            return BetaInZero();
        case DistributionType::BetaUniversal:
            return BetaUniversal();
        case DistributionType::Gamma:
            return Gamma();
        case DistributionType::Snedecor:
            return Snedecor();
        case DistributionType::Pareto:
            return Pareto();
        case DistributionType::Uniform:
        case DistributionType::Triangular:
            d_.range = {p_.p1, p_.p2};
            return std::nullopt;
        case DistributionType::Exponential:
            d_.step = 0.1 * p_.p1;
            // The threshold is relative to the density at δ, where the histogram starts, not to
            // the density at 0.
            return FromDeltaUpwards(Real{d_.epsilon} * f(p_.p1));
        case DistributionType::ChiSquared:
            d_.step = 0.01;
            return AbsoluteFromZero(p_.p1);
        case DistributionType::HalfLogistic:
            return FromDeltaUpwards(0.1L * d_.epsilon * f(p_.p1));
        case DistributionType::LogNormal3P:
            d_.step = 0.01 * p_.p2;
            return OneSided(p_.p1);
    }
    return std::nullopt;
}

Result RangeRule::Weibull() {
    const double k = p_.p1;
    const double lambda = p_.p2;
    d_.epsilon *= 0.01;
    // k = 2 and lambda = 10 give a step of 0.01; k = 2 and lambda = 0.5 give 0.0005. For lambda <=
    // 1 the smaller value keeps the step at no more than a thousandth of lambda.
    d_.step = 0.001 * (lambda > 1 ? std::max(k, lambda) : std::min(k, lambda));
    if (Fixed()) return TakeFixed();
    // For k <= 1 the density falls from 0 onwards, so the walk starts next to 0 but not on it,
    // where k < 1 makes it singular.
    double start = 1E-5;
    if (k > 1) {
        if (data_ != nullptr) {
            // The fitted shape can be anything the scan tried, so the mode is climbed to rather
            // than computed.
            const std::optional<double> mode = ClimbToMode(d_.shape, 1E-6, d_.step, {});
            if (!mode) return NoRange();
            start = *mode;
        } else {
            // The closed form of the mode: k = 2 and lambda = 10 give 10 * sqrt(0.5), about 7.07.
            start = lambda * PowerGeneral((k - 1) / k, 1 / k);
        }
    }
    return AbsoluteFromZero(start);
}

Result RangeRule::BetaInZero() {
    const double alpha = p_.p1;
    const double beta = p_.p2;
    d_.step = 0.001;
    if (Fixed()) return TakeFixed();
    // The interior peak formula holds just when both parameters exceed 1: 2 and 3 give 1/3. Other
    // shapes start close to 0.
    const double mode = alpha > 1 && beta > 1 ? (alpha - 1) / (alpha + beta - 2) : 1E-5;
    const std::optional<ValueRange> range = BetaInZeroWalk(d_.shape, mode, d_.step, d_.epsilon);
    if (!range) return NoRange();
    d_.range = *range;
    return std::nullopt;
}

Result RangeRule::BetaUniversal() {
    d_.step = 1E-4;
    if (Fixed()) return TakeFixed();
    // The climb starts at the lower bound p3 and is given p4 as its upper end, because the density
    // has its support between them.
    const std::optional<double> mode =
        ClimbToMode(d_.shape, p_.p3, d_.step, ClimbRule{.upperEnd = p_.p4});
    if (!mode) return NoRange();
    const auto walked = BetaUniversalWalk(d_.shape, *mode, d_.step, d_.epsilon);
    // A walk that stopped on a flat stretch is rejected for fitted data but accepted for
    // parameters the caller supplied.
    if (!walked || (walked->stoppedOnFlat && data_ != nullptr)) return NoRange();
    d_.range = walked->range;
    return std::nullopt;
}

Result RangeRule::Gamma() {
    d_.epsilon *= 1E-5;
    d_.step = 0.001 * p_.p2;
    if (Fixed()) return TakeFixed();
    // Starts at the mode (k - 1) * theta: k = 4 and theta = 1.5 give 4.5. Unlike AbsoluteFromZero,
    // this keeps the lower end the search found.
    if (Result failed = Take(AbsoluteSearch(d_.shape, (p_.p1 - 1) * p_.p2, d_.step, d_.epsilon))) {
        return failed;
    }
    // If the density at the start is not above epsilon, neither walk moves and both ends equal the
    // start, which is no usable range.
    if (d_.range.min == d_.range.max) return NoRange();
    return std::nullopt;
}

Result RangeRule::Snedecor() {
    d_.step = 0.01;
    if (Fixed()) return TakeFixed();
    // There is no upper bound to climb towards, so the climb is also told to stop on a flat
    // stretch.
    const std::optional<double> mode = ClimbToMode(
        d_.shape, 0.01, d_.step, ClimbRule{.upperEnd = std::nullopt, .stopWhenFlat = true});
    if (!mode) return NoRange();
    if (Result failed = AbsoluteFromZero(*mode)) return failed;
    if (d_.range.min > d_.range.max) return NoRange();
    return std::nullopt;
}

Result RangeRule::Pareto() {
    const Real xm = p_.p1;
    const Real k = p_.p2;
    // The step only ever shrinks: k = 2 and xm = 0.5 take 0.1 to 0.05 and then 0.025, while k =
    // 0.5 and xm = 3 leave it at 0.1.
    Real h = 0.1;
    if (h / k < h) h /= k;
    if (h * xm < h) h *= xm;
    d_.step = ToDouble(h);
    if (Fixed()) return TakeFixed();
    // The density formula would go on rising below p1, so the lower end is set outright and just
    // the upper end is searched.
    d_.range.min = p_.p1;
    const std::optional<double> end = ParetoUpperEnd(d_.shape, p_.p1, d_.step, d_.epsilon);
    if (!end) return NoRange();
    d_.range.max = *end;
    return std::nullopt;
}

}  // namespace

std::optional<PreparationError> ApplyRangeRule(const PreparationRequest& request,
                                               PreparedDistribution& distribution) {
    // Some branches multiply epsilon in place, so running the rule again on the same distribution
    // needs epsilon reset to the requested value first.
    return RangeRule(request, distribution).Apply();
}

}  // namespace ferrolyt

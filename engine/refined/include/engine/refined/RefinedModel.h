#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ferrolyt {

// The refined computation of the yearly event probabilities. It takes the same discrete inputs as
// the classic histogram arithmetic but computes the model without its conventions:
//   - every input interval enters at its value (the middle of the interval, where a histogram
//     holds its mass), the stress range is k·load exactly;
//   - the crack-growth integral is taken to about 1e-12 relative by Gauss-Legendre quadrature in
//     the logarithm of the crack size, whatever method the classic run uses;
//   - Nn is the exact n-fold sum of the annual counts (a lattice of their interval values), and
//     P(R − Sn ≤ 0) is summed over the discrete inputs against it; nothing is re-rounded onto a
//     grid of 256 intervals.
// The same a0, load and yield strength enter R(ad), R(aac) and the stress range.

// A discrete random quantity: values and their probabilities (which sum to 1).
struct DiscreteQuantity {
    std::vector<double> values;
    std::vector<double> weights;
};

struct RefinedInputs {
    DiscreteQuantity annualCycles;     // stress ranges per year
    DiscreteQuantity yieldStrength;    // Fy [MPa]
    DiscreteQuantity load;             // kN or kNm, by load type
    DiscreteQuantity initialCrack;     // a0 [mm]
    DiscreteQuantity detectableCrack;  // ad [mm]
    int loadType = 0;                  // LoadTypeIndex
    double width = 0.0;                // w [mm]
    double height = 0.0;               // h [mm]
    double span = 0.0;                 // s [mm]
    double exponent = 3.0;             // m
    double materialConstant = 0.0;     // C: the mean of the material constant
    // The material constant and the stress-range model factor B as lognormal quantities, C with
    // the mean above and B with mean 1, each fixed for a structure's life: Sn = C·(B·ΔS)^m·Nn.
    // A coefficient of variation of 0 keeps the quantity exact.
    double materialConstantCoV = 0.0;
    double modelFactorCoV = 0.0;
    // How much coarser than its own the model takes the quadrature over C·B^m and the grid of
    // effects on which it follows the structures through inspections (the coarser twin of the
    // accuracy check takes 2, as it takes every other interval).
    double materialFactorCoarsening = 1.0;
};

// p(U), p(D), p(F) of one year, a partition in which failure counts first: F the crack has reached
// aac, U it is below ad and has not failed, D it is at or above ad and has not failed. (A structure
// whose aac lies below its ad, or below its a0, is F and not U.)
struct RefinedEvents {
    double pU = 1.0;
    double pD = 0.0;
    double pF = 0.0;
};

// Why a refined model could not be set up: the text names the quantity at fault.
struct RefinedModelError {
    std::string text;
};

class RefinedInspections;

class RefinedModel {
  public:
    // Forms the year-independent part (the resistances of every input combination) for the years
    // up to `lastYear`. Nothing when an input makes the model meaningless (see `Make`). With a
    // model `sharing` the same annual counts the two keep one history of their sums (the coarser
    // twin of a run forms no year again); use them from one thread at a time then.
    static std::unique_ptr<RefinedModel> Make(const RefinedInputs& inputs, int lastYear,
                                              RefinedModelError* error = nullptr,
                                              const RefinedModel* sharing = nullptr);
    ~RefinedModel();
    RefinedModel(const RefinedModel&) = delete;
    RefinedModel& operator=(const RefinedModel&) = delete;

    // The probabilities of year 0..lastYear. Each year's sum of the annual counts is formed once,
    // from the year before, and kept for every later question (the inspections ask again).
    RefinedEvents Year(int year);

    int LastYear() const;

    // The same structures followed through inspections that find no crack (see
    // RefinedInspections), for the years up to LastYear(), on `threads` threads (0: one per
    // core); the answers do not depend on their number.
    std::unique_ptr<RefinedInspections> Inspections(int threads = 1) const;

  private:
    struct Impl;
    explicit RefinedModel(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The structures of a refined model whose inspections have all found no crack. Each structure
// keeps its a0, load and yield strength for its whole life, its Nn grows by independent annual
// counts, and each inspection has its own independent ad: an inspection in year t finds no crack
// when the crack of year t is below that ad. The probabilities after inspections are the exact
// conditional probabilities of the events of a year given those outcomes, so they form a
// probability triple in every year, however late.
class RefinedInspections {
  public:
    struct Impl;
    explicit RefinedInspections(std::unique_ptr<Impl> impl);
    ~RefinedInspections();
    RefinedInspections(const RefinedInspections&) = delete;
    RefinedInspections& operator=(const RefinedInspections&) = delete;

    // An inspection in `year` (not before the previous one, at most the model's last year) found
    // no crack. False, and nothing changed, when no structure could pass it: nothing is left to
    // condition on then.
    bool Inspect(int year);

    // An inspection in `year` found a crack and measured it as `size` ± `deviation` [mm]: the
    // crack of that year was at or above that inspection's ad, the structure has not failed (the
    // crack is there to be measured), and its measured size is its true size plus a normal error
    // of mean 0 and that standard deviation. Each structure is weighed by the chance that the ad
    // finds it times the density of the measurement, and keeps only the critical sizes above its
    // crack: the structures of one effect then fall into groups of the yield strengths still
    // possible, each followed on with its own failure levels. False, and nothing changed, when no
    // structure could give the measurement.
    bool FoundCrack(int year, double size, double deviation);

    // The crack was repaired in `year`: every structure starts again from an initial crack drawn
    // from the a0 histogram, with the same load, yield strength and material, and grows under
    // the stress ranges after that year. False (nothing changed) before the last record's year.
    bool Repair(int year);

    // p(U), p(D), p(F) of `year` (from the last inspection's year to the model's last year) given
    // that every inspection so far found no crack; U and D judge the crack against the ad of an
    // inspection in that year. Before any inspection, the probabilities without one.
    RefinedEvents Year(int year);

    // The probability that a structure passes every inspection so far (with a crack found, the
    // likelihood of the records: a probability density in the measured sizes).
    double Passing() const;
    int LastInspection() const;

  private:
    std::unique_ptr<Impl> impl_;
};

// The same quantity on half as many intervals: every other interval (the first, third, ...), their
// probabilities scaled to a sum of 1. A histogram of a density samples it at its interval values,
// and so does this one at twice the step, as a histogram of half the count would; merging
// neighbours instead would shrink the spread by a quarter of a width and overstate the change.
// The coarser twin of a computation shows how far its answer still moves with the interval count.
DiscreteQuantity EveryOtherInterval(const DiscreteQuantity& quantity);

// The same quantity on `parts` times as many values: each interval's probability spread evenly
// over its width (the distance between neighbouring values), at the middles of `parts` equal
// pieces. One value, or `parts` below 2, keeps the quantity as it is.
DiscreteQuantity SplitIntervals(const DiscreteQuantity& quantity, int parts);

}  // namespace ferrolyt

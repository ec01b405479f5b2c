// The maximum-likelihood fits against scipy, the measures derived from them, the ranking by a
// criterion and the class count the values suggest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TestProject.h"
#include "rawdata/CharTableView.h"
#include "rawdata/FitCriteria.h"
#include "rawdata/FitSession.h"
#include "rawdata/MaximumLikelihood.h"

namespace ferrolyt {
namespace {

using testing::kFixtures;
using testing::TestProject;

std::vector<double> ReadValues(const std::string& name) {
    std::ifstream in(kFixtures / name);
    std::vector<double> values;
    for (double v = 0; in >> v;) values.push_back(v);
    std::sort(values.begin(), values.end());
    return values;
}

// scipy.stats' fits of the four samples of tests/reference/likelihood_reference.py: the two
// parameters, the log-likelihood, AIC, BIC and the Kolmogorov-Smirnov statistic.
struct Reference {
    const char* file;
    DistributionType type;
    double p1, p2, logLikelihood, aic, bic, ks;
};
constexpr Reference kReferences[] = {
    {"ml_normal.txt", DistributionType::Normal, 279.014438, 39.0113681433, -2541.39581386,
     5086.79162771, 5095.22084391, 0.0183414090361},
    {"ml_normal.txt", DistributionType::LogNormal2P, 5.62126489615, 0.142556641205, -2546.09377662,
     5096.18755324, 5104.61676944, 0.0387966062864},
    {"ml_normal.txt", DistributionType::Weibull, 7.63232052427, 295.994697636, -2558.044029,
     5120.08805799, 5128.51727419, 0.0407682644221},
    {"ml_normal.txt", DistributionType::GumbelI, 259.591174053, 37.7919569997, -2573.0243107,
     5150.0486214, 5158.4778376, 0.0635948663844},
    {"ml_lognormal.txt", DistributionType::Normal, 275.165082, 40.437552616, -2559.34870332,
     5122.69740663, 5131.12662283, 0.0526493139365},
    {"ml_lognormal.txt", DistributionType::LogNormal2P, 5.60681012317, 0.14487492007,
     -2546.93206367, 5097.86412734, 5106.29334353, 0.0246332087085},
    {"ml_lognormal.txt", DistributionType::Weibull, 6.80362472016, 293.004110394, -2594.29043658,
     5192.58087316, 5201.01008936, 0.0823450932135},
    {"ml_lognormal.txt", DistributionType::GumbelI, 255.969237642, 35.1791927151, -2553.05691352,
     5110.11382703, 5118.54304323, 0.0410525628997},
    {"ml_weibull.txt", DistributionType::Normal, 268.9602386, 91.5505043224, -2967.91465651,
     5939.82931302, 5948.25852922, 0.0251399851766},
    {"ml_weibull.txt", DistributionType::LogNormal2P, 5.52850812226, 0.381180384691, -2991.4820451,
     5986.96409019, 5995.39330639, 0.0725925635084},
    {"ml_weibull.txt", DistributionType::Weibull, 3.23494515821, 300.447331554, -2963.15955776,
     5930.31911552, 5938.74833172, 0.0197984696944},
    {"ml_weibull.txt", DistributionType::GumbelI, 223.87531415, 84.297298592, -2984.59109738,
     5973.18219477, 5981.61141096, 0.0601785532614},
    {"ml_gumbel.txt", DistributionType::Normal, 274.625914, 36.8073070311, -2512.31745965,
     5028.6349193, 5037.06413549, 0.0756322259174},
    {"ml_gumbel.txt", DistributionType::LogNormal2P, 5.60708106726, 0.126972302268, -2481.11664589,
     4966.23329178, 4974.66250798, 0.0560204626381},
    {"ml_gumbel.txt", DistributionType::Weibull, 6.66638525168, 291.383172942, -2580.18573939,
     5164.37147879, 5172.80069498, 0.14023434978},
    {"ml_gumbel.txt", DistributionType::GumbelI, 258.26700015, 28.0409010248, -2458.52946202,
     4921.05892404, 4929.48814024, 0.0183736058968},
};

TEST(MaximumLikelihood, MatchesScipyOnFourFamiliesAndFourSamples) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(std::string(r.file) + " " + std::to_string(TypeIndex(r.type)));
        const std::vector<double> values = ReadValues(r.file);
        ASSERT_EQ(values.size(), 500u);
        const LikelihoodFit fit = FitByLikelihood(r.type, values);
        ASSERT_TRUE(fit.defined);
        ASSERT_EQ(fit.parameters.size(), 2u);
        EXPECT_NEAR(fit.parameters[0], r.p1, 1e-6 * std::fabs(r.p1));
        EXPECT_NEAR(fit.parameters[1], r.p2, 1e-6 * std::fabs(r.p2));
        EXPECT_NEAR(fit.logLikelihood, r.logLikelihood, 1e-8 * std::fabs(r.logLikelihood));
        EXPECT_NEAR(fit.aic, r.aic, 1e-8 * r.aic);
        EXPECT_NEAR(fit.bic, r.bic, 1e-8 * r.bic);
        EXPECT_NEAR(fit.ks, r.ks, 1e-9);
        EXPECT_EQ(fit.freeParameters, 2);
    }
}

// Every type with a fit gives finite measures, its distribution function rises over the values
// and stays within [0, 1], and the KS p-value is a probability; Studentovo has no fit.
TEST(MaximumLikelihood, EveryDefinedFitIsADistributionOfTheValues) {
    const std::vector<double> values = ReadValues("ml_lognormal.txt");
    const LikelihoodFits fits = FitEveryTypeByLikelihood(values);
    for (const LikelihoodFit& fit : fits) {
        SCOPED_TRACE(TypeIndex(fit.type));
        if (fit.type == DistributionType::Student || fit.type == DistributionType::BetaInZero) {
            EXPECT_FALSE(fit.defined);  // no location; values outside (0, 1)
            continue;
        }
        ASSERT_TRUE(fit.defined);
        EXPECT_TRUE(std::isfinite(fit.logLikelihood));
        EXPECT_GE(fit.ks, 0.0);
        EXPECT_LE(fit.ks, 1.0);
        EXPECT_GE(fit.ksPValue, 0.0);
        EXPECT_LE(fit.ksPValue, 1.0);
        EXPECT_TRUE(std::isfinite(fit.ad));
        double previous = 0.0;
        for (double v : values) {
            const double f = LikelihoodCdf(fit, v);
            EXPECT_GE(f, previous - 1e-12);
            previous = f;
        }
        EXPECT_LE(previous, 1.0);
        EXPECT_FALSE(LikelihoodParameterText(fit).empty());
    }
    // The search families reach at least the likelihood of a family they contain: the 3-parameter
    // log-normal that of the 2-parameter one, Beta_obecné nearly that of the normal.
    const auto ll = [&fits](DistributionType type) {
        return fits[static_cast<std::size_t>(TypeIndex(type))].logLikelihood;
    };
    EXPECT_GE(ll(DistributionType::LogNormal3P), ll(DistributionType::LogNormal2P) - 1e-6);
    EXPECT_GE(ll(DistributionType::FisherTippett), ll(DistributionType::GumbelI) - 1e-9);
}

TEST(MaximumLikelihood, ValuesOutsideASupportHaveNoFitThere) {
    const std::vector<double> withZero = {-1.0, 0.5, 2.0, 3.5, 4.0};
    for (DistributionType type :
         {DistributionType::LogNormal2P, DistributionType::Weibull, DistributionType::Gamma,
          DistributionType::Rayleigh, DistributionType::Levy, DistributionType::Pareto,
          DistributionType::Exponential, DistributionType::ChiSquared, DistributionType::Snedecor,
          DistributionType::BetaInZero}) {
        EXPECT_FALSE(FitByLikelihood(type, withZero).defined) << TypeIndex(type);
    }
    EXPECT_TRUE(FitByLikelihood(DistributionType::Normal, withZero).defined);
    const std::vector<double> same = {2.0, 2.0, 2.0, 2.0};
    for (DistributionType type : AllDistributionTypes()) {
        EXPECT_FALSE(FitByLikelihood(type, same).defined) << TypeIndex(type);
    }
    EXPECT_FALSE(FitByLikelihood(DistributionType::Normal, std::vector<double>{1.0, 2.0}).defined);
}

TEST(FitCriteria, NamesReadBackAndUnknownOnesAreRefused) {
    for (int i = 0; i < kFitCriterionCount; ++i) {
        const auto criterion = static_cast<FitCriterion>(i);
        EXPECT_EQ(FitCriterionFromName(FitCriterionName(criterion)), criterion);
    }
    EXPECT_FALSE(FitCriterionFromName("AIC").has_value());
    EXPECT_FALSE(FitCriterionFromName("").has_value());
}

TEST(FitCriteria, SuggestsTheFreedmanDiaconisCountWithinItsBounds) {
    // 200 values evenly from 0 to 199: IQR 99.5, width 2·99.5/200^(1/3) = 34.03, 199/34.03 -> 6.
    std::vector<double> even(200);
    for (std::size_t i = 0; i < even.size(); ++i) even[i] = static_cast<double>(i);
    EXPECT_EQ(SuggestedClassCount(even), 6);
    // One far value stretches the range past the upper bound.
    std::vector<double> stretched = even;
    stretched.push_back(1e6);
    EXPECT_EQ(SuggestedClassCount(stretched), kMostSuggestedClasses);
    EXPECT_EQ(SuggestedClassCount(std::vector<double>{1.0, 2.0, 3.0}), kFewestSuggestedClasses);
    // No interquartile range: Sturges' count, 1 + log2(16) = 5.
    std::vector<double> spike(16, 5.0);
    spike.back() = 9.0;
    EXPECT_EQ(SuggestedClassCount(spike), 5);
}

// On each sample the ranking by AIC offers the drawn family first, or one within 2 of the best
// AIC, and BIC offers it first; BIC, KS and AD rank the same offered types by their own measure,
// and the tightness ranking comes back unchanged. The Weibull sample is the exception for AIC:
// Beta_obecné's four parameters reach a log-likelihood 3.24 above Weibull's, 2.48 ahead in AIC.
TEST(FitCriteria, TheAicRankingFindsTheDrawnFamily) {
    const std::pair<const char*, std::vector<DistributionType>> samples[] = {
        {"ml_normal.txt", {DistributionType::Normal}},
        {"ml_lognormal.txt", {DistributionType::LogNormal2P, DistributionType::LogNormal3P}},
        {"ml_weibull.txt", {DistributionType::Weibull}},
        {"ml_gumbel.txt", {DistributionType::GumbelI, DistributionType::FisherTippett}},
    };
    for (const auto& [file, family] : samples) {
        SCOPED_TRACE(file);
        TestProject t;
        RawDataSession session(t.project);
        FitSession fit(t.project, session);
        ASSERT_TRUE(session.OpenFile(kFixtures / file));
        ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);
        const FitResults byTightness = fit.Results();

        fit.SetCriterion(FitCriterion::Aic);
        const FitResults& results = fit.Results();
        ASSERT_GT(results.keptCount, 0);
        EXPECT_EQ(fit.ChosenPosition(), 0);
        double bestFamilyAic = std::numeric_limits<double>::infinity();
        for (DistributionType type : family) {
            bestFamilyAic = std::min(
                bestFamilyAic, results.likelihood[static_cast<std::size_t>(TypeIndex(type))].aic);
        }
        const double allowance = std::string(file) == "ml_weibull.txt" ? 2.5 : 2.0;
        EXPECT_LE(bestFamilyAic, fit.LikelihoodAt(0).aic + allowance);
        for (int i = 1; i < results.keptCount; ++i) {
            EXPECT_LE(fit.LikelihoodAt(i - 1).aic, fit.LikelihoodAt(i).aic);
        }
        fit.SetCriterion(FitCriterion::Bic);
        EXPECT_NE(std::find(family.begin(), family.end(),
                            *DistributionTypeFromIndex(fit.Results().order[0])),
                  family.end());
        for (FitCriterion criterion : {FitCriterion::Bic, FitCriterion::Ks, FitCriterion::Ad}) {
            fit.SetCriterion(criterion);
            for (int i = 1; i < fit.Results().keptCount; ++i) {
                EXPECT_LE(CriterionValue(fit.LikelihoodAt(i - 1), criterion),
                          CriterionValue(fit.LikelihoodAt(i), criterion));
            }
        }
        fit.SetCriterion(FitCriterion::Tightness);
        EXPECT_EQ(fit.Results().order, byTightness.order);
        EXPECT_EQ(fit.Results().tightness, byTightness.tightness);
        EXPECT_EQ(fit.Results().keptCount, byTightness.keptCount);
    }
}

// The ranking by a measure keeps the tightness order among equal values and leaves the types
// without a likelihood fit behind the offered ones.
TEST(FitCriteria, RanksTheOfferedPositionsByTheMeasure) {
    FitResults results;
    results.keptCount = 4;
    results.order = {};
    const int types[] = {4, 7, 2, 9};
    const double aics[] = {10.0, 5.0, 0.0, 5.0};  // type 2 has no fit
    for (int i = 0; i < 4; ++i) {
        results.order[static_cast<std::size_t>(i)] = types[i];
        results.tightness[static_cast<std::size_t>(i)] = 0.9 - 0.1 * i;
        results.descriptors[static_cast<std::size_t>(i)] = std::to_string(types[i]);
        LikelihoodFit& fit = results.likelihood[static_cast<std::size_t>(types[i])];
        fit.defined = types[i] != 2;
        fit.aic = aics[i];
    }
    FitResults byTightness = results;
    RankByCriterion(byTightness, FitCriterion::Tightness);
    EXPECT_EQ(byTightness.order, results.order);

    RankByCriterion(results, FitCriterion::Aic);
    EXPECT_EQ(results.keptCount, 3);
    EXPECT_EQ(results.order[0], 7);
    EXPECT_EQ(results.order[1], 9);
    EXPECT_EQ(results.order[2], 4);
    EXPECT_EQ(results.order[3], 2);
    EXPECT_EQ(results.descriptors[1], "9");
    EXPECT_DOUBLE_EQ(results.tightness[1], 0.6);

    for (LikelihoodFit& fit : results.likelihood) fit.defined = false;
    RankByCriterion(results, FitCriterion::Ks);
    EXPECT_EQ(results.keptCount, 0);
}

// Studentovo stands in the tightness ranking of data around 278 as it always has, but no
// likelihood criterion offers it.
TEST(FitCriteria, ALikelihoodCriterionOffersOnlyTypesWithAFit) {
    TestProject t;
    RawDataSession session(t.project);
    FitSession fit(t.project, session);
    ASSERT_TRUE(session.OpenFile(kFixtures / "ml_lognormal.txt"));
    ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);
    const auto offers = [&fit](const std::string& name) {
        const std::vector<std::string> list = fit.TypeList();
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(offers("Students"));
    fit.SetCriterion(FitCriterion::Ks);
    EXPECT_FALSE(offers("Students"));
    EXPECT_TRUE(offers("Normal"));
    // A removal under a criterion keeps it and the ranking by it.
    const int first = fit.Results().order[0];
    const int second = fit.Results().order[1];
    fit.RemoveTypes(std::vector<int>{first});
    EXPECT_EQ(fit.Criterion(), FitCriterion::Ks);
    EXPECT_EQ(fit.Results().order[0], second);
    EXPECT_EQ(fit.ChosenType(), second);
    fit.SetCriterion(FitCriterion::Tightness);
    EXPECT_TRUE(offers("Students"));
    EXPECT_EQ(KeptPositionOfType(fit.Results(), first), -1);
}

// The table of characteristics opens sorted as the criterion ranks, shows the likelihood columns
// after the table row's own and sorts by any criterion, smallest first, a type without a
// likelihood fit last.
TEST(FitCriteria, TheTableSortsByTheCriterionAndShowsItsColumns) {
    TestProject t;
    RawDataSession session(t.project);
    FitSession fit(t.project, session);
    CharTableView table(t.project, session, fit);
    ASSERT_TRUE(session.OpenFile(kFixtures / "ml_lognormal.txt"));
    fit.SetCriterion(FitCriterion::Aic);
    ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);
    table.Open();
    EXPECT_EQ(table.SortKey(), CharTableSortKey::Aic);
    const FitResults& results = fit.Results();
    const auto typeAt = [&](int row) {
        return static_cast<std::size_t>(
            results.tableTypes[static_cast<std::size_t>(table.ShownTableRow(row))]);
    };
    EXPECT_EQ(typeAt(1), static_cast<std::size_t>(results.order[0]));
    for (CharTableSortKey key : {CharTableSortKey::Aic, CharTableSortKey::Bic, CharTableSortKey::Ks,
                                 CharTableSortKey::Ad}) {
        table.SortBy(key);
        const auto criterion = static_cast<FitCriterion>(static_cast<int>(key) - 9);
        bool undefinedSeen = false;
        for (int row = 1; row <= results.fitCount; ++row) {
            const LikelihoodFit& here = results.likelihood[typeAt(row)];
            if (!here.defined) {
                undefinedSeen = true;
                EXPECT_EQ(table.Cell(13, row), "");
                continue;
            }
            EXPECT_FALSE(undefinedSeen) << row;
            EXPECT_EQ(table.Cell(13, row), LikelihoodColumnTexts(here)[1]);
            if (row > 1 && results.likelihood[typeAt(row - 1)].defined) {
                EXPECT_LE(CriterionValue(results.likelihood[typeAt(row - 1)], criterion),
                          CriterionValue(here, criterion));
            }
        }
        EXPECT_TRUE(undefinedSeen);  // Students
    }
    EXPECT_EQ(table.Cell(18, 1), "");
}

}  // namespace
}  // namespace ferrolyt

// The special functions and the minimiser the maximum-likelihood fits need: digamma and trigamma,
// the regularised incomplete gamma and beta functions, and a Nelder-Mead simplex search.
#pragma once

#include <functional>
#include <vector>

namespace ferrolyt::likelihood {

double Digamma(double x);
double Trigamma(double x);
// ψ⁻¹(y) by Newton's method.
double InverseDigamma(double y);
// ln B(a, b).
double LogBeta(double a, double b);
// P(a, x), the lower regularised incomplete gamma function.
double GammaP(double a, double x);
// I_x(a, b), the regularised incomplete beta function.
double BetaI(double a, double b, double x);

// Minimises f from `start` with initial steps `steps`; returns the best point found. f may
// return +infinity (or NaN) outside its domain.
std::vector<double> NelderMead(const std::function<double(const std::vector<double>&)>& f,
                               std::vector<double> start, const std::vector<double>& steps,
                               int maxEvaluations = 2000);

}  // namespace ferrolyt::likelihood

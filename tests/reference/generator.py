#!/usr/bin/python3
"""Reference histograms for tests/distributions/generator_test.cpp.

The histogram of a parametric distribution is rebuilt here the way the program defines it, but
with scipy.stats for every density value (not the program's formulas):
  1. the range search walks from the start point in steps of h (x = x + h, in doubles, as the
     program does) until the density is negligible:
       symmetric variant (Normal): while f(x) > eps * f(x0);
       one-sided variant (LogNormal_2P, Gumbel I/II): while |f(x) / f(x0)| > eps, the downward
       walk also stopping where f(x) equals f(x0) again;
  2. the density is evaluated at the N interval midpoints Xmin + (i - 0.5) * width;
  3. the values are divided by their sum (the probabilities of the intervals are normalised
     densities, not differences of the distribution function);
  4. R = sum of 1/p, reduced by tens below 2^63 - 1; p with round(R * p) = 0 are dropped;
  5. Total = 1 / (the smaller end probability), or R when that is 0.
The parameters map onto scipy as in distribution_densities.py: LogNormal_2P takes its mean and
standard deviation (s^2 = ln(1 + (sigma/mu)^2), scale = mu / sqrt(1 + (sigma/mu)^2)); Gumbelovo_I
and _II are gumbel_r and gumbel_l with scale 1/alpha, alpha = pi / (sqrt(6) sigma), both located
at u = mu - 0.577/alpha.

Run: /usr/bin/python3 generator.py   (prints the C++ rows of the table)
"""
import math

from mpmath import mp, mpf
from scipy import stats

mp.prec = 113
LARGEST_COUNT_SCALE = 9223372036854775807


def gumbel_alpha_u(mu, sigma):
    alpha = math.pi / (math.sqrt(6) * sigma)
    return alpha, mu - 0.577 / alpha


def symmetric_search(f, x0, h, eps):
    threshold = eps * f(x0)
    x = x0
    while f(x) > threshold:
        x = x + h
    xmax = x
    x = x0
    d = f(x0)
    while d > threshold:
        x = x - h
        d = f(x)
    return x, xmax


def one_sided_search(f, x0, h, eps):
    f0 = f(x0)
    x, d = x0, f0
    while abs(d / f0) > eps:
        x = x + h
        d = f(x)
    xmax = x
    x, d = x0, f0
    while abs(d / f0) > eps:
        x = x - h
        d = f(x)
        if d == f0:
            break
    return x, xmax


def histogram(f, xmin, xmax, n):
    width = (xmax - xmin) / n
    values = [mpf(f(xmin + (i - 0.5) * width)) for i in range(1, n + 1)]
    total = sum(values)
    p = [v / total for v in values]
    r = sum(1 / v for v in p if v != 0)
    while r > LARGEST_COUNT_SCALE:
        r = r / 10
    p = [v if mp.nint(r * v) != 0 else mpf(0) for v in p]
    smaller_end = p[-1] if p[0] >= p[-1] else p[0]
    total_count = 1 / smaller_end if smaller_end != 0 else r
    return p, total_count


def case(name, type_index, mu, sigma, n, eps):
    if type_index == 0:
        f = stats.norm(mu, sigma).pdf
        xmin, xmax = symmetric_search(f, mu, 0.01 * sigma, eps)
    elif type_index == 1:
        a = 1 + (sigma / mu) ** 2
        f = stats.lognorm(math.sqrt(math.log(a)), scale=mu / math.sqrt(a)).pdf
        xmin, xmax = one_sided_search(f, mu, 0.01 * sigma, eps)
    else:
        alpha, u = gumbel_alpha_u(mu, sigma)
        dist = stats.gumbel_r if type_index == 2 else stats.gumbel_l
        f = dist(u, 1 / alpha).pdf
        xmin, xmax = one_sided_search(f, mu, 0.001 * sigma, eps)
    p, total = histogram(lambda x: float(f(x)), xmin, xmax, n)
    print(f"    // {name}")
    print(f"    {{{type_index}, {mu!r}, {sigma!r}, {n}, {eps!r}, {xmin!r}, {xmax!r}, "
          f"{mp.nstr(total, 17)}L,")
    texts = [mp.nstr(v, 17) for v in p]
    rows = [", ".join(texts[k:k + 4]) for k in range(0, len(texts), 4)]
    print("     {" + ",\n      ".join(rows) + "}},")


if __name__ == "__main__":
    case("Normal, the standard one at N = 32, eps = 1E-7", 0, 0.0, 1.0, 32, 1e-7)
    case("Normal, counts per year", 0, 1e6, 1e5, 32, 1e-8)
    case("LogNormal_2P, yield strength", 1, 200.0, 20.0, 32, 1e-8)
    case("Gumbelovo_I", 2, 6.0, 0.6, 32, 1e-8)
    case("Gumbelovo_II", 3, 6.0, 0.6, 32, 1e-8)

#!/usr/bin/python3
"""Fixtures and reference values for tests/rawdata/maximum_likelihood_test.cpp.

1. Four samples of 500 values, drawn once with numpy's generator seeded 20270104 and written with
   six significant digits (so that the file's text is the value the program reads):
   ml_normal.txt     Normal, mean 278, standard deviation 37
   ml_lognormal.txt  LogNormal with threshold 0, ln x ~ N(5.6, 0.14)
   ml_weibull.txt    Weibull with threshold 0, shape 3.2, scale 300
   ml_gumbel.txt     Gumbel of the largest value, location 260, scale 30
   Run with --write-fixtures to write them again into tests/rawdata/data/; the figures below read
   them.

2. For each sample and each of the four families, scipy.stats' maximum-likelihood fit in the
   parametrisation the program uses (the threshold fixed at 0 where the family has none):
     norm.fit -> (loc, scale)              Mi, Sigma
     lognorm.fit(floc=0) -> (s, 0, scale)  Mi = ln scale, Sigma = s
     weibull_min.fit(floc=0) -> (c, 0, scale)  k = c, lambda = scale
     gumbel_r.fit -> (loc, scale)          Mi, Beta
   each optimum polished by solving the likelihood equations with brentq (the optimisers stop
   near 1e-5); the log-likelihood sum(logpdf); AIC = 2k - 2 lnL, BIC = k ln n - 2 lnL with k = 2;
   and the Kolmogorov-Smirnov statistic of stats.kstest against the fitted distribution.

Run: /usr/bin/python3 likelihood_reference.py [--write-fixtures]   (prints the C++ table)
"""
import math
import pathlib
import sys

import numpy as np
from scipy import optimize, stats

DATA = pathlib.Path(__file__).resolve().parent.parent / "rawdata" / "data"
SEED = 20270104
N = 500


def draw():
    rng = np.random.default_rng(SEED)
    return {
        "ml_normal.txt": rng.normal(278.0, 37.0, N),
        "ml_lognormal.txt": rng.lognormal(5.6, 0.14, N),
        "ml_weibull.txt": 300.0 * rng.weibull(3.2, N),
        "ml_gumbel.txt": rng.gumbel(260.0, 30.0, N),
    }


def write_fixtures():
    for name, values in draw().items():
        (DATA / name).write_text("".join("%.6g\n" % v for v in values))


def read(name):
    return np.array([float(line) for line in (DATA / name).read_text().split()])


def fit_weibull(x):
    c0, _, _ = stats.weibull_min.fit(x, floc=0)
    lx = np.log(x)

    def equation(c):
        w = x ** c
        return 1.0 / c + lx.mean() - (w * lx).sum() / w.sum()

    c = optimize.brentq(equation, c0 * 0.9, c0 * 1.1, xtol=1e-15, rtol=1e-15)
    return c, ((x ** c).mean()) ** (1.0 / c)


def fit_gumbel(x):
    _, b0 = stats.gumbel_r.fit(x)
    low = x.min()

    def equation(b):
        w = np.exp(-(x - low) / b)
        return x.mean() - (w * x).sum() / w.sum() - b

    b = optimize.brentq(equation, b0 * 0.9, b0 * 1.1, xtol=1e-15, rtol=1e-15)
    loc = low - b * math.log(np.exp(-(x - low) / b).mean())
    return loc, b


def families(x):
    mu, sigma = stats.norm.fit(x)
    s, _, scale = stats.lognorm.fit(x, floc=0)
    k, lam = fit_weibull(x)
    loc, beta = fit_gumbel(x)
    return [
        ("Normal", (mu, sigma), stats.norm(mu, sigma)),
        ("LogNormal2P", (math.log(scale), s), stats.lognorm(s, 0, scale)),
        ("Weibull", (k, lam), stats.weibull_min(k, 0, lam)),
        ("GumbelI", (loc, beta), stats.gumbel_r(loc, beta)),
    ]


def main():
    if "--write-fixtures" in sys.argv:
        write_fixtures()
    for name in ["ml_normal.txt", "ml_lognormal.txt", "ml_weibull.txt", "ml_gumbel.txt"]:
        x = read(name)
        for family, params, dist in families(x):
            ll = dist.logpdf(x).sum()
            ks = stats.kstest(x, dist.cdf).statistic
            aic = 4 - 2 * ll
            bic = 2 * math.log(len(x)) - 2 * ll
            print('    {"%s", DistributionType::%s, %.12g, %.12g, %.12g, %.12g, %.12g, %.12g},'
                  % (name, family, params[0], params[1], ll, aic, bic, ks))


if __name__ == "__main__":
    main()

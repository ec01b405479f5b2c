#!/usr/bin/python3
"""Fixture and reference values for tests/rawdata/fit_session_test.cpp.

1. The fixture tests/rawdata/data/fit_normal.txt: 1000 values drawn once from a normal
   distribution (mean 50, standard deviation 5) with numpy's generator seeded 20240611, written
   with four decimals (so every value has at most six significant digits and its six-digit text
   is the value itself). Run with --write-fixture to write it again; the figures below read it.

2. Independent figures for a fit of those values with 32 classes and the fitting epsilon 1E-7,
   computed here from the description of the computation, with numpy for the sums and
   scipy.stats.norm for every density (not the program's formulas):
   - the data histogram: w = (Max - Min)/32 between the six-digit extremes, a value in class
     round((v - Min)/w - 0.5) + 1 with ties to even, clipped to 1..32; probabilities count/1000;
     class values from the first to the last (Min + w/2 and Max - w/2, each at six digits);
   - the statistics of a histogram: mean, variance, standard deviation, coefficient of
     variation in percent, skewness and excess kurtosis as the standardised moments of the
     class values, the median interpolated in the class where the cumulative sum reaches 0.5,
     the mode the first class of highest probability;
   - the Normal type fitted with mean and standard deviation at six digits: over the data's
     range [Min, Max] for the tightness 1 - ((2/n) sum((y - p)(p - mean(p))) + mean((y - p)^2))
     / sum(y (y - 1/n)^2) against the data probabilities y; and over its own range (the walk
     from the mean in steps of 0.01 sigma until the density is below 1E-7 of its peak, both
     ways) for its row of the table;
   - a histogram's probabilities are the densities at the interval midpoints divided by their
     sum; R = sum(1/p), and p with round(R p) = 0 are dropped (none are here); Total = 1/(the
     smaller end probability).

Run: /usr/bin/python3 fit_reference.py [--write-fixture]   (prints the figures the test embeds)
"""
import math
import pathlib
import sys
from decimal import Decimal, ROUND_HALF_UP, getcontext

import numpy as np
from mpmath import mp, mpf
from scipy import stats

getcontext().prec = 2000
mp.prec = 64
FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "rawdata" / "data"
N = 32
EPSILON = 1e-7


def write_fixture():
    rng = np.random.default_rng(20240611)
    normal = rng.normal(50.0, 5.0, 1000)
    (FIXTURES / "fit_normal.txt").write_text("".join("%.4f\n" % v for v in normal))


def six_digits(x):
    """The value of StrNaCarku(x): six significant digits, a 5 in the first dropped digit of the
    exact binary value rounding away from zero."""
    if x == 0:
        return 0.0
    d = Decimal(x)
    e = d.adjusted()
    q = d.scaleb(-e).quantize(Decimal("0.00001"), rounding=ROUND_HALF_UP)
    return float(q.scaleb(e))


def statistics_row(p, first, last):
    n = len(p)
    dx = (last - first) / (n - 1)
    x = first + dx * np.arange(n)
    mean = float(np.sum(x * p))
    d = x - mean
    variance = float(np.sum(d * d * p))
    sd = math.sqrt(variance)
    skewness = float(np.sum(d ** 3 * p)) / variance ** 1.5
    kurtosis = float(np.sum(d ** 4 * p)) / variance ** 2 - 3
    cumulative = np.cumsum(p)
    k = int(np.argmax(cumulative >= 0.5))
    median = (first - dx / 2 + k * dx) + dx * (0.5 - (cumulative[k] - p[k])) / p[k]
    mode = first + int(np.argmax(p)) * dx
    return {
        "median": six_digits(median),
        "mode": six_digits(mode),
        "mean": mean,
        "variance": variance,
        "standardDeviation": sd,
        "variation": sd / abs(mean) * 100,
        "skewness": skewness,
        "kurtosis": kurtosis,
    }


def probabilities(density, xmin, xmax):
    width = (xmax - xmin) / N
    midpoints = np.array([xmin + (i - 0.5) * width for i in range(1, N + 1)])
    p = density(midpoints)
    p = p / np.sum(p)
    # In extended precision, as the count scale is kept: 1/p of a tiny p overflows a double.
    reciprocal_sum = sum(mpf(1) / mpf(v) for v in p if v != 0)
    while reciprocal_sum > 9223372036854775807:
        reciprocal_sum /= 10
    p[[int(mp.nint(reciprocal_sum * mpf(v))) == 0 for v in p]] = 0
    return p


def tightness(y, fitted):
    cross = np.sum((y - fitted) * (fitted - np.mean(fitted)))
    square = np.mean((y - fitted) ** 2)
    return 1 - (2 / N * cross + square) / np.sum(y * (y - 1 / N) ** 2)


def symmetric_walk(f, x0, h, eps):
    threshold = eps * f(x0)
    x = x0
    while f(x) > threshold:
        x = x + h
    upper = x
    x, d = x0, f(x0)
    while d > threshold:
        x = x - h
        d = f(x)
    return x, upper


def show(name, row):
    print(name)
    for key, value in row.items():
        print("    %-18s %.17g" % (key, value))


def data_histogram(name):
    values = np.array([float(line) for line in (FIXTURES / name).read_text().split()])
    lo, hi = six_digits(values.min()), six_digits(values.max())
    w = (hi - lo) / N
    counts = np.zeros(N)
    for v in values:
        k = int(np.rint((v - lo) / w - 0.5))  # numpy rounds half to even
        counts[min(max(k, 0), N - 1)] += 1
    data = {
        "y": counts / len(values),
        "lo": lo,
        "hi": hi,
        "first": six_digits(lo + w / 2),
        "last": six_digits(hi - w / 2),
        "mean": six_digits(float(np.mean(values))),
        "sd": six_digits(float(np.std(values, ddof=1))),
    }
    print("%s: %d values, Min %.17g, Max %.17g, class values %.17g .. %.17g"
          % (name, len(values), lo, hi, data["first"], data["last"]))
    print("class counts", [int(c) for c in counts])
    print("fitting mean %.17g, standard deviation %.17g" % (data["mean"], data["sd"]))
    return data


def normal_figures(data):
    y, lo, hi, first = data["y"], data["lo"], data["hi"], data["first"]
    show("raw data row", statistics_row(y, first, data["last"]))
    normal = stats.norm(data["mean"], data["sd"])
    print("Normal tightness over [Min, Max]: %.17g" % tightness(y, probabilities(normal.pdf, lo, hi)))

    # Fitting mode keeps [first, last] only where the density is negligible at both ends; at
    # three standard deviations it is not, so the walk runs.
    assert normal.pdf(first) > EPSILON * normal.pdf(data["mean"])
    xmin, xmax = symmetric_walk(normal.pdf, data["mean"], 0.01 * data["sd"], EPSILON)
    own = probabilities(normal.pdf, xmin, xmax)
    width = (xmax - xmin) / N
    print("Normal own range [%.17g, %.17g], Total %.17g" % (xmin, xmax, 1 / min(own[0], own[-1])))
    first, last = six_digits(xmin + width / 2), six_digits(xmax - width / 2)
    show("Normal row", statistics_row(own, first, last))
    # The two middle classes hold equal probabilities but for rounding, so either is the mode.
    dx = (last - first) / (N - 1)
    print("Normal middle class values %.17g, %.17g"
          % (six_digits(first + 15 * dx), six_digits(first + 16 * dx)))


def weibull_figures(data):
    """The scan of shapes k = 1.5, 1.51, ... (added up in doubles) while k < 8.04, each with
    the scale lambda = mean / Gamma(1 + 1/k) over the data's range; a later k is kept only with a
    strictly larger tightness."""
    best_k, best_t = 0.0, 0.0
    k = 1.5
    while k < 8.04:
        scale = data["mean"] / math.gamma(1 + 1 / k)
        t = tightness(data["y"], probabilities(stats.weibull_min(k, scale=scale).pdf,
                                               data["lo"], data["hi"]))
        if t > best_t:
            best_k, best_t = k, t
        k += 0.01
    print("Weibull best shape %.17g, tightness %.17g" % (best_k, best_t))


def main():
    if "--write-fixture" in sys.argv:
        write_fixture()
    data = data_histogram("fit_normal.txt")
    normal_figures(data)
    weibull_figures(data)


main()

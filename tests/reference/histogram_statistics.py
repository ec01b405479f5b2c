#!/usr/bin/python3
"""Reference values for tests/tessalib/histogram_statistics_test.cpp.

The moments are evaluated twice, independently of the library: with mpmath at 50 digits from the
exact decimal probabilities, and with scipy's discrete distribution (mean, variance, skewness,
excess kurtosis); the script stops if the two disagree. The probability statistics (mean and
weighted deviation of the probabilities, cross products, correlation, regression, tightness) and
the median/mode texts come from mpmath alone. Run: /usr/bin/python3 histogram_statistics.py
"""
from mpmath import mp, mpf, sqrt, fabs
from scipy import stats

mp.dps = 50

# (name, min, max, probabilities); class k has the value min + k*(max-min)/(n-1).
HISTOGRAMS = [
    ("right_skewed_with_empty_class", "10", "40", ["0.05", "0.30", "0.25", "0.20", "0.12", "0", "0.08"]),
    ("left_skewed", "-2.5", "7.5", ["0.04", "0.08", "0.18", "0.30", "0.40"]),
]

# (name, fitted, data) for the tightness of a fitted histogram against a data histogram.
TIGHTNESS = [
    ("close_fit", ["0.12", "0.18", "0.36", "0.22", "0.12"], ["0.1", "0.2", "0.4", "0.2", "0.1"]),
    ("shifted_fit", ["0.05", "0.1", "0.2", "0.4", "0.25"], ["0.1", "0.2", "0.4", "0.2", "0.1"]),
]


def num(x):
    """17 significant digits, enough to pin a double."""
    return mp.nstr(x, 17)


def text(x):
    """The library's scientific layout: 6 significant digits, a blank in front of x >= 0."""
    s = format(float(x), ".5E")
    return s if x < 0 else " " + s


def histogram_row(name, lo, hi, probs):
    lo, hi = mpf(lo), mpf(hi)
    p = [mpf(v) for v in probs]
    n = len(p)
    dx = (hi - lo) / (n - 1)
    x = [lo + k * dx for k in range(n)]
    mean = sum(xk * pk for xk, pk in zip(x, p))
    d = [xk - mean for xk in x]
    mad = sum(fabs(dk) * pk for dk, pk in zip(d, p))
    var = sum(dk**2 * pk for dk, pk in zip(d, p))
    skew = sum(dk**3 * pk for dk, pk in zip(d, p)) / var**mpf("1.5")
    kurt = sum(dk**4 * pk for dk, pk in zip(d, p)) / var**2 - 3

    dist = stats.rv_discrete(values=([float(v) for v in x], [float(v) for v in p]))
    s_mean, s_var, s_skew, s_kurt = (float(v) for v in dist.stats(moments="mvsk"))
    for mine, theirs in ((mean, s_mean), (var, s_var), (skew, s_skew), (kurt, s_kurt)):
        assert abs(float(mine) - theirs) <= 1e-12 * max(1.0, abs(theirs)), (name, mine, theirs)

    mean_y = sum(p) / n
    dev_y = sqrt(sum(pk * (pk - mean_y) ** 2 for pk in p))
    cross = sum((xk - mean) * (pk - mean_y) for xk, pk in zip(x, p) if pk != 0)
    sigma_x = sqrt(var)
    correlation = cross / (sigma_x * dev_y)
    regression_x = cross / var
    regression_y = cross / dev_y**2

    # Interval median: interpolated inside the class where the running sum reaches one half.
    running = mpf(0)
    for k, pk in enumerate(p):
        running += pk
        if running >= mpf("0.5"):
            interval_median = lo - dx / 2 + k * dx + dx * (mpf("0.5") - (running - pk)) / pk
            discrete_median = lo - dx + (k + 1) * dx
            break
    mode = x[max(range(n), key=lambda k: (p[k], -k))]

    print(f"// {name}")
    print(f"{{{lo}, {hi}, {{{', '.join(probs)}}},")
    print(f" {num(mean)}, {num(mad)}, {num(var)}, {num(skew)}, {num(kurt)},")
    print(f" {num(mean_y)}, {num(dev_y)}, {num(cross)},")
    print(f' "{text(interval_median)}", "{text(discrete_median)}", "{text(mode)}",')
    print(f' "{text(correlation)}", "{text(regression_x)}", "{text(regression_y)}"}},')


def tightness_row(name, fitted, data):
    f = [mpf(v) for v in fitted]
    y = [mpf(v) for v in data]
    n = len(f)
    data_dev2 = sum(yk * (yk - mpf(1) / n) ** 2 for yk in y)
    mean_f = sum(f) / n
    q = sum((yk - fk) ** 2 for yk, fk in zip(y, f)) / n
    t = sum((yk - fk) * (fk - mean_f) for yk, fk in zip(y, f))
    tightness = 1 - (2 * t / n + q) / data_dev2
    print(f"// {name}: sigmaMY2 = {num(data_dev2)}")
    print(f"{{{{{', '.join(fitted)}}}, {{{', '.join(data)}}}, {num(data_dev2)}, {num(tightness)}}},")


for row in HISTOGRAMS:
    histogram_row(*row)
for row in TIGHTNESS:
    tightness_row(*row)

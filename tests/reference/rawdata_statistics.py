#!/usr/bin/python3
"""Reference values for tests/rawdata/raw_data_file_test.cpp.

The first statistics of a raw-data file, computed with mpmath at 50 digits from the exact decimal
values: the mean, the sample standard deviation (sum of squared deviations over n - 1) and the
skewness sum((v - mean)^3) / sd^3 / n with that sample deviation. scipy's skewness (which divides
by the population deviation) is converted and compared as an independent check.
Run: /usr/bin/python3 rawdata_statistics.py
"""
from mpmath import mp, mpf, sqrt
from scipy import stats

mp.dps = 50

DATA = {
    "three_values_file": ["1", "2.5", "-300"],
    "flange_thickness": ["12.5", "13.1", "11.9", "14.2", "12.8", "13.7", "15.0", "11.4", "12.8"],
}


def num(x):
    return mp.nstr(x, 17)


for name, texts in DATA.items():
    values = [mpf(t) for t in texts]
    n = len(values)
    mean = sum(values) / n
    sample_sd = sqrt(sum((v - mean) ** 2 for v in values) / (n - 1))
    skewness = sum((v - mean) ** 3 for v in values) / sample_sd ** 3 / n

    # scipy: population skewness g1 = m3 / m2^1.5; ours uses the sample deviation instead.
    g1 = stats.skew([float(t) for t in texts], bias=True)
    population_sd = sqrt(sum((v - mean) ** 2 for v in values) / n)
    converted = g1 * float(population_sd ** 3 / sample_sd ** 3)
    assert abs(converted - float(skewness)) < 1e-12 * max(1.0, abs(float(skewness))), name

    print(f"{name}: mean {num(mean)}  sd {num(sample_sd)}  skewness {num(skewness)}")

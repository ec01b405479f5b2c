#!/usr/bin/env python3
"""Sampling reference for the refined computation, written from the physics alone.

No histograms and none of the program's interval conventions: every random input is drawn from
its continuous distribution, and a crack grows by the law of the model,

  Sn(n)  = C * dS^m * Nn,   dS = k * load,   Nn = X1 + ... + Xn  (independent annual counts Xi;
           N0 = 0),
  k      = 1000/(w h) tension, 6E6/(w h^2) pure bending, 3 s 1000/(2 w h^2) three-point bending,
           2 s 1000/(w h^2) four-point bending,
  R(a1, a2) = integral from a1 to a2 of da / (F(a) sqrt(pi a))^m,  F the calibration cubic in a/h
           of the load type (bending with supports interpolated linearly in s/h),
  aac    = h - 1000 load q (tension) or h - 1000 sqrt(load q) (bending), q the yield factor
           1/(w fy), 6/(w fy), 3 s/(2000 w fy), 2 s/(1000 w fy); held to a0 from below and to
           0.3 h from above,
  F (failure) in year n:     Sn(n) >= R(a0, aac)
  U (below ad) in year n:    Sn(n) <  R(a0, ad) and not F
  D:                         neither (at or above ad and not F),

so that U, D and F divide the structures between them even where aac lies below ad: failure
counts first,

with one draw of a0, the load and fy per structure (the same in the stress range and in aac) and
one draw of ad. The integral is exact to about 1e-12: Gauss-Legendre in ln a on a fine grid,
accumulated, and interpolated by a cubic spline in ln a.

Each case prints p(F) and p(U) by year with the standard error, and the first year whose p(F)
reaches Pd with the years where the 95 % interval of p(F) straddles Pd.

Run: /usr/bin/python3 tests/reference/refined_sampling.py [samples]   (10^6 by default;
about two and a half minutes for the six cases)

Inspections that find no crack (--inspected): each structure keeps its a0, load and fy for life,
its Nn grows by the same independent annual counts, and every inspection draws its own ad. An
inspection in year t finds no crack when Sn(t) < R(a0, ad_t). Block j holds, in each year y from
the j-th inspection on, the frequencies among the structures that passed inspections 1..j:
  F: Sn(y) >= R(a0, aac),   U: Sn(y) < R(a0, ad') with an ad' drawn afresh and not F,
  D: the rest.
The inspection years are the program's (the later-inspection rule from the lower bound of each
bracket: one year before the previous block reaches Pd); the script prints the first year each
block's F reaches Pd, from which the next inspection year follows, so the years can be checked.

Run: /usr/bin/python3 tests/reference/refined_sampling.py --inspected [samples] [case ...]
(10^6 by default; under a minute for the five cases with inspections)

An uncertain material constant and model uncertainty (case keys C_cov and B_cov): each structure
draws C (lognormal with the mean C) and the stress-range model factor B (lognormal with mean 1)
once, for its whole life, and grows by Sn = C (B dS)^m Nn.
"""
import math
import sys

import numpy as np
from scipy.interpolate import CubicSpline

CALIBRATION = {
    0: {None: (1.1082, 0.6956, 1.2486, 8.415)},
    1: {None: (1.1211, -1.1975, 5.0694, -3.4248)},
    2: {2: (1.0259, -1.4659, 4.9318, -2.4637), 4: (1.0691, -1.3496, 5.1865, -3.3509),
        8: (1.0963, -1.3052, 5.2829, -3.5972), 16: (1.1079, -1.2328, 5.0551, -3.2837),
        80: (1.118, -1.1964, 5.0176, -3.3127)},
    3: {2: (1.2505, -1.7928, 6.3295, -4.4492), 4: (1.1535, -1.2847, 5.1957, -3.5502),
        8: (1.1202, -1.1634, 4.8443, -3.0085), 16: (1.1222, -1.2277, 5.2654, -3.7958),
        80: (1.1179, -1.1235, 4.5993, -2.5619)},
}


def calibration_coefficients(load_type, s_over_h):
    table = CALIBRATION[load_type]
    if None in table:
        return np.array(table[None])
    points = sorted(table)
    if s_over_h <= points[0]:
        return np.array(table[points[0]])
    if s_over_h >= points[-1]:
        return np.array(table[points[-1]])
    for low, high in zip(points, points[1:]):
        if low < s_over_h <= high:
            t = (s_over_h - low) / (high - low)
            return np.array(table[low]) + t * (np.array(table[high]) - np.array(table[low]))
    raise ValueError(s_over_h)


def stress_factor(case):
    w, h, s = case["w"], case["h"], case["s"]
    return {0: 1000 / (w * h), 1: 6e6 / (w * h * h), 2: 3 * s * 1000 / (2 * w * h * h),
            3: 2 * s * 1000 / (w * h * h)}[case["type"]]


def yield_factor(case, fy):
    w, s = case["w"], case["s"]
    return {0: 1 / (w * fy), 1: 6 / (w * fy), 2: 3 * s / (2000 * w * fy),
            3: 2 * s / (1000 * w * fy)}[case["type"]]


def primitive(case, lowest):
    """G(a) = integral from `lowest` to a, as a spline in ln a up to 0.3 h (and a little beyond)."""
    h, m = case["h"], case["m"]
    c = calibration_coefficients(case["type"], case["s"] / h)
    nodes, weights = np.polynomial.legendre.leggauss(12)
    u = np.linspace(math.log(lowest), math.log(0.31 * h), 40001)
    mid, half = (u[1:] + u[:-1]) / 2, (u[1:] - u[:-1]) / 2
    x = mid[:, None] + half[:, None] * nodes[None, :]
    a = np.exp(x)
    alpha = a / h
    f = c[0] + c[1] * alpha + c[2] * alpha ** 2 + c[3] * alpha ** 3
    integrand = a / (np.sqrt(math.pi * a) * f) ** m
    pieces = (integrand * weights[None, :]).sum(axis=1) * half
    g = np.concatenate([[0.0], np.cumsum(pieces)])
    spline = CubicSpline(u, g)
    return lambda values: spline(np.log(values))


def critical_size(case, load, fy):
    """The critical crack size of each structure from its load and yield strength, before it is held
    to its a0 and to the cap 0.3 h: -inf where load * q <= 0 (the critical size is a0 itself)."""
    h = case["h"]
    lq = load * yield_factor(case, fy)
    return np.where(lq > 0, h - 1000 * lq if case["type"] == 0 else h - 1000 * np.sqrt(np.abs(lq)),
                    -np.inf)


def lognormal(rng, mean, sd, size):
    s2 = math.log(1 + (sd / mean) ** 2)
    return rng.lognormal(math.log(mean) - s2 / 2, math.sqrt(s2), size)


def material_effect(rng, case, stress_range, size):
    """C * (B * dS)^m for each structure: C lognormal with the mean case["C"] and the coefficient
    of variation case["C_cov"], B lognormal with mean 1 and case["B_cov"]; drawn only when their
    coefficient of variation is above 0, so that cases without them keep their random stream."""
    c = case["C"]
    if case.get("C_cov", 0) > 0:
        c = lognormal(rng, case["C"], case["C_cov"] * case["C"], size)
    b = 1.0
    if case.get("B_cov", 0) > 0:
        b = lognormal(rng, 1.0, case["B_cov"], size)
    return c * (b * stress_range) ** case["m"]


def simulate(case, samples, seed=20261216, chunk=100_000):
    rng = np.random.default_rng(seed)
    years = case["years"]
    g = primitive(case, 1e-3)
    k = stress_factor(case)
    h = case["h"]
    hits_f = np.zeros(years + 1)
    hits_u = np.zeros(years + 1)
    done = 0
    while done < samples:
        size = min(chunk, samples - done)
        a0 = np.maximum(lognormal(rng, *case["a0"], size), 1e-3)
        fy = lognormal(rng, *case["fy"], size)
        load = rng.normal(*case["load"], size)
        ad = np.maximum(rng.normal(*case["ad"], size), 1e-3)
        aac = np.maximum(critical_size(case, load, fy), a0)
        aac = np.where(aac / h >= 0.3, 0.3 * h, aac)
        effect = material_effect(rng, case, k * load, size)
        t_f = (g(aac) - g(a0)) / effect
        t_u = (g(ad) - g(a0)) / effect
        n = np.zeros(size)
        hits_f[0] += np.count_nonzero(t_f <= 0)
        hits_u[0] += np.count_nonzero((t_u > 0) & (t_f > 0))
        for year in range(1, years + 1):
            n += rng.normal(*case["counts"], size)
            failed = n >= t_f
            hits_f[year] += np.count_nonzero(failed)
            hits_u[year] += np.count_nonzero((n < t_u) & ~failed)
        done += size
    return hits_f / samples, hits_u / samples


def simulate_inspected(case, samples, inspections, seed=20261217, chunk=100_000):
    """Blocks 1..len(inspections): F and U frequencies by year among the structures that passed
    the inspections so far, with the count of those structures."""
    rng = np.random.default_rng(seed)
    years = case["years"]
    blocks = len(inspections)
    g = primitive(case, 1e-3)
    k = stress_factor(case)
    h = case["h"]
    hits_f = np.zeros((blocks + 1, years + 1))
    hits_u = np.zeros((blocks + 1, years + 1))
    passed = np.zeros(blocks + 1)
    done = 0
    while done < samples:
        size = min(chunk, samples - done)
        a0 = np.maximum(lognormal(rng, *case["a0"], size), 1e-3)
        fy = lognormal(rng, *case["fy"], size)
        load = rng.normal(*case["load"], size)
        aac = np.maximum(critical_size(case, load, fy), a0)
        aac = np.where(aac / h >= 0.3, 0.3 * h, aac)
        effect = material_effect(rng, case, k * load, size)
        t_f = (g(aac) - g(a0)) / effect
        # One ad for each inspection and one more: block j judges U against the ad of
        # inspection j + 1, which none of the inspections 1..j has seen.
        t_u = [(g(np.maximum(rng.normal(*case["ad"], size), 1e-3)) - g(a0)) / effect
               for _ in range(blocks + 1)]
        # alive[j]: the structures that passed inspections 1..j.
        alive = [np.ones(size, dtype=bool) for _ in range(blocks + 1)]
        n = np.zeros(size)
        block = 0
        for year in range(0, years + 1):
            if year > 0:
                n += rng.normal(*case["counts"], size)
            while block < blocks and inspections[block] == year:
                alive[block + 1] = alive[block] & (n < t_u[block])
                block += 1
                passed[block] += np.count_nonzero(alive[block])
            failed = n >= t_f
            for j in range(1, block + 1):
                hits_f[j, year] += np.count_nonzero(alive[j] & failed)
                hits_u[j, year] += np.count_nonzero(alive[j] & (n < t_u[j]) & ~failed)
        done += size
    return hits_f, hits_u, passed


def report_inspected(case, samples):
    inspections = case["inspections"]
    pd = case["pd"]
    print(f"== {case['name']}: inspections in years {inspections}")
    print("block  year  p(F)          se(F)     p(U)        passed")
    hits_f, hits_u, passed = simulate_inspected(case, samples, inspections)
    for block in range(1, len(inspections) + 1):
        count = passed[block]
        p_f = hits_f[block] / count
        p_u = hits_u[block] / count
        start = inspections[block - 1]
        first = next((y for y in range(start, len(p_f)) if p_f[y] >= pd), None)
        se = np.sqrt(p_f * (1 - p_f) / count)
        straddle = [y for y in range(start, len(p_f)) if abs(p_f[y] - pd) <= 1.96 * se[y]]
        print(f"-- block {block}: first year with p(F) >= Pd: {first}; 95 % interval straddles "
              f"Pd in years {straddle}")
        shown = sorted(set(range(start, len(p_f), 5)) |
                       ({first - 1, first} if first is not None else set()))
        for year in shown:
            print(f"{block:5d}  {year:4d}  {p_f[year]:.6e}  {se[year]:.2e}  {p_u[year]:.6f}  "
                  f"{int(count)}")


# The program's inspection years for the cases with an uncertain material (from the lower bound of
# each bracket, as for the others).
INSPECTIONS_SPREAD_FIRST_START = [22, 33, 47]
INSPECTIONS_SPREAD_TENSION = [21, 29, 39]
FIRST_START = dict(name="first start (three-point bending, aac capped)", type=2, s=400.0, h=100.0,
                   w=10.0, m=3.0, C=2.2e-13, counts=(1e6, 1e5), fy=(200.0, 20.0),
                   load=(6.0, 0.6), a0=(0.2, 0.05), ad=(2.0, 0.2), pd=0.02277, years=80,
                   inspections=[34, 48, 64])
CASES = [
    FIRST_START,
    dict(FIRST_START, name="tension, aac about 25 mm", type=0, C=2.0e-14, fy=(100.0, 5.0),
         load=(75.0, 3.75), inspections=[40, 52, 64]),
    dict(FIRST_START, name="pure bending, aac about 17 mm", type=1, C=3.5e-15, fy=(200.0, 10.0),
         load=(2.3, 0.115), inspections=[38, 50, 63]),
    dict(FIRST_START, name="three-point bending, aac about 15 mm", type=2, C=3.0e-14,
         fy=(100.0, 5.0), load=(12.0, 0.6), inspections=[36, 47, 59]),
    dict(FIRST_START, name="four-point bending, aac about 15 mm", type=3, C=3.0e-14,
         fy=(100.0, 5.0), load=(9.0, 0.45), inspections=[28, 37, 46]),
    # A load so high that about a quarter of the structures start with aac at or below a0: they
    # have failed in year 0 while their crack is still below ad.
    dict(FIRST_START, name="first start under 30 +- 3 kN, failed from the start", load=(30.0, 3.0),
         inspections=[]),
    # An uncertain material constant (lognormal, CoV 0.35) and stress-range model factor
    # (lognormal, mean 1, CoV 0.1), each fixed for a structure's life.
    dict(FIRST_START, name="first start, C with CoV 0.35 and B with CoV 0.1", C_cov=0.35,
         B_cov=0.1, inspections=INSPECTIONS_SPREAD_FIRST_START),
    dict(FIRST_START, name="tension, aac about 25 mm, C with CoV 0.3 and B with CoV 0.15", type=0,
         C=2.0e-14, fy=(100.0, 5.0), load=(75.0, 3.75), C_cov=0.3, B_cov=0.15,
         inspections=INSPECTIONS_SPREAD_TENSION),
]


def report(case, samples):
    p_f, p_u = simulate(case, samples)
    se_f = np.sqrt(p_f * (1 - p_f) / samples)
    pd = case["pd"]
    first = next((y for y in range(len(p_f)) if p_f[y] >= pd), None)
    straddle = [y for y in range(len(p_f)) if abs(p_f[y] - pd) <= 1.96 * se_f[y]]
    print(f"== {case['name']}: first year with p(F) >= Pd: {first}; "
          f"95 % interval straddles Pd in years {straddle}")
    print("year  p(F)          se(F)     p(U)")
    for year in range(0, len(p_f), 5):
        print(f"{year:4d}  {p_f[year]:.6e}  {se_f[year]:.2e}  {p_u[year]:.6f}")
    if first is not None:
        for year in (first - 1, first):
            print(f"{year:4d}  {p_f[year]:.6e}  {se_f[year]:.2e}  {p_u[year]:.6f}")
    return p_f, p_u


if __name__ == "__main__":
    arguments = sys.argv[1:]
    inspected = "--inspected" in arguments
    arguments = [a for a in arguments if a != "--inspected"]
    count = int(arguments[0]) if arguments else 1_000_000
    only = arguments[1:] if len(arguments) > 1 else None
    for index, case in enumerate(CASES):
        if only and str(index) not in only:
            continue
        if inspected:
            if case["inspections"]:
                report_inspected(case, count)
        else:
            report(case, count)

#!/usr/bin/env python3
"""Sampling reference for the refined computation after an inspection history, from the physics
alone (the model and the helpers of refined_sampling.py: continuous inputs, one a0, load and fy per
structure for life, independent annual counts, an independent ad at every inspection).

The records, in their order:
  none in year t:              the crack of year t is below that inspection's ad,
  crack a_hat +- sd in year t: the crack of year t is at or above that inspection's ad, the
                               structure has not failed by t (its own aac, the measured crack
                               exists), and the measured size is a(t) + e, e normal (0, sd),
  repaired in year t:          the crack is replaced by a new a0 drawn from its distribution; it
                               grows from year t under the counts after t, with the same load and fy.
Every structure carries an importance weight, the likelihood of the records: P(ad > a(t)) for no
crack, P(ad <= a(t)) * normal density of a_hat - a(t) * [not failed] for a crack (ad is normal, so
both chances are exact normal distribution values, not draws). After the last record each year y
gives the weighted frequencies of
  F: failed by y,  U: a(y) below a fresh ad and not failed,
with their standard error from the effective sample size, the first year from the last record's on
whose p(F) reaches Pd, and the years where the 95 % interval of p(F) straddles Pd.

Run: /usr/bin/python3 tests/reference/refined_history_sampling.py [samples] [case ...]
(10^6 by default; about a minute and a half for the four cases)
"""
import math
import sys

import numpy as np
from scipy.special import ndtr

from refined_sampling import FIRST_START, critical_size, lognormal, material_effect, primitive, \
    stress_factor


def inverse_primitive(case, lowest):
    """a(G): the crack size of a value of the primitive from `lowest`, by interpolation in ln a."""
    g = primitive(case, lowest)
    u = np.linspace(math.log(lowest), math.log(0.31 * case["h"]), 200001)
    values = g(np.exp(u))
    return g, lambda target: np.exp(np.interp(target, values, u))


def simulate_history(case, samples, seed=20270104, chunk=100_000):
    rng = np.random.default_rng(seed)
    years = case["years"]
    history = case["history"]
    g, size_of = inverse_primitive(case, 1e-3)
    k = stress_factor(case)
    h = case["h"]
    ad_mean, ad_sd = case["ad"]
    last = history[-1][0]
    sum_w = 0.0
    sum_w2 = 0.0
    hits_f = np.zeros(years + 1)
    hits_u = np.zeros(years + 1)
    done = 0
    while done < samples:
        size = min(chunk, samples - done)
        a0 = np.maximum(lognormal(rng, *case["a0"], size), 1e-3)
        fy = lognormal(rng, *case["fy"], size)
        load = rng.normal(*case["load"], size)
        raw = critical_size(case, load, fy)
        effect = material_effect(rng, case, k * load, size)

        def critical(start):
            aac = np.maximum(raw, start)
            return g(np.where(aac / h >= 0.3, 0.3 * h, aac))

        start_g = g(a0)
        level_f = critical(a0)
        n = np.zeros(size)  # Nn since the crack started (year 0 or the last repair)
        weight = np.ones(size)
        record = 0
        for year in range(0, years + 1):
            if year > 0:
                n += rng.normal(*case["counts"], size)
            state = start_g + effect * n
            while record < len(history) and history[record][0] == year:
                _, outcome, a_hat, sd = history[record]
                crack = size_of(state)
                if outcome == "none":
                    weight *= 1 - ndtr((crack - ad_mean) / ad_sd)
                elif outcome == "crack":
                    alive = state < level_f
                    density = np.exp(-0.5 * ((a_hat - crack) / sd) ** 2) / (sd * math.sqrt(2 * math.pi))
                    weight *= ndtr((crack - ad_mean) / ad_sd) * density * alive
                else:
                    new_a0 = np.maximum(lognormal(rng, *case["a0"], size), 1e-3)
                    start_g = g(new_a0)
                    level_f = critical(new_a0)
                    n = np.zeros(size)
                    state = start_g.copy()
                record += 1
            if year >= last:
                failed = state >= level_f
                fresh = np.maximum(rng.normal(ad_mean, ad_sd, size), 1e-3)
                below = state < g(fresh)
                hits_f[year] += np.sum(weight * failed)
                hits_u[year] += np.sum(weight * (below & ~failed))
        sum_w += weight.sum()
        sum_w2 += (weight ** 2).sum()
        done += size
    p_f = hits_f / sum_w
    p_u = hits_u / sum_w
    effective = sum_w ** 2 / sum_w2
    return p_f, p_u, effective


def report(case, samples):
    p_f, p_u, effective = simulate_history(case, samples)
    pd = case["pd"]
    last = case["history"][-1][0]
    se = np.sqrt(p_f * (1 - p_f) / effective)
    first = next((y for y in range(last, len(p_f)) if p_f[y] >= pd), None)
    straddle = [y for y in range(last, len(p_f)) if abs(p_f[y] - pd) <= 1.96 * se[y]]
    print(f"== {case['name']}: history {case['history']}; effective samples {effective:.0f}")
    print(f"first year with p(F) >= Pd from {last}: {first}; 95 % interval straddles Pd in years "
          f"{straddle}")
    print("year  p(F)          se(F)     p(U)")
    shown = sorted(set(range(last, len(p_f), 5)) |
                   ({first - 1, first} if first is not None and first > last else set()))
    for year in shown:
        print(f"{year:4d}  {p_f[year]:.6e}  {se[year]:.2e}  {p_u[year]:.6f}")


TENSION = dict(FIRST_START, type=0, C=2.0e-14, fy=(100.0, 5.0), load=(75.0, 3.75))
CRACK_40 = [(30, "none", 0, 0), (40, "crack", 3.0, 0.5)]
CASES = [
    dict(FIRST_START, name="first start, no crack 30, crack 3.0 +- 0.5 mm in 40", history=CRACK_40),
    dict(FIRST_START, name="first start, the same and repaired in 40",
         history=CRACK_40 + [(40, "repaired", 0, 0)]),
    dict(TENSION, name="tension, aac about 25 mm: crack 4.0 +- 0.3 mm in 30, repaired in 30, no "
         "crack 50", history=[(30, "crack", 4.0, 0.3), (30, "repaired", 0, 0), (50, "none", 0, 0)]),
    dict(TENSION, name="tension, aac about 25 mm: no crack 30, crack 4.0 +- 0.3 mm in 40",
         history=[(30, "none", 0, 0), (40, "crack", 4.0, 0.3)]),
]

if __name__ == "__main__":
    arguments = sys.argv[1:]
    count = int(arguments[0]) if arguments else 1_000_000
    only = arguments[1:] if len(arguments) > 1 else None
    for index, case in enumerate(CASES):
        if not only or str(index) in only:
            report(case, count)

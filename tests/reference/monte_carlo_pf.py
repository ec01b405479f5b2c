#!/usr/bin/env python3
"""Independent check of the p(F) and p(U) values pinned in tests/engine/end_to_end_test.cpp.

The end-to-end test runs the calculation with the inputs of a first start of the program:
three-point bending, s = 400 mm, h = 100 mm, w = 10 mm, m = 3, C = 2.2E-13, epsilon 1E-8, 64
intervals per input, Pd = 0.02277, Gaussian quadrature, years 0..80. This script estimates the
same probabilities by sampling, with nothing of the program but the rules of its model:

  Sn(n)  = C * dS^m * Nn,  dS = k * load,  k = 3 s 1000 / (2 w h^2),  Nn = sum of n annual counts
  R(aac) = integral from a0 to aac of da / (F(a) sqrt(pi a))^m, with aac = h - 1000 sqrt(load q)
           capped at 0.3 h (for these inputs always the cap: 30 mm), F the three-point bending
           polynomial for s/h = 4
  R(ad)  = the same integral from a0 to ad
  p(F)   = P(R(aac) - Sn <= 0),  p(U) = 1 - P(R(ad) - Sn <= 0)

with every random quantity independent (the load of the stress and the load of R(aac) are two
draws, as the program combines two independent histograms), and the conventions of the program's
discrete model that shift values systematically:
  - each input is its histogram: 64 intervals between the edges where the density falls to
    epsilon times its peak, probabilities from the density at the midpoints, negligible ones cut;
  - an input interval enters the resistances and the annual counts by its LOWER EDGE (not its
    midpoint); the stress range keeps the load's outer edges as its interval values, and the
    power step again takes lower edges of those, so a load interval enters dS^m half a width
    below its lower edge, k * (lower edge - dx/2);
  - dS^m is placed on a grid of 3 x 64 = 192 intervals spanning the powers of the stress edges
    (rounded to the nearest grid value; here that makes the mean of dS^m 0.1 % larger);
  - a resistance is placed on a 256-interval grid spanning its corner values and the histogram's
    values sit one grid width further up (Min + dx, Max - dx after the placement);
  - the integrals are taken by the method of a first start, five-point Gauss-Legendre on three
    pieces, which falls 0.1 to 0.4 % short of the exact integral here.
What remains different is how the rest is computed: the program convolves the histograms of Nn,
Sn and the margins on grids of at most 256 intervals, rounding every value to its grid, and
interpolates the probability at zero; here the discrete model is sampled (and, as a cross-check
without sampling error, summed exactly). The last columns compare with the program's values: the
program's p(F) lies within 2.6 % (relative) of the exact sum and its p(U) within 0.001
(absolute); in years that is less than a tenth of a year of load, the size of the grid rounding
still left out (taking dS^m's grid into the model closed about half of the gap there was without
it). The first year whose p(F) reaches Pd is the same: 38, so the first inspection lies between
years 37 and 38.

Run: /usr/bin/python3 tests/reference/monte_carlo_pf.py   (about a minute)
"""
import math

import numpy as np

EPS = 1e-8
N_INTERVALS = 64
S, H, W = 400.0, 100.0, 10.0
M, C = 3.0, 2.2e-13
K_STRESS = 3 * S * 1000 / (2 * W * H * H)
CAL = (1.0691, -1.3496, 5.1865, -3.3509)  # three-point bending, s/h = 4
A_CRIT = 0.3 * H
YEARS = (30, 38, 40, 50, 60, 80)
SAMPLES = 1_000_000
RNG = np.random.default_rng(20240607)


def normal_density(mu, sigma):
    return lambda x: math.exp(-((x - mu) ** 2) / (2 * sigma * sigma)) / (sigma * math.sqrt(2 * math.pi))


def lognormal_density(mean, sd):
    log_a = math.log(1 + (sd / mean) ** 2)

    def f(x):
        if x <= 0:
            return 0.0
        big_l = math.log(x * math.sqrt(1 + (sd / mean) ** 2) / mean)
        return math.exp(-big_l * big_l / (2 * log_a)) / (math.sqrt(log_a) * x * math.sqrt(2 * math.pi))
    return f


def symmetric_range(f, x0, h):
    threshold = EPS * f(x0)
    x = x0
    while f(x) > threshold:
        x += h
    upper = x
    x, d = x0, f(x0)
    while d > threshold:
        x -= h
        d = f(x)
    return x, upper


def one_sided_range(f, x0, h):
    f0 = f(x0)
    x, d = x0, f0
    while abs(d / f0) > EPS:
        x += h
        d = f(x)
    upper = x
    x, d = x0, f0
    while abs(d / f0) > EPS:
        x -= h
        d = f(x)
        if d == f0:
            break
    return x, upper


def histogram(f, lo, hi):
    """Lower edges and probabilities of the 64 intervals, negligible ones cut, zero ends off."""
    dx = (hi - lo) / N_INTERVALS
    v = np.array([f(lo + (i + 0.5) * dx) for i in range(N_INTERVALS)])
    v = v / v.sum()
    r = sum(1 / p for p in v if p != 0)
    while r > 9.223372036854775807e18:
        r /= 10
    v[np.rint(r * v) == 0] = 0
    edges = lo + dx * np.arange(N_INTERVALS)
    nonzero = np.nonzero(v)[0]
    first, last = nonzero[0], nonzero[-1]
    edges, v = edges[first:last + 1], v[first:last + 1]
    return edges, v / v.sum(), dx


def make_input(kind, mean, sd):
    if kind == "normal":
        f = normal_density(mean, sd)
        lo, hi = symmetric_range(f, mean, 0.01 * sd)
    else:
        f = lognormal_density(mean, sd)
        lo, hi = one_sided_range(f, mean, 0.01 * sd)
    return histogram(f, lo, hi)


def calibration(a):
    alpha = a / H
    return CAL[0] + CAL[1] * alpha + CAL[2] * alpha ** 2 + CAL[3] * alpha ** 3


def integrand(a):
    return 1 / (math.sqrt(a * math.pi) * calibration(a)) ** M


# The integration method of a first start: five-point Gauss-Legendre (11-digit nodes and weights)
# on [a1, a1 + 0.01 L], [a1 + 0.01 L, a1 + 0.1 L], [a1 + 0.1 L, a2]. It falls short of the exact
# integral by 0.1 to 0.4 % here, which moves p(F) by a few per cent in the tail, so the model is
# taken with the method the person chose.
GAUSS_NODES = (-0.90617984594, -0.53846931011, 0.0, 0.53846931011, 0.90617984594)
GAUSS_WEIGHTS = (0.23692688506, 0.4786286705, 0.56888888889, 0.4786286705, 0.23692688506)


def gauss_piece(p, q):
    half, middle = (q - p) / 2, (p + q) / 2
    return sum(w * integrand(half * x + middle) for x, w in zip(GAUSS_NODES, GAUSS_WEIGHTS)) * half


def resistance(a1, a2):
    length = a2 - a1
    return (gauss_piece(a1, a1 + 0.01 * length) + gauss_piece(a1 + 0.01 * length, a1 + 0.1 * length)
            + gauss_piece(a1 + 0.1 * length, a2))


def placed_on_grid(values, corners):
    """A resistance as its histogram holds it: on 256 intervals from the smallest corner value,
    ties to even, above the grid in the top interval, then one width further up."""
    lo, hi = min(corners), max(corners)
    dx = (hi - lo) / 255
    k = np.minimum(np.rint((values - lo) / dx) + 1, 256)
    return lo + dx + (k - 1) * dx


counts_edges, counts_p, counts_dx = make_input("normal", 1e6, 1e5)
load_edges, load_p, load_dx = make_input("normal", 6.0, 0.6)
a0_edges, a0_p, a0_dx = make_input("lognormal", 0.2, 0.05)
ad_edges, ad_p, ad_dx = make_input("normal", 2.0, 0.2)

# Corners are the outer edges of the trimmed histograms.
a0_corners = (a0_edges[0], a0_edges[-1] + a0_dx)
ad_corners = (ad_edges[0], ad_edges[-1] + ad_dx)
r_aac = np.array([resistance(a0, A_CRIT) for a0 in a0_edges])
r_aac = placed_on_grid(r_aac, [resistance(a0, A_CRIT) for a0 in a0_corners])
r_ad = np.array([[resistance(a0, ad) for ad in ad_edges] for a0 in a0_edges])
r_ad = placed_on_grid(r_ad, [resistance(a0, ad) for a0 in a0_corners for ad in ad_corners])


def power_on_grid():
    """C * dS^m for each load interval, as the power histogram holds it."""
    stress = K_STRESS * (load_edges - load_dx / 2)
    lower = stress[0]
    upper = K_STRESS * (load_edges[-1] + load_dx) + K_STRESS * load_dx / 2
    count = min(round(len(load_p) * M), 256)
    dx = (upper ** M - lower ** M) / (count - 1)
    first = lower ** M + dx / 2
    j = np.rint(stress ** M / dx - first / dx) + 1
    return C * (first + (j - 1) * dx)


power = power_on_grid()

# Exact sum over the discrete model: Nn = n * L + dx * (index sum), the index sum being the
# n-fold convolution of the annual probabilities.
def exact(year):
    n = max(year, 1)
    pmf = np.array([1.0])
    for _ in range(n):
        pmf = np.convolve(pmf, counts_p)
    nn = n * counts_edges[0] + counts_dx * np.arange(len(pmf))
    survival = np.cumsum(pmf[::-1])[::-1]  # P(Nn >= nn[j])

    def prob_below(r_values, r_p):
        total = 0.0
        for c_power, p_load in zip(power, load_p):
            # R - Sn <= 0  <=>  Nn >= R / (C dS^m)
            j = np.searchsorted(nn, r_values / c_power, side="left")
            reach = np.where(j < len(nn), survival[np.minimum(j, len(nn) - 1)], 0.0)
            total += p_load * np.sum(r_p * reach)
        return total
    p_f = prob_below(r_aac, a0_p)
    p_u = 1 - prob_below(r_ad.ravel(), np.outer(a0_p, ad_p).ravel())
    return p_f, p_u


def sampled(year):
    n = max(year, 1)
    hits_f = hits_d = 0
    done = 0
    while done < SAMPLES:
        size = min(500_000, SAMPLES - done)
        idx_sum = np.zeros(size, dtype=np.int64)
        for _ in range(n):
            idx_sum += RNG.choice(len(counts_p), size=size, p=counts_p)
        nn = n * counts_edges[0] + counts_dx * idx_sum
        sn = power[RNG.choice(len(load_p), size=size, p=load_p)] * nn
        a0 = RNG.choice(len(a0_p), size=size, p=a0_p)
        hits_f += np.count_nonzero(r_aac[a0] - sn <= 0)
        a0 = RNG.choice(len(a0_p), size=size, p=a0_p)
        ad = RNG.choice(len(ad_p), size=size, p=ad_p)
        hits_d += np.count_nonzero(r_ad[a0, ad] - sn <= 0)
        done += size
    p_f = hits_f / SAMPLES
    p_u = 1 - hits_d / SAMPLES
    return p_f, math.sqrt(p_f * (1 - p_f) / SAMPLES), p_u, math.sqrt(p_u * (1 - p_u) / SAMPLES)


# The program's values, as tests/engine/end_to_end_test.cpp pins them: (p(F), p(U)) by year.
PROGRAM = {30: (0.002751298568412932, 0.9344298781206293),
           38: (0.026162590471428052, 0.7909719560946005),
           40: (0.038366409388765774, 0.7453487710965934),
           50: (0.1507464685127985, 0.5094985447848677),
           60: (0.32555526247818767, 0.31360342998840274),
           80: (0.6631425378528643, 0.10638383579864552)}

PD = 0.02277
first = next(year for year in range(0, 81) if exact(year)[0] >= PD)
print(f"first year with p(F) >= Pd (exact sum): {first}; p(F) of year {first - 1}: "
      f"{exact(first - 1)[0]:.6f}, of year {first}: {exact(first)[0]:.6f}")
print(f"{'year':>4} {'p(F) sampled':>13} {'+-':>9} {'exact':>9} {'program':>9} {'(p-s)/se':>8}"
      f" {'p(U) sampled':>13} {'+-':>9} {'exact':>9} {'program':>9} {'(p-s)/se':>8}")
for year in YEARS:
    p_f, se_f, p_u, se_u = sampled(year)
    x_f, x_u = exact(year)
    g_f, g_u = PROGRAM[year]
    print(f"{year:>4} {p_f:13.6f} {se_f:9.6f} {x_f:9.6f} {g_f:9.6f} {(g_f - p_f) / se_f:8.2f}"
          f" {p_u:13.6f} {se_u:9.6f} {x_u:9.6f} {g_u:9.6f} {(g_u - p_u) / se_u:8.2f}")

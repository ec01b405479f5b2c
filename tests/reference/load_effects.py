#!/usr/bin/python3
"""Reference values for the load-effect tests (ΔS^m, Nn for n years, Sn = C·ΔS^m·Nn).

The steps are recomputed here in exact rational arithmetic (fractions.Fraction), with every index
rounded to the nearest integer and ties to even, as the program rounds. The fixtures use binary
fractions only, so the program's floating-point arithmetic is exact on them as well and the
probabilities, bounds and widths printed here must match exactly; the count scales (sums of
reciprocals) are printed to 20 digits for a relative comparison.
"""
from fractions import Fraction as F
from math import floor


def round_half_even(x):
    x = F(x)
    low = floor(x)
    diff = x - low
    if diff > F(1, 2):
        return low + 1
    if diff < F(1, 2):
        return low
    return low if low % 2 == 0 else low + 1


def trim(p, lo, hi, dx):
    """Drops zero intervals at both ends; returns p, Min, Max. With both ends non-zero nothing
    changes, and Max stays whatever bound the step had put there."""
    if p[0] != 0 and p[-1] != 0:
        return p, lo, hi
    first = next(i for i, v in enumerate(p) if v != 0)
    last = max(i for i, v in enumerate(p) if v != 0)
    kept = p[first:last + 1]
    lo = lo + first * dx
    return kept, lo, lo + (len(kept) - 1) * dx


def reciprocal_sum(p):
    return sum(1 / v for v in p if v != 0)


def power(stress_min, stress_dx, stress_p, m):
    """ΔS^m of a stress histogram (engine convention), m a positive integer other than 1."""
    ns = len(stress_p)
    lower = stress_min - stress_dx / 2
    upper = stress_min + (ns - 1) * stress_dx + stress_dx / 2
    bmin, bmax = sorted([lower ** m, upper ** m])
    if lower < 0 < upper and m % 2 == 0:
        bmin = 0
    rng = bmax - bmin
    n = round_half_even(rng)
    n = min(round_half_even(ns * m), 256) if (n > 256 or n < 8) else ns
    dx = rng / (n - 1)
    mn = bmin + dx / 2
    p = [F(0)] * n
    for i in range(ns):
        x = lower + i * stress_dx
        j = round_half_even((x ** m - bmin) / dx - F(1, 2))
        p[j] += stress_p[i]
    kept, mn, mx = trim(p, mn, bmax - dx / 2, dx)
    return n, dx, kept, mn, mx


def cycles(annual_min, annual_dx, annual_p, years):
    """Nn: the n-fold sum of the annual histogram, before the cut of negligible probabilities."""
    na = len(annual_p)
    la = annual_min - annual_dx / 2
    ua = annual_min + (na - 1) * annual_dx + annual_dx / 2
    run_lo, run_dx, run_p = la, annual_dx, list(annual_p)
    if years <= 1:
        p = list(annual_p)
        return trim(p, la, ua, annual_dx) + (annual_dx, reciprocal_sum(p))
    for k in range(2, years + 1):
        lk = k * la - run_dx / 2 - annual_dx / 2
        uk = k * ua + run_dx / 2 + annual_dx / 2
        nk = round_half_even((uk - lk) / run_dx) + 1
        if nk > 256 or nk < 4:
            nk = 256
        dxk = (uk - lk) / (nk - 1)
        mink = lk + dxk / 2
        p = [F(0)] * nk
        for i, pi in enumerate(run_p):
            for j, pj in enumerate(annual_p):
                t = run_lo + i * run_dx + la + j * annual_dx
                idx = round_half_even((t - mink) / dxk)
                p[idx] += pi * pj
        run_lo, run_dx, run_p, run_hi = mink, dxk, p, uk - dxk / 2
    return trim(run_p, run_lo, run_hi, run_dx) + (run_dx, reciprocal_sum(run_p))


def accumulation(a_min, a_dx, a_p, b_min, b_dx, b_p, c):
    """Sn before and after the scaling by C: N of the grid, trimmed p, Min, Max, dx."""
    la, ua = a_min - a_dx / 2, a_min + (len(a_p) - 1) * a_dx + a_dx / 2
    lb, ub = b_min - b_dx / 2, b_min + (len(b_p) - 1) * b_dx + b_dx / 2
    corners = [la * lb, la * ub, ua * lb, ua * ub]
    lo, hi = min(corners), max(corners)
    rng = hi - lo
    n = round_half_even(rng / (a_dx * b_dx)) + 1
    dx = rng / (n - 1)
    mn = lo + dx / 2
    p = [F(0)] * n
    for i, pa in enumerate(a_p):
        for j, pb in enumerate(b_p):
            idx = round_half_even(((a_min + i * a_dx) * (b_min + j * b_dx) - mn) / dx)
            p[idx] += pa * pb
    kept, mn, mx = trim(p, mn, hi - dx / 2, dx)
    smin, smax = mn * c, mx * c
    if c < 0:
        kept = kept[::-1]
        smin, smax = smax, smin
    return n, kept, smin, smax, abs(c) * dx, 1 / min(v for v in kept if v > 0)


def show(name, values):
    print(name, ", ".join(str(v) for v in values))


print("ΔS^m, stress Min 3/2, dx 1, p (1/8, 1/4, 3/8, 1/4), m = 2:")
n, dx, p, mn, mx = power(F(3, 2), F(1), [F(1, 8), F(1, 4), F(3, 8), F(1, 4)], 2)
show("  grid N, dx, Min, Max after trimming:", [n, dx, mn, mx])
show("  p:", p)

print("Nn of the annual histogram Min 1, dx 1, p (1/4, 3/4):")
for years in range(0, 4):
    p, mn, mx, dx, total = cycles(F(1), F(1), [F(1, 4), F(3, 4)], years)
    show(f"  n = {years}: Min, Max, dx:", [mn, mx, dx])
    show("          p:", p)
    print("          Total =", f"{float(total):.20g}", f"({total})")

print("Sn of ΔS^m (Min 1, dx 1, p 1/2, 1/2) and Nn (Min 10, dx 2, p 1/4, 3/4):")
for c in (F(2), F(-1, 2)):
    n, p, smin, smax, sdx, total = accumulation(F(1), F(1), [F(1, 2), F(1, 2)], F(10), F(2),
                                                [F(1, 4), F(3, 4)], c)
    show(f"  C = {c}: grid N, Min, Max, dx, Total:", [n, smin, smax, sdx, total])
    show("          p:", p)

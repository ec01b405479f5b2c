#!/usr/bin/env python3
"""Reference values for tests/engine/resistance_test.cpp: the corner resistances of R(ad).

R(a1, a2) = integral from a1 to a2 of da / (F(a) * sqrt(pi * a))^m for a tension flange of height
h = 100 mm with m = 3, F(a) = 1.1082 + 0.6956 a + 1.2486 a^2 + 8.415 a^3 with a = crack/h.

The program integrates with the five-point Gauss-Legendre rule (nodes and weights to 11 digits) on
the pieces [x0, x0 + 0.01 L], [x0 + 0.01 L, x0 + 0.1 L], [x0 + 0.1 L, x1]. This script applies the
same rule in 50-digit arithmetic (mpmath), and prints the exact integral beside it to show how
close the rule comes.

Run: /usr/bin/python3 tests/reference/resistance_integrals.py
"""
from mpmath import mp, mpf, sqrt, pi, quad

mp.dps = 50

H = mpf(100)
M = mpf(3)
C = [mpf("1.1082"), mpf("0.6956"), mpf("1.2486"), mpf("8.415")]
NODES = [mpf("-0.90617984594"), mpf("-0.53846931011"), mpf(0), mpf("0.53846931011"),
         mpf("0.90617984594")]
WEIGHTS = [mpf("0.23692688506"), mpf("0.4786286705"), mpf("0.56888888889"),
           mpf("0.4786286705"), mpf("0.23692688506")]


def calibration(a):
    alpha = a / H
    return C[0] + C[1] * alpha + C[2] * alpha ** 2 + C[3] * alpha ** 3


def integrand(a):
    return 1 / (sqrt(a * pi) * calibration(a)) ** M


def gauss_piece(p, q):
    half = (q - p) / 2
    middle = (p + q) / 2
    return sum(w * integrand(half * x + middle) for x, w in zip(NODES, WEIGHTS)) * half


def gauss(x0, x1):
    length = x1 - x0
    cuts = [x0, x0 + mpf("0.01") * length, x0 + mpf("0.1") * length, x1]
    return sum(gauss_piece(cuts[k], cuts[k + 1]) for k in range(3))


# a0 edges 0.25 .. 1.25, ad edges 1.5 .. 3.5 (both histograms of two intervals).
for a0 in (mpf("0.25"), mpf("1.25")):
    for ad in (mpf("1.5"), mpf("3.5")):
        print(f"R({a0}, {ad}) = {mp.nstr(gauss(a0, ad), 17)}"
              f"   exact {mp.nstr(quad(integrand, [a0, ad]), 17)}")

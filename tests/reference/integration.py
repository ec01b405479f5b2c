#!/usr/bin/python3
"""Reference values for the calibration function and the crack-growth integrals.

Run with Debian's python3-mpmath: /usr/bin/python3 tests/reference/integration.py
Every value is computed with 40 significant digits and printed with 17, ready to paste into
tests/engine/calibration_test.cpp and tests/engine/integration_test.cpp.

- calibration: F(a) from the tabulated cubics in α = a/h, interpolated linearly in s/h between
  the tabulated span ratios of the two bending tests with supports;
- exact: ∫ da / (F(a)·√(π·a))^m by mpmath's tanh-sinh quadrature;
- rules: the composite rules evaluated in exact-enough arithmetic at their own nodes, so a test
  can tell the rule as defined from a neighbouring one (an off-by-one in the points, a wrong
  weight) far below the rule's own error;
- closed forms: ∫ a^(-m/2) da / (F·√π)^m for a constant F.
"""
import mpmath as mp

mp.mp.dps = 40

TENSION = [1.1082, 0.6956, 1.2486, 8.415]
PURE_BENDING = [1.1211, -1.1975, 5.0694, -3.4248]
RATIOS = [2, 4, 8, 16, 80]
THREE_POINT = [
    [1.0259, -1.4659, 4.9318, -2.4637],
    [1.0691, -1.3496, 5.1865, -3.3509],
    [1.0963, -1.3052, 5.2829, -3.5972],
    [1.1079, -1.2328, 5.0551, -3.2837],
    [1.118, -1.1964, 5.0176, -3.3127],
]
FOUR_POINT = [
    [1.2505, -1.7928, 6.3295, -4.4492],
    [1.1535, -1.2847, 5.1957, -3.5502],
    [1.1202, -1.1634, 4.8443, -3.0085],
    [1.1222, -1.2277, 5.2654, -3.7958],
    [1.1179, -1.1235, 4.5993, -2.5619],
]


def cubic(c, alpha):
    c = [mp.mpf(repr(x)) for x in c]
    return c[0] + c[1] * alpha + c[2] * alpha**2 + c[3] * alpha**3


def calibration(load, h, s_over_h, a):
    alpha = mp.mpf(a) / mp.mpf(h)
    if load == 0:
        return cubic(TENSION, alpha)
    if load == 1:
        return cubic(PURE_BENDING, alpha)
    table = THREE_POINT if load == 2 else FOUR_POINT
    r = mp.mpf(s_over_h)
    if r <= RATIOS[0]:
        return cubic(table[0], alpha)
    for i in range(1, len(RATIOS)):
        if r <= RATIOS[i]:
            lo, hi = cubic(table[i - 1], alpha), cubic(table[i], alpha)
            return lo + (hi - lo) * (r - RATIOS[i - 1]) / (RATIOS[i] - RATIOS[i - 1])
    return cubic(table[-1], alpha)


def integrand(load, h, s_over_h, m):
    return lambda a: 1 / (mp.sqrt(a * mp.pi) * calibration(load, h, s_over_h, a)) ** mp.mpf(m)


def trapezoid_rule(f, x0, x1, n):
    h = (x1 - x0) / n
    return h * (f(x0) / 2 + mp.fsum(f(x0 + k * h) for k in range(1, n)) + f(x1) / 2)


def simpson_rule(f, x0, x1, n):
    h = (x1 - x0) / n
    inner = mp.fsum((4 if k % 2 else 2) * f(x0 + k * h) for k in range(1, n))
    return h / 3 * (f(x0) + f(x1) + inner)


def romberg_rule(f, x0, x1, n):
    L = x1 - x0
    row = [(f(x0) + f(x1)) * L / 2]
    for i in range(2, n + 1):
        h = L / 2 ** (i - 1)
        first = row[0] / 2 + h * mp.fsum(f(x0 + (2 * k - 1) * h) for k in range(1, 2 ** (i - 2) + 1))
        new = [first]
        for j in range(2, i + 1):
            p = mp.mpf(4) ** (j - 1)
            new.append((p * new[j - 2] - row[j - 2]) / (p - 1))
        row = new
    return row[n - 1]


# The 11-digit nodes and weights the program uses.
NODES = [mp.mpf(s) for s in ("-0.90617984594", "-0.53846931011", "0", "0.53846931011",
                             "0.90617984594")]
WEIGHTS = [mp.mpf(s) for s in ("0.23692688506", "0.4786286705", "0.56888888889", "0.4786286705",
                               "0.23692688506")]


def gauss_rule(f, x0, x1):
    L = x1 - x0
    bounds = [x0, x0 + mp.mpf("0.01") * L, x0 + mp.mpf("0.1") * L, x1]
    total = mp.mpf(0)
    for p, q in zip(bounds, bounds[1:]):
        half, centre = (q - p) / 2, (p + q) / 2
        total += mp.fsum(w * f(half * x + centre) * half for x, w in zip(NODES, WEIGHTS))
    return total


def adaptive_rule(f, x0, x1, tol):
    """Returns the sum and the smallest relative margin of any accept/split decision, which must
    be far from 0 for a double-precision run to take the same decisions."""
    trap = lambda a, b: (f(a) + f(b)) * (b - a) / 2
    stack = [(x0, x1, mp.mpf(tol), trap(x0, x1))]
    total, margin = mp.mpf(0), mp.inf
    while stack:
        a, b, t, s = stack[-1]
        mid = (a + b) / 2
        s1, s2 = trap(a, mid), trap(mid, b)
        diff = abs(s - (s1 + s2))
        margin = min(margin, abs(3 * t - diff) / (3 * t))
        if 3 * t > diff:
            total += s1 + s2
            stack.pop()
        else:
            stack[-1] = (a, mid, t / 2, s1)
            stack.append((mid, b, t / 2, s2))
    return total, margin


def show(name, value):
    print(f"    {name}: {mp.nstr(value, 17, min_fixed=-5, max_fixed=8)}")


print("Calibration F(a), h = 100:")
for load, ratio, a in [(0, 4, 0), (0, 4, 25), (1, 4, 0), (1, 4, 25),
                       (2, 1, 25), (2, 2, 25), (2, 3, 25), (2, 4, 25), (2, 6, 25), (2, 8, 25),
                       (2, 12, 25), (2, 16, 25), (2, 48, 25), (2, 80, 25), (2, 100, 25),
                       (3, 1, 25), (3, 2, 25), (3, 3, 25), (3, 4, 25), (3, 6, 25), (3, 8, 25),
                       (3, 12, 25), (3, 16, 25), (3, 48, 25), (3, 80, 25), (3, 100, 25)]:
    show(f"load {load} s/h {ratio} a {a}", calibration(load, 100, ratio, a))

print("Crack-growth integrals (h = 100, tol0 = 1E-4, n_int = 1000, n = 10):")
CASES = [
    ("tension m=3 [0.2, 2]", 0, 4, 3, "0.2", "2"),
    ("pure bending m=3 [0.2, 30]", 1, 4, 3, "0.2", "30"),
    ("three-point s/h=4 m=3 [0.2, 2]", 2, 4, 3, "0.2", "2"),
    ("four-point s/h=6 m=3.5 [0.5, 20]", 3, 6, 3.5, "0.5", "20"),
]
for name, load, ratio, m, a0, a1 in CASES:
    f = integrand(load, 100, ratio, m)
    x0, x1 = mp.mpf(a0), mp.mpf(a1)
    print(f"  {name}")
    show("exact", mp.quad(f, [x0, x1]))
    show("trapezoid", trapezoid_rule(f, x0, x1, 1000))
    show("simpson", simpson_rule(f, x0, x1, 1000))
    show("romberg", romberg_rule(f, x0, x1, 10))
    total, margin = adaptive_rule(f, x0, x1, "1E-4")
    show("adaptive", total)
    show("adaptive decision margin", margin)
    show("gauss", gauss_rule(f, x0, x1))

print("Reversed interval, tension m=3 from 2 down to 0.2 (the Gaussian pieces follow x0):")
show("gauss", gauss_rule(integrand(0, 100, 4, 3), mp.mpf(2), mp.mpf("0.2")))

print("Closed form with F = 1.12 on [0.2, 2]:")
for m in (3, 2, 3.5):
    F, m_ = mp.mpf("1.12"), mp.mpf(m)
    x0, x1 = mp.mpf("0.2"), mp.mpf(2)
    scale = (F * mp.sqrt(mp.pi)) ** (-m_)
    if m == 2:
        value = scale * (mp.log(x1) - mp.log(x0))
    else:
        e = 1 - m_ / 2
        value = scale * (x1**e - x0**e) / e
    show(f"m={m}", value)
    assert abs(value - mp.quad(lambda a: 1 / (F * mp.sqrt(mp.pi * a)) ** m_, [x0, x1])) < 1e-30

print("Gaussian rule on a constant: sum of the 11-digit weights / 2 =")
show("weight factor", mp.fsum(WEIGHTS) / 2)
print("Romberg with 5 levels on x^9 and x^10 over [0, 1] (exact 1/10, 1/11):")
show("x^9", romberg_rule(lambda x: x**9, mp.mpf(0), mp.mpf(1), 5))
show("x^10", romberg_rule(lambda x: x**10, mp.mpf(0), mp.mpf(1), 5))

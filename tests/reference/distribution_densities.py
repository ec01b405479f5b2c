#!/usr/bin/python3
"""Reference densities for tests/distributions/catalogue_density_test.cpp.

Every value comes from scipy.stats, independently of the catalogue's own formulas. The catalogue
parameterises several types differently from scipy (mean and standard deviation for LogNormal_2P,
α and u for the Gumbel types, ...); the conversion is done here from the textbook relations.
Types whose density deliberately differs from the textbook form are computed as that variant:
  - Gumbelovo_I / _II: gumbel_r / gumbel_l with scale 1/α, α = π/(√6 σ), both located at
    u = μ - 0.577/α;
  - Triangular: a quarter of scipy's triang;
  - Half-Logistic: the standard halflogistic whatever δ is;
  - LogNormal_3P: the density of z = (x - μ)/σ of a lognormal with skewness γ, whose w = exp(s²)
    is found here by root finding from γ = (w + 2)·√(w - 1), not by the closed cubic root the
    program uses; a negative γ mirrors the density.

The fitting-mode estimates are checked the same way: where an estimate matches moments, the
parameters are solved here from scipy's moments of the distribution (not from the program's
closed forms); Beta_v_nule and the n1 of Snedecorovo are the program's own estimates and are
computed from their formulas as variants.

Run: /usr/bin/python3 distribution_densities.py   (prints the C++ rows of the tables)
"""
import math

from scipy import optimize, stats

# (type, p1, p2, p3, p4, distribution, points)
STANDARD = [
    (0, 1.5, 0.7, 0, 0, stats.norm(1.5, 0.7), [-1.0, 0.8, 1.5, 3.2, 5.0]),
    (5, -2.0, 0.5, 0, 0, stats.cauchy(-2.0, 0.5), [-40.0, -2.5, -2.0, 1.0]),
    (6, 3.0, 2.0, 0, 0, stats.gumbel_r(3.0, 2.0), [-2.0, 1.0, 3.0, 8.0, 30.0]),
    (7, -1.0, 1.5, 0, 0, stats.laplace(-1.0, 1.5), [-9.0, -1.25, -1.0, 2.0]),
    (8, 2.0, 0.8, 0, 0, stats.logistic(2.0, 0.8), [-6.0, 1.0, 2.0, 4.5, 20.0]),
    (9, 2.5, 1.7, 0, 0, stats.weibull_min(2.5, scale=1.7), [0.05, 0.9, 1.7, 3.5]),
    (9, 0.8, 2.0, 0, 0, stats.weibull_min(0.8, scale=2.0), [0.01, 0.5, 3.0, 20.0]),
    (10, 1.3, 0, 0, 0, stats.rayleigh(scale=1.3), [0.1, 1.3, 2.0, 6.0]),
    (11, 0.6, 0, 0, 0, stats.levy(scale=0.6), [0.05, 0.2, 1.0, 50.0]),
    (12, 4.5, 0, 0, 0, stats.t(4.5), [-6.0, -0.5, 0.0, 2.25]),
    (12, 1.0, 0, 0, 0, stats.t(1.0), [-100.0, 0.0, 3.0]),
    (13, 2.5, 1.5, 0, 0, stats.beta(2.5, 1.5), [0.01, 0.3, 0.7, 0.99]),
    (14, 2.0, 3.5, -1.0, 4.0, stats.beta(2.0, 3.5, loc=-1.0, scale=5.0), [-0.9, 0.5, 2.0, 3.9]),
    (15, 2.5, 1.2, 0, 0, stats.gamma(2.5, scale=1.2), [0.02, 1.8, 4.0, 25.0]),
    (15, 1.0, 0.5, 0, 0, stats.gamma(1.0, scale=0.5), [0.0, 0.25, 3.0]),
    (16, 5.0, 12.0, 0, 0, stats.f(5.0, 12.0), [0.05, 0.75, 1.5, 9.0]),
    (17, 1.5, 2.2, 0, 0, stats.pareto(2.2, scale=1.5), [1.5, 2.0, 10.0, 300.0]),
    (18, -1.0, 3.0, 0, 0, stats.uniform(-1.0, 4.0), [-1.0, 0.5, 3.0]),
    (20, 2.0, 0, 0, 0, stats.expon(scale=2.0), [2.0, 3.5, 20.0]),
    (21, 5.0, 0, 0, 0, stats.chi2(5.0), [0.1, 3.0, 12.0, 60.0]),
    (21, 3.0, 0, 0, 0, stats.chi2(3.0), [0.5, 2.0]),
    (4, 10.0, 2.0, 0, 0, stats.cosine(loc=10.0, scale=2.0 / math.pi), [8.0, 8.5, 10.0, 11.9]),
]


def lognormal_2p(mu, sigma):
    a = 1 + (sigma / mu) ** 2
    return stats.lognorm(math.sqrt(math.log(a)), scale=mu / math.sqrt(a))


def gumbel(mu, sigma, right):
    alpha = math.pi / (math.sqrt(6) * sigma)
    u = mu - 0.577 / alpha
    return (stats.gumbel_r if right else stats.gumbel_l)(u, 1 / alpha)


class Quarter:
    def __init__(self, dist):
        self.dist = dist

    def pdf(self, x):
        return self.dist.pdf(x) / 4


class LogNormal3PZ:
    """Density of the standardised z of a lognormal with skewness gamma, mirrored for gamma < 0."""

    def __init__(self, gamma):
        g = abs(gamma)
        w = optimize.brentq(lambda w: (w + 2) * math.sqrt(w - 1) - g, 1 + 1e-15, 1e6,
                            xtol=1e-300, rtol=1e-15, maxiter=500)
        threshold = -1 / math.sqrt(w - 1)
        self.sign = 1 if gamma > 0 else -1
        self.dist = stats.lognorm(math.sqrt(math.log(w)), loc=threshold,
                                  scale=abs(threshold) / math.sqrt(w))

    def pdf(self, z):
        return self.dist.pdf(self.sign * z)


VARIANTS = [
    (1, 0.2, 0.05, 0, 0, lognormal_2p(0.2, 0.05), [0.1, 0.18, 0.2, 0.3, 0.45]),
    (1, 30.0, 12.0, 0, 0, lognormal_2p(30.0, 12.0), [5.0, 25.0, 80.0]),
    (2, 10.0, 2.0, 0, 0, gumbel(10.0, 2.0, True), [5.0, 9.0, 10.0, 14.0, 25.0]),
    (3, 10.0, 2.0, 0, 0, gumbel(10.0, 2.0, False), [-5.0, 6.0, 10.0, 11.0, 13.0]),
    (19, 1.0, 5.0, 2.0, 0, Quarter(stats.triang(0.25, loc=1.0, scale=4.0)), [1.5, 2.0, 3.0, 4.9]),
    (22, 5.0, 0, 0, 0, stats.halflogistic(), [0.0, 0.7, 3.0, 15.0]),
]


def lognormal_3p_rows():
    rows = []
    for mu, sigma, gamma, points in [(20.0, 4.0, 1.0, [15.0, 19.0, 20.0, 26.0, 40.0]),
                                     (20.0, 4.0, -1.0, [0.0, 14.0, 20.0, 21.0, 25.0]),
                                     (5.0, 1.0, 0.3, [2.0, 5.0, 7.0])]:
        dist = LogNormal3PZ(gamma)
        rows.append((23, mu, sigma, gamma, 0, dist, [(x, (x - mu) / sigma) for x in points]))
    return rows


def emit(name, rows):
    print(f"// {name}")
    for t, p1, p2, p3, p4, dist, points in rows:
        for point in points:
            x, at = point if isinstance(point, tuple) else (point, point)
            print(f"    {{{t}, {{{p1!r}, {p2!r}, {p3!r}, {p4!r}}}, {x!r}, {float(dist.pdf(at))!r}}},")



def solve_moments(make, mean, sd, guess):
    def equations(v):
        m, var = make(*v).stats(moments="mv")
        return [float(m) - mean, math.sqrt(float(var)) - sd]
    return [float(v) for v in optimize.fsolve(equations, guess, xtol=1e-13)]


def root(f, lo, hi):
    return optimize.brentq(f, lo, hi, xtol=1e-14, rtol=1e-15)


def estimates():
    m, s, lo, hi, kw = 3.2, 0.9, 1.0, 7.5, 2.5
    n2 = root(lambda n2: float(stats.f(5, n2).mean()) - m, 2.0001, 1e6)
    n1 = 2 * n2 ** 2 / ((1 - 2 * n2 ** 2) * s ** 2 * (n2 - 2) * (n2 - 4))  # the program's own
    rows = [
        (4, m, s * math.pi / float(stats.cosine().std()), 0, 0),
        (6, m, s / float(stats.gumbel_r().std()), 0, 0),
        (7, m, s / float(stats.laplace().std()), 0, 0),
        (8, m, s / float(stats.logistic().std()), 0, 0),
        (9, kw, m / float(stats.weibull_min(kw).mean()), 0, 0),
        (14, *solve_moments(lambda a, b: stats.beta(a, b, loc=lo, scale=hi - lo), m, s, [3, 7]),
         lo, hi),
        (15, *solve_moments(lambda k, t: stats.gamma(k, scale=t), m, s, [10, 0.3]), 0, 0),
        (16, n1, n2, 0, 0),
    ]
    print(f"// estimates from m = {m}, s = {s}, Dmin = {lo}, Dmax = {hi}, kW = {kw}")
    for t, p1, p2, p3, p4 in rows:
        print(f"    {{{t}, {{{p1!r}, {p2!r}, {p3!r}, {p4!r}}}}},")
    n = root(lambda n: float(stats.t(n).var()) - 1.5 ** 2, 2.0001, 1e6)
    print(f"// Studentovo from s = 1.5: n = {n!r}")
    m, s = 0.3, 0.15
    alpha = s * s * m * m * (1 - m) / (m + (1 - m) ** 4)  # the program's own estimate
    print(f"// Beta_v_nule from m = 0.3, s = 0.15: alfa = {alpha!r}, beta = {alpha * (1 - m) / m!r}")


emit("standard", STANDARD)
emit("variants", VARIANTS + lognormal_3p_rows())
estimates()

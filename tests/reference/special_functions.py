#!/usr/bin/python3
"""Reference values for tests/distributions/special_functions_test.cpp.

Γ(x), e^x, ln x and x^y evaluated with mpmath at 60 significant digits, at the exact double value
of every argument (the argument is turned into a double first, so the reference belongs to the
number the program actually receives). Each value is printed with 21 significant digits as a
long double literal, so that the test measures the error of its double result and not the
rounding of the reference. Arguments are printed in their shortest round-trip form.

Run: /usr/bin/python3 special_functions.py  (prints the four C++ tables of the test)
"""
from mpmath import mp, mpf, gamma, exp, log

mp.dps = 60

# Γ: the rational form on [2, 3) with the recurrence, the series next to the pole at 0, the
# doubles next to 1, 2 and 3, Stirling's formula above 13 and the reflection formula below -13.
GAMMA_ARGS = [
    "0.5", "1.5", "2.5", "2.9999999999999996", "3.7", "7.25", "12.9", "13", "13.000000000000002",
    "13.5", "20.2", "50.5", "100.1", "150.3", "170.5", "171.6", "171.62437695630198",
    "0.01", "0.03125", "0.031250000000000007", "0.03", "1e-05", "1e-300", "1e-308",
    "0.9999999999999999", "0.9999999999999998", "1.9999999999999998", "2.0000000000000004",
    "1.0000000000000002", "-0.5", "-0.01", "-0.03125", "-0.0313", "-1e-05", "-1e-300",
    "-1.5", "-2.5", "-0.9999999999999999", "-1.0000000000000002", "-1.9999999999", "-5.3",
    "-12.5", "-12.9999999", "-13.000000000000002", "-13.5", "-20.7", "-100.25", "-150.5",
    "-170.5",
]

# e^x: around both thresholds (the doubles just inside them) and in between.
EXP_ARGS = [
    "-708.3964185322641", "-708.396418532264", "-700", "-100.5", "-1", "-1e-10", "0.5", "1",
    "2.302585092994046", "100", "700", "709.782712893384", "709.7827128933839",
]

# ln x: from the smallest subnormal to the largest double, and the doubles next to 1.
LN_ARGS = [
    "5e-324", "1e-300", "0.1", "0.5", "0.9999999999999999", "1.0000000000000002", "2", "10",
    "1e+300", "1.7976931348623157e+308",
]

# x^y with a fractional exponent (the exponential route).
POWER_GENERAL_ARGS = [
    ("2", "0.5"), ("10", "0.3"), ("0.3", "2.7"), ("0.001", "100.25"), ("7", "-3.3"),
    ("123.456", "100.5"), ("2", "1023.5"), ("0.5", "1021.5"), ("1.0000000000000002", "1e+15"),
    ("1e+300", "-1.01"), ("5e-324", "-0.25"),
]

# x^n with a whole exponent (square-and-multiply).
POWER_WHOLE_ARGS = [
    ("3", 30), ("-3", 31), ("1.1", 700), ("0.9", -500), ("-1.5", -77), ("10", -20), ("2", 1023),
    ("2", -1022), ("0.7", 1000), ("-0.999", 100001), ("1.0000000000000002", 2147483647),
    ("0.9999999999999999", -2147483647), ("-7.5", -300),
]


def num(x):
    return mp.nstr(x, 21, min_fixed=1, max_fixed=0) + "L"


def arg(s):
    return repr(float(s))


def main():
    print("// Γ(x)")
    for s in GAMMA_ARGS:
        print(f"    {{{arg(s)}, {num(gamma(mpf(float(s))))}}},")
    print("// e^x")
    for s in EXP_ARGS:
        print(f"    {{{arg(s)}, {num(exp(mpf(float(s))))}}},")
    print("// ln x")
    for s in LN_ARGS:
        print(f"    {{{arg(s)}, {num(log(mpf(float(s))))}}},")
    print("// x^y")
    for x, y in POWER_GENERAL_ARGS:
        print(f"    {{{arg(x)}, {arg(y)}, {num(mpf(float(x)) ** mpf(float(y)))}}},")
    print("// x^n")
    for x, n in POWER_WHOLE_ARGS:
        print(f"    {{{arg(x)}, {n}, {num(mpf(float(x)) ** n)}}},")


if __name__ == "__main__":
    main()

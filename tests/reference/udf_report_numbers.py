#!/usr/bin/python3
"""Reference texts for the number field of the U-D-F report.

Each double is converted to its exact decimal value (Decimal(float) is exact), rounded to 15
significant digits with a 5 in the first dropped digit going up (away from zero), and laid out as
sign (blank or "-"), one digit, "." and 14 decimals, "E", the exponent's sign and four digits.
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 1000


def field(x):
    if x == 0:
        return " 0.00000000000000E+0000"
    d = Decimal(x)  # exact
    sign = "-" if d < 0 else " "
    d = abs(d)
    exponent = d.adjusted()
    mantissa = (d.scaleb(-exponent)).quantize(Decimal("1.00000000000000"), rounding=ROUND_HALF_UP)
    if mantissa >= 10:
        mantissa = (mantissa / 10).quantize(Decimal("1.00000000000000"))
        exponent += 1
    return "%s%sE%s%04d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))


CASES = [0.02277, 0.0, 1.0, -0.5, 0.1, 1.0 / 3.0, 2.0 / 3.0, 123456789012345678.0,
         1234567890123445.0, 1234567890123455.0, -1234567890123445.0, 9.999999999999995,
         9.99999999999999, 5e-324, 1.7976931348623157e308, 1e-5, 0.9999999999999999]

if __name__ == "__main__":
    for x in CASES:
        print('{%r, "%s"},' % (x, field(x)))

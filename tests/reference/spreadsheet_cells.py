#!/usr/bin/python3
"""Reference texts of the probabilities in the spreadsheet export test.

The fixture fills the results table with k/64 (k = 1..27) in the order block, year, event, and
puts 0.1 and 0 into two of the cells. Each double is taken exactly (Decimal(float) is exact; the
80-bit value of a double is the same number), rounded to 18 significant digits with a 5 in the
first dropped digit going up, and laid out as sign (blank or "-"), one digit, ".", 17 decimals,
"E" and the exponent with as few digits as it needs.
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 1000


def tisk_prv(x):
    if x == 0:
        return " 0.00000000000000000E+0"
    d = Decimal(x)
    sign = "-" if d < 0 else " "
    d = abs(d)
    exponent = d.adjusted()
    quantum = Decimal("1.00000000000000000")
    mantissa = d.scaleb(-exponent).quantize(quantum, rounding=ROUND_HALF_UP)
    if mantissa >= 10:
        mantissa = (mantissa / 10).quantize(quantum)
        exponent += 1
    return "%s%sE%s%d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))


if __name__ == "__main__":
    for k in range(1, 28):
        print(k, '"%s"' % tisk_prv(k / 64))
    print("0.1", '"%s"' % tisk_prv(0.1))

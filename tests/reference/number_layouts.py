#!/usr/bin/python3
"""Reference texts for tests/tessalib/number_texts_test.cpp (the rows marked as computed here).

Every value is taken exactly as the binary number the C++ literal becomes (Decimal(float) for a
double; mpmath at 64 bits for an 80-bit long double) and rounded with Python's decimal module,
ROUND_HALF_UP on that exact value: the first dropped digit of the exact expansion decides, 5 and
up away from zero. The layouts are written here from their description, independently of the
library's digit-string code. Run: /usr/bin/python3 number_layouts.py
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext

from mpmath import mp, mpf

getcontext().prec = 20000  # exact for every double and 80-bit value used below


def exact_long_double(x):
    """The exact value of an mpf held at 64 bits (x87 extended precision)."""
    sign, man, exp, _ = x._mpf_
    return (-1) ** sign * Decimal(int(man)) * Decimal(2) ** int(exp)


def round_significant(d, digits):
    """d rounded half-up to `digits` significant digits, with its adjusted exponent."""
    exponent = d.adjusted()
    q = d.scaleb(-exponent).quantize(Decimal(1).scaleb(1 - digits), rounding=ROUND_HALF_UP)
    if abs(q) >= 10:  # 9.99... carried into a new digit
        exponent += 1
        q = d.scaleb(-exponent).quantize(Decimal(1).scaleb(1 - digits), rounding=ROUND_HALF_UP)
    return q, exponent


def scientific(d, p, exp_digits):
    if d == 0:
        return "0." + "0" * (p - 1) + "E+" + "0" * max(exp_digits, 1)
    q, e = round_significant(d, p)
    mantissa = format(q, "." + str(p - 1) + "f")
    return mantissa + "E" + ("-" if e < 0 else "+") + str(abs(e)).zfill(max(exp_digits, 1))


def general_exponent(q, e):
    digits = format(abs(q), "f").replace(".", "").rstrip("0")
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return ("-" if q < 0 else "") + mantissa + "E" + str(e)


def general(d, p=15):
    if d == 0:
        return "0"
    q, e = round_significant(d, p)
    if -4 <= e < 15:
        text = format(q.scaleb(e), "f")
        return text.rstrip("0").rstrip(".") if "." in text else text
    return general_exponent(q, e)


def fixed(d, p, decimals):
    if d != 0:
        int_digits = d.adjusted() + 1
        kept = min(decimals, p - int_digits)  # decimals kept; negative: round to tens, hundreds…
        q = d.quantize(Decimal(1).scaleb(-kept), rounding=ROUND_HALF_UP)
        if q != 0 and q.adjusted() + 1 > p:
            return general_exponent(*round_significant(d, p))
        d = q
    text = format(abs(d), "." + str(decimals) + "f")
    return ("-" if d < 0 else "") + text


def in_sign_column(d, text):
    return text if d < 0 else " " + text


LAYOUTS = {
    "StrNaCarku": lambda d: in_sign_column(d, scientific(d, 6, 2)),
    "StrNaCarku2": lambda d: in_sign_column(d, scientific(d, 3, 2)),
    "StrNaCarku6": lambda d: in_sign_column(d, scientific(d, 5, 2)),
    "StrNaCarku3": lambda d: in_sign_column(d, fixed(d, 15, 10)),
    "StrNaCarku4": lambda d: in_sign_column(d, fixed(d, 12, 5)),
    "StrNaCarku5": lambda d: in_sign_column(d, fixed(d, 10, 9)),
    "StrNa5": lambda d: general(d).rjust(6) + " ",
}

# (function, C++ literal of a double)
DOUBLE_CASES = [
    ("StrNaCarku", "1234565.0"),  # exact half: up, where printf rounds to even
    ("StrNaCarku", "2.0 / 3.0"),
    ("StrNaCarku", "0.1"),
    ("StrNaCarku", "9.999995"),  # carries into a new exponent
    ("StrNaCarku", "1.7976931348623157e308"),  # three-digit exponent
    ("StrNaCarku", "4.9406564584124654e-324"),  # smallest subnormal
    ("StrNaCarku2", "1.125"),  # exact half
    ("StrNaCarku2", "-1.125"),  # exact half: the magnitude goes up
    ("StrNaCarku2", "2.675"),  # binary 2.67499999…: first dropped digit 4
    ("StrNaCarku2", "1.005"),  # binary 1.00499999…
    ("StrNaCarku2", "9.995"),
    ("StrNaCarku2", "9.9951"),
    ("StrNaCarku6", "1.03125"),  # exact half
    ("StrNaCarku3", "1.00000000005"),
    ("StrNaCarku3", "0.00001"),  # the boundary itself stays fixed
    ("StrNaCarku3", "123456.78901234567"),  # 15 significant digits cut the decimals
    ("StrNaCarku4", "0.000005"),  # binary just above a half of the last decimal
    ("StrNaCarku4", "-0.000005"),
    ("StrNaCarku4", "0.0000049999"),
    ("StrNaCarku4", "123456789012.345"),  # 12 digits, decimals beyond them are zeros
    ("StrNaCarku4", "999999999999.999"),  # rounds to 13 integer digits: general form
    ("StrNaCarku4", "1234567890123.4"),
    ("StrNaCarku4", "-2e12"),
    ("StrNaCarku5", "123.4567890123"),
    ("StrNaCarku5", "12345678901.0"),
    ("StrNa5", "2.5"),
    ("StrNa5", "1.0 / 3.0"),
    ("StrNa5", "-2.0 / 3.0"),
    ("StrNa5", "0.1"),
    ("StrNa5", "0.0001"),
    ("StrNa5", "0.00001"),
    ("StrNa5", "1.5e20"),
    ("StrNa5", "999999999999999.0"),
    ("StrNa5", "999999999999999.9"),  # rounds up to 1E15: exponent form
    ("StrNa5", "123456.789"),  # wider than the field: not cut
]

mp.prec = 64
# (C++ expression of a long double, the same value in mpmath at 64 bits)
LONG_DOUBLE_CASES = [
    ("1234.5L", mpf("1234.5")),
    ("1.0L / 3.0L", mpf(1) / 3),
    ("-2.0L / 3.0L", mpf(-2) / 3),
    ("0.1L", mpf("0.1")),
    ("std::numeric_limits<long double>::max()", (2 - mpf(2) ** -63) * mpf(2) ** 16383),
    ("std::numeric_limits<long double>::denorm_min()", mpf(2) ** -16445),
]


def c_string(text):
    return '"' + text + '"'


def main():
    print("// double rows: {function, value, expected}")
    for name, literal in DOUBLE_CASES:
        value = Decimal(eval(literal))  # the double the literal becomes
        print("    {%s, %s, %s}," % (name, literal, c_string(LAYOUTS[name](value))))
    print("// TiskPrv rows: {value, expected}")
    for literal, value in LONG_DOUBLE_CASES:
        d = exact_long_double(value)
        print("    {%s, %s}," % (literal, c_string(in_sign_column(d, scientific(d, 18, 0)))))


if __name__ == "__main__":
    main()

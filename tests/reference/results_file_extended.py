#!/usr/bin/python3
"""Reference values for the 80-bit extended reals of the results file
(tests/files/projectfile/extended_real_test.cpp).

Independent of the C++ code: exact rational arithmetic with Python's Fraction, and Python's
correctly rounded int/int division for the double nearest to an extended value.

Extended layout (little-endian, 10 bytes): 64-bit significand with an explicit integer bit, then
15-bit exponent biased by 16383 and the sign in the top bit. A normal value is
    (-1)^sign * significand / 2^63 * 2^(exponent - 16383).
"""
from fractions import Fraction
import math
import struct

BIAS = 16383


def encode(x: float) -> bytes:
    """Exact extended form of a finite non-zero double."""
    sign = 0x8000 if math.copysign(1.0, x) < 0 else 0
    f = abs(Fraction(x))
    e = f.numerator.bit_length() - f.denominator.bit_length()
    if Fraction(2) ** e > f:
        e -= 1
    significand = f / Fraction(2) ** (e - 63)
    assert significand.denominator == 1 and 2**63 <= significand.numerator < 2**64
    return struct.pack('<QH', significand.numerator, sign | (e + BIAS))


def decode(sign: int, exponent: int, significand: int) -> float:
    """The double nearest to a normal extended value, ties to even (inf beyond the range)."""
    value = Fraction(significand) * Fraction(2) ** (exponent - BIAS - 63)
    try:
        result = value.numerator / value.denominator  # correctly rounded
    except OverflowError:
        result = math.inf
    return -result if sign else result


def cxx_double(x: float) -> str:
    if math.isinf(x):
        return '-kInfinity' if x < 0 else 'kInfinity'
    return x.hex()


def cxx_bytes(b: bytes) -> str:
    return '{' + ', '.join(f'0x{v:02X}' for v in b) + '}'


print('// EncodeExtended: value, bytes')
for name, x in [('1.0', 1.0), ('-2.5', -2.5), ('0.1', 0.1), ('300.0', 300.0),
                ('DBL_MAX', 1.7976931348623157e308), ('DBL_MIN', 2.2250738585072014e-308),
                ('DBL_TRUE_MIN', 5e-324), ('3 * DBL_TRUE_MIN', 1.5e-323),
                ('largest subnormal', 2.225073858507201e-308)]:
    print(f'{{{x.hex()}, {cxx_bytes(encode(x))}}},  // {name}')

print('// DecodeExtended: sign, exponent, significand, nearest double')
cases = [
    (0, BIAS, 0x8000000000000400),      # 1 + 2^-53: tie, to even (1.0)
    (0, BIAS, 0x8000000000000C00),      # 1 + 3*2^-53: tie, to even (up)
    (0, BIAS, 0x8000000000000401),      # just above the tie: up
    (1, BIAS, 0x80000000000003FF),      # just below the tie: down
    (0, BIAS + 1023, 0xFFFFFFFFFFFFFC00),  # DBL_MAX + half an ulp: tie to even -> inf
    (0, BIAS + 1023, 0xFFFFFFFFFFFFFBFF),  # just below: DBL_MAX
    (1, BIAS + 1024, 0x8000000000000000),  # -2^1024: -inf
    (0, BIAS - 1022, 0xFFFFFFFFFFFFFFFF),  # rounds up to 2^-1021
    (0, BIAS - 1023, 0xFFFFFFFFFFFFFFFF),  # just below DBL_MIN: rounds up to DBL_MIN
    (0, BIAS - 1023, 0xC000000000000000),  # 1.5 * 2^-1023, subnormal, exact
    (0, BIAS - 1074, 0x8000000000000000),  # smallest subnormal, exact
    (0, BIAS - 1075, 0x8000000000000000),  # half of it: tie to even -> 0
    (0, BIAS - 1075, 0x8000000000000001),  # above half: smallest subnormal
    (1, BIAS - 1074, 0xC000000000000000),  # -1.5 smallest subnormals: tie -> -2
    (0, BIAS - 1073, 0xA000000000000000),  # 2.5 smallest subnormals: tie -> 2
    (0, BIAS - 1076, 0xFFFFFFFFFFFFFFFF),  # below half of the smallest: 0
    (0, BIAS - 1050, 0x8000000000000000 | 0x123456789ABCDEF),  # subnormal, rounded once
    (1, BIAS + 100, 0xDEADBEEFCAFEF00D),
    (0, BIAS - 500, 0x9E3779B97F4A7C15),
]
for sign, exponent, significand in cases:
    print(f'{{{sign}, 0x{exponent:04X}, 0x{significand:016X}ULL, {cxx_double(decode(sign, exponent, significand))}}},')

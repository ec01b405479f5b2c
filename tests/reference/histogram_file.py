#!/usr/bin/python3
"""Reference frequencies of the histogram file.

The count scale starts at Total and is divided by ten while the products p[i]*scale, summed in
double precision, exceed 9.223372036854775807E18 (which as a double is 2^63). Python floats are
IEEE doubles, so the sum and the products below are the same operations; Python's round() of a
float rounds an exact tie to the even integer. At the very edge, where a count or the sum of the
counts would still leave the signed 64-bit range, the scale is divided once more.
"""

LARGEST_SUM = float("9.223372036854775807E18")
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def frequencies(p, total):
    scale = float(total)
    while True:
        s = 0.0
        for x in p:
            s += x * scale
        if not s > LARGEST_SUM:
            counts = [round(x * scale) for x in p]
            if all(INT64_MIN <= c <= INT64_MAX for c in counts) and \
                    INT64_MIN <= sum(counts) <= INT64_MAX:
                return counts, sum(counts)
        scale /= 10.0


CASES = [
    ((0.25, 0.5, 0.25), 4),
    ((0.125, 0.375, 0.5), 4),
    ((0.125, 0.375, 0.5), 20),
    ((0.1, 0.9), 4),
    ((0.25, 0.5, 0.25), 1e20),
    ((0.5, 0.5), 9.2e18),
    ((0.5, 0.5), 9223372036854775807),
    ((0.3, 0.7), 1e6),
]

if __name__ == "__main__":
    for p, total in CASES:
        counts, s = frequencies(p, total)
        print(p, repr(float(total)), counts, s)

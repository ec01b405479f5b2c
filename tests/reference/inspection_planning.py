#!/usr/bin/python3
"""Reference values for the inspection planning tests.

An independent, literal transcription of the later-inspection rules in plain Python floats (the
same IEEE doubles as the program): the conditioned probabilities after each inspection, the
inspection intervals and the first points of the chart curve of the second inspection, for the
fixture the test builds:

    block 0, years 0..end:  p(F) = 0.01*y,  p(U) = 1 - 0.011*y,  p(D) = 1 - p(U) - p(F)
    Pd = 0.045

Run with the bound ("lower" or "upper") and the end year; prints what the test embeds.
"""
import sys

LAST_YEAR = 300


def fixture(end):
    table = [[[0.0] * (LAST_YEAR + 1) for _ in range(3)] for _ in range(11)]
    for y in range(0, end + 1):
        u = 1 - 0.011 * y
        f = 0.01 * y
        table[0][0][y] = u
        table[0][2][y] = f
        table[0][1][y] = 1 - u - f
    return table


def get(table, block, event, year):
    return table[block][event][year] if 0 <= year <= LAST_YEAR else 0.0


def plan(end, lower, pd=0.045, start=0, step=1):
    t = fixture(end)
    rows = {}
    curves = {k: [] for k in range(2, 11)}
    not_exceeded = True
    count = None

    def point(k, year, value, shown):
        if k <= 10:
            curves[k].append((year, value, shown))

    for k in range(2, 12):
        j = k - 1
        first = True
        year = start - step
        stop = False
        while year <= end - step:
            year += step
            yy = year + 1 if lower else year
            while get(t, j - 1, 2, yy) < pd and yy < end:
                point(k, year, 0.0, False)
                year += 1
                yy += 1
                if year >= end or year > LAST_YEAR:
                    stop = True
                    break
            if stop:
                break
            if first:
                u0, d0, f0 = (get(t, 0, e, year) for e in range(3))
                t[j][0][year] = 1.0
                if get(t, j - 1, 0, year) == 1.0:
                    for y in range(year + 1, end + 1):
                        for e in range(3):
                            t[j][e][y] = t[j - 1][e][y]
                    stop = True
                    break
                point(k, year, 0.0, False)
                first = False
                continue
            base_d = t[0][1][year]
            r = d0 / base_d if base_d > 0 else 0.0
            t[j][0][year] = r
            t[j][1][year] = 1 - r
            if t[j][2][year] < 0 or t[j][2][year] > 1 or u0 == 0:
                point(k, year, 0.0, False)
                continue
            f = (t[0][2][year] - f0 - d0 * t[j][1][year]) / u0
            t[j][2][year] = f
            point(k, year, f if 0 < f < 1 else 0.0, 0 < f < 1)
            if f > pd:
                not_exceeded = False
        if stop:
            break
        year = start
        for _ in range(end - start + 1):
            if get(t, j, 2, year) >= pd:
                break
            year += step
        if year >= end:
            count = k - 1
            break
        rows[k] = (year - 1, year)
    return t, rows, curves, not_exceeded, count


if __name__ == "__main__":
    bound = sys.argv[1] if len(sys.argv) > 1 else "upper"
    end = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    t, rows, curves, not_exceeded, count = plan(end, bound == "lower")
    print("bound", bound, "end", end)
    print("rows", rows)
    print("count set by the search", count, " probNotExceeded", not_exceeded)
    for j in (1, 2):
        print("block", j, "years 0..20")
        for y in range(0, 21):
            print("  ", y, repr(t[j][0][y]), repr(t[j][1][y]), repr(t[j][2][y]))
    print("curve 2 first points", curves[2][:14])

#!/usr/bin/python3
"""Reference values for the engine's histogram tests (normalisation with the cut).

The probabilities (1, 2E-18, 1E-30, 1E-17) sum to 1 in double precision (the small ones lie well
below half an ulp of 1), so normalising leaves them as they are. The reciprocal sum and its
reduction by tens are computed here with 60 significant digits; the test compares with a relative
tolerance far above the extended-precision rounding of the program, and a probability is cut
when the reduced sum times it rounds to zero observations.
"""
from mpmath import mp, mpf, nint

mp.dps = 60
LARGEST = mpf(2) ** 63 - 1

def reduce(total):
    steps = 0
    while total > LARGEST:
        total /= 10
        steps += 1
    return total, steps

probabilities = [mpf(1.0), mpf(2e-18), mpf(1e-30), mpf(1e-17)]  # the doubles, converted exactly
reciprocal_sum = sum(1 / p for p in probabilities)
reduced, steps = reduce(reciprocal_sum)
print("reciprocal sum  ", mp.nstr(reciprocal_sum, 25))
print("reduced         ", mp.nstr(reduced, 25), "after", steps, "divisions by ten")
for p in probabilities:
    observations = reduced * p
    print("p =", mp.nstr(p, 17), " observations =", mp.nstr(observations, 20),
          " cut" if nint(observations) == 0 else " kept")

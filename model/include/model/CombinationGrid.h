#pragma once

#include <cfenv>
#include <cstdint>

#include "model/ArithmeticFaults.h"
#include "model/Histogram.h"
#include "model/Rounding.h"

namespace ferrolyt {

// The grid of a combined histogram, from the outer edges L and U of the result and its interval
// count N >= 2: N values dx = (U - L)/(N - 1) apart from Min = L + dx/2 to Max = U - dx/2. The
// operands' values lie inside their edges, so the combined values normally stay below interval
// N, which TrimZeroEnds then removes.
struct CombinationGrid {
    int N = 0;
    double Min = 0.0;
    double Max = 0.0;
    double dx = 0.0;
    double Range = 0.0;  // U - L, which callers keep until they trim
};

CombinationGrid MakeCombinationGrid(double lower, double upper, int n);

// Interval index (1-based) of value v on the grid: round((v - Min)/dx) + 1, ties to even. The
// index may lie outside 1..N; the caller applies its own rule. A value without an index (NaN,
// infinite) raises the invalid-operation flag.
inline std::int64_t PlaceValue(double v, const CombinationGrid& grid) {
    return RoundHalfToEven((v - grid.Min) / grid.dx) + 1;
}

// What a combination does with an index outside 1..N.
enum class OutOfRangeRule {
    Refuse,                // any index outside 1..N stops the combination
    ClampAboveRefuseBelow  // above N counts in interval N; below 1 stops the combination
};

// How the index of a pair (i, k) moves with i. With Monotone (the caller's formula guarantees that
// for every k the index never decreases, or never increases, as i grows) the indices of a row lie
// between those of the first and the last row, so a row between them can neither be refused nor
// raise a fault that those two would not; a row of A with probability 0 there adds nothing either
// and is passed over.
enum class RowOrder { Any, Monotone };

struct CombineOutcome {
    enum class Status {
        Done,
        IndexOutOfRange,  // the caller reports `index` with its own message
        ArithmeticFault   // a fault flag came up; the running step reports it
    };
    Status status = Status::Done;
    std::int64_t index = 0;  // the offending index
    int i = 0;               // the operand intervals that produced it
    int k = 0;
};

// Adds A.p[i]·B.p[k] at index indexOf(i, k) into out[1..n] for i = 1..A.N, k = 1..B.N, after
// clearing all 256 positions of out. indexOf(i, k) computes the pair's value with the caller's own
// formula and places it, usually with PlaceValue. The loop stops at the first index its rule
// refuses, and at the first pair whose evaluation raised a reported fault flag (the fault then
// ends the step, as it would have stopped the evaluation; what out holds then is of no account).
// out must not be an operand's array.
template <class IndexOf>
CombineOutcome CombineHistograms(Probabilities& out, int n, const Histogram& a, const Histogram& b,
                                 OutOfRangeRule rule, IndexOf&& indexOf,
                                 RowOrder order = RowOrder::Any) {
    // The flags are sticky, so they are read once per row and before an index is refused; when
    // one is up, the row is gone through again without placing to find the pair that raised it.
    const auto firstFaultOfRow = [&](int i, std::fexcept_t rowStart) -> CombineOutcome {
        std::fesetexceptflag(&rowStart, FE_ALL_EXCEPT);
        for (int k = 1; k <= b.N; ++k) {
            const std::int64_t j = indexOf(i, k);
            if (ArithmeticFaultPending()) return {CombineOutcome::Status::ArithmeticFault, j, i, k};
        }
        return {CombineOutcome::Status::ArithmeticFault, 0, i, b.N};
    };
    out.fill(0.0);
    for (int i = 1; i <= a.N; ++i) {
        if (order == RowOrder::Monotone && i > 1 && i < a.N && a.p[i] == 0.0) continue;
        std::fexcept_t rowStart{};
        std::fegetexceptflag(&rowStart, FE_ALL_EXCEPT);
        for (int k = 1; k <= b.N; ++k) {
            std::int64_t j = indexOf(i, k);
            if (j > n && rule == OutOfRangeRule::ClampAboveRefuseBelow) j = n;
            if (j < 1 || j > n) {
                if (ArithmeticFaultPending()) return firstFaultOfRow(i, rowStart);
                return {CombineOutcome::Status::IndexOutOfRange, j, i, k};
            }
            out[static_cast<int>(j)] += a.p[i] * b.p[k];
        }
        if (ArithmeticFaultPending()) return firstFaultOfRow(i, rowStart);
    }
    return {};
}

}  // namespace ferrolyt

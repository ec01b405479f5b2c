// The result grid, placement by rounding with ties to even, and the combination loop with the
// callers' rules for indices outside the grid.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/CombinationGrid.h"
#include "model/HistogramOperations.h"

namespace ferrolyt {
namespace {

// The two edges span N - 1 intervals, not N: the width is (9 - (-1)) / (11 - 1) = 1, so Min is -1
// + 0.5 and Max is 9 - 0.5. Interval 11 therefore has the value -0.5 + 10 = 9.5, one width above
// Max, and Range is the distance between the edges rather than Max - Min.
TEST(CombinationGrid, PutsTheEdgesHalfAnIntervalOutsideTheValues) {
    const CombinationGrid grid = MakeCombinationGrid(-1.0, 9.0, 11);
    EXPECT_EQ(grid.N, 11);
    EXPECT_EQ(grid.dx, 1.0);
    EXPECT_EQ(grid.Min, -0.5);
    EXPECT_EQ(grid.Max, 8.5);
    EXPECT_EQ(grid.Range, 10.0);
}

TEST(PlaceValue, RoundsHalfWayValuesToTheEvenOffset) {
    const CombinationGrid grid =
        MakeCombinationGrid(-0.5, 9.5, 11);  // values 0, 1, ..., 9 (and 10)
    struct Row {
        double value;
        std::int64_t index;
    };
    // The index is the rounded offset (value - Min) / dx plus 1, here with Min = 0 and dx = 1.
    // Offsets 1.5 and 2.5 both round to 2 and give index 3, while 3.5 rounds to 4 and gives 5.
    // Results outside 1 .. 11, such as -1 and 13, come back as they are, because range handling
    // belongs to the combination loop.
    const Row rows[] = {
        {0.0, 1}, {0.49, 1}, {0.5, 1},   {0.51, 2}, {1.5, 3},   {2.5, 3},
        {3.5, 5}, {-0.5, 1}, {-1.5, -1}, {9.7, 11}, {10.5, 11}, {11.5, 13},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlaceValue(row.value, grid), row.index) << "value " << row.value;
    }
}

TEST(PlaceValue, ValueWithoutAnIndexRaisesTheInvalidFlag) {
    const CombinationGrid grid = MakeCombinationGrid(0.0, 10.0, 11);
    // A finite value can fail as well: 1e300 is far beyond what a 64-bit index can hold. The
    // returned index is ignored, as the flag alone reports the failure.
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
        // Exception flags stay raised until cleared, so without this the first value's flag would
        // make the later ones pass.
        std::feclearexcept(FE_ALL_EXCEPT);
        PlaceValue(value, grid);
        EXPECT_NE(std::fetestexcept(FE_INVALID), 0) << "value " << value;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Two small operands: A has values 1, 2 with 1/2 each, B values 10, 11 with 1/4 and 3/4.
// Their sums 11, 12, 13 have probabilities 1/8, 1/2, 3/8.
class CombineHistogramsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a.N = 2;
        a.Min = 1;
        a.dx = 1;
        a.p[1] = 0.5;
        a.p[2] = 0.5;
        b.N = 2;
        b.Min = 10;
        b.dx = 1;
        b.p[1] = 0.25;
        b.p[2] = 0.75;
        out.fill(9.0);  // stale contents the loop must clear
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }

    // Runs the loop over the fixture's operands, writing into out. The callback supplies only the
    // index of a pair; products and the range rule are left to the loop.
    CombineOutcome Sum(const CombinationGrid& grid, OutOfRangeRule rule) {
        return CombineHistograms(out, grid.N, a, b, rule, [&](int i, int k) {
            return PlaceValue(a.Value(i) + b.Value(k), grid);
        });
    }

    Histogram a;
    Histogram b;
    Probabilities out;
};

TEST_F(CombineHistogramsTest, AddsProductsAtThePlacedIndices) {
    // Edges of the sum: 10.5 and 13.5, on four intervals: values 11, 12, 13 and an empty 14.
    const CombinationGrid grid = MakeCombinationGrid(10.5, 13.5, 4);
    // The sum 12 arises from two pairs, 1 + 11 and 2 + 10, so its interval collects 0.5·0.75 +
    // 0.5·0.25 = 0.5. All the products are binary fractions, which is why exact comparison works.
    const CombineOutcome outcome = Sum(grid, OutOfRangeRule::Refuse);
    EXPECT_EQ(outcome.status, CombineOutcome::Status::Done);

    Histogram result;
    result.p = out;
    result.N = grid.N;
    result.Min = grid.Min;
    result.Max = grid.Max;
    result.dx = grid.dx;
    // begin() is position 1, so this reads out[1] to out[6]. Positions 5 and 6 lie beyond the
    // grid's N = 4 and must still have lost the stale 9.0.
    EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + 6),
              (std::vector<double>{0.125, 0.5, 0.375, 0, 0, 0}));
    TrimZeroEnds(result);  // the last interval of a result grid stays empty
    // Max was already 13 while interval 4 has the value 14. Trimming must derive Max anew as Min +
    // (N - 1)·dx = 11 + 2; taking one width off the old Max would give 12.
    EXPECT_EQ(result.N, 3);
    EXPECT_EQ(result.Min, 11);
    EXPECT_EQ(result.Max, 13);
}

TEST_F(CombineHistogramsTest, RefuseStopsAtTheFirstIndexAboveTheGrid) {
    const CombinationGrid grid{2, 11.0, 12.0, 1.0, 2.0};  // the sum 13 lands on index 3
    const CombineOutcome outcome = Sum(grid, OutOfRangeRule::Refuse);
    EXPECT_EQ(outcome.status, CombineOutcome::Status::IndexOutOfRange);
    EXPECT_EQ(outcome.index, 3);
    // The pairs before it give the sums 11 and 12, which fit on indices 1 and 2; only the pair (2,
    // 2) overruns.
    EXPECT_EQ(outcome.i, 2);
    EXPECT_EQ(outcome.k, 2);
}

TEST_F(CombineHistogramsTest, ClampCountsValuesAboveTheGridInTheTopInterval) {
    const CombinationGrid grid{2, 11.0, 12.0, 1.0, 2.0};
    const CombineOutcome outcome = Sum(grid, OutOfRangeRule::ClampAboveRefuseBelow);
    EXPECT_EQ(outcome.status, CombineOutcome::Status::Done);
    EXPECT_EQ(out[1], 0.125);
    // Interval 2 holds its own 0.5 from the sum 12 plus the 0.375 of the sum 13, whose index 3 is
    // clamped to 2.
    EXPECT_EQ(out[2], 0.875);
    EXPECT_EQ(out[3], 0.0);
}

TEST_F(CombineHistogramsTest, IndexBelowTheGridIsRefusedUnderEitherRule) {
    const CombinationGrid grid{3, 12.0, 14.0, 1.0, 3.0};  // 11 lands on index 0
    // Clamping works upwards only; an index below 1 ends the loop under both rules, here at the
    // very first pair, 1 + 10.
    for (OutOfRangeRule rule : {OutOfRangeRule::Refuse, OutOfRangeRule::ClampAboveRefuseBelow}) {
        const CombineOutcome outcome = Sum(grid, rule);
        EXPECT_EQ(outcome.status, CombineOutcome::Status::IndexOutOfRange);
        EXPECT_EQ(outcome.index, 0);
        EXPECT_EQ(outcome.i, 1);
        EXPECT_EQ(outcome.k, 1);
    }
}

// Passing over the empty rows between the first and the last changes no bit of the result, and a
// refusal is still met at the first pair that has one (it lies in the first row).
TEST_F(CombineHistogramsTest, MonotoneRowsPassOverEmptyRowsWithTheSameResult) {
    Histogram gappy;
    gappy.N = 6;
    gappy.Min = 0.3;
    gappy.dx = 0.7;
    const double p[] = {0.1, 0.0, 0.3, 0.0, 0.0, 0.6};
    // Rows 1, 3 and 6 carry probability. Row 2 and rows 4 and 5 are the gaps that the monotone
    // order may skip.
    for (int i = 1; i <= gappy.N; ++i) gappy.p[i] = p[i - 1];
    // With the lower edge -1 all sums fit and the loop finishes. With 11.2 the width is 4.8 / 8 =
    // 0.6 and Min is 11.5, so the first sum 10.3 lies two widths below and is refused with index
    // -1.
    for (double lower : {-1.0, 11.2}) {
        const CombinationGrid grid = MakeCombinationGrid(lower, 16.0, 9);
        const auto index = [&](int i, int k) {
            return PlaceValue(gappy.Value(i) + b.Value(k), grid);
        };
        Probabilities any;
        Probabilities monotone;
        const CombineOutcome anyOutcome =
            CombineHistograms(any, grid.N, gappy, b, OutOfRangeRule::ClampAboveRefuseBelow, index);
        const CombineOutcome monotoneOutcome =
            CombineHistograms(monotone, grid.N, gappy, b, OutOfRangeRule::ClampAboveRefuseBelow,
                              index, RowOrder::Monotone);
        // Compared bit for bit in the refused case too, so both orders must leave the same
        // contents behind when they stop early.
        EXPECT_EQ(any, monotone) << lower;
        EXPECT_EQ(anyOutcome.status, monotoneOutcome.status) << lower;
        EXPECT_EQ(anyOutcome.index, monotoneOutcome.index) << lower;
        EXPECT_EQ(anyOutcome.i, monotoneOutcome.i) << lower;
        EXPECT_EQ(anyOutcome.k, monotoneOutcome.k) << lower;
    }
}

TEST_F(CombineHistogramsTest, FaultInAPairStopsTheLoopAsAnArithmeticFault) {
    const CombinationGrid grid = MakeCombinationGrid(10.5, 13.5, 4);
    // volatile keeps the compiler from working out 1.0 / 0.0 at build time, which would raise no
    // flag at run time.
    volatile double zero = 0.0;
    const CombineOutcome outcome =
        CombineHistograms(out, grid.N, a, b, OutOfRangeRule::Refuse, [&](int i, int k) {
            // The fault is placed in the third pair, after two good ones, so the reported i and k
            // show that the loop checks pair by pair and not just at the end.
            const double value = (i == 2 && k == 1) ? 1.0 / zero : a.Value(i) + b.Value(k);
            return PlaceValue(value, grid);
        });
    EXPECT_EQ(outcome.status, CombineOutcome::Status::ArithmeticFault);
    EXPECT_EQ(outcome.i, 2);
    EXPECT_EQ(outcome.k, 1);
    // The flag is still raised after the loop returns, so a caller can tell which kind of fault
    // occurred. TearDown clears it before the next test.
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
}

}  // namespace
}  // namespace ferrolyt

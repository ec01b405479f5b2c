// The list of sorted values beside the data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rawdata/RawDataListing.h"

namespace ferrolyt {
namespace {

TEST(RawValueLine, SmallValuesScientificOthersFixed) {
    EXPECT_EQ(RawValueLine(0.5, 1, "."), " 5.00000E-01  |  000001");
    EXPECT_EQ(RawValueLine(12.25, 2, "."), "12.25000  |  000002");
    EXPECT_EQ(RawValueLine(-300.0, 100000, "."), "-3.00000E+02  |  100000");
}

TEST(RawValueText, FixedFiveDecimalsRoundHalfUpOnTheExactValue) {
    struct Case {
        double value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1.0, "1.00000"},
        {0.99999999, " 1.00000E+00"},                 // below 1: scientific, even if it rounds to 1
        {1.015625, "1.01563"},                        // exactly half-way in binary: up, not to even
        {1.000025, "1.00002"},                        // 1.0000249999999999417... in binary: down
        {1.000005, "1.00001"},                        // 1.0000050000000000327... in binary: up
        {9.999996, "10.00000"},                       // the carry adds an integer digit
        {123456789.123456, "123456789.12346"},        // 14 significant digits
        {1234567890123.4567, "1234567890123.50000"},  // 14 digits leave one decimal
        {99999999999999.9, "1E14"},                   // rounds to 15 integer digits: exponent form
        {1.5e20, "1.5E20"},
    };
    for (const Case& c : cases) EXPECT_EQ(RawValueText(c.value, "."), c.text) << c.value;
}

TEST(RawValueText, FixedTextsUseThePersonsSeparatorScientificOnesAPoint) {
    EXPECT_EQ(RawValueText(12.25, ","), "12,25000");
    EXPECT_EQ(RawValueText(0.25, ","), " 2.50000E-01");
}

TEST(SortedValuesListing, OneLinePerValueInOrder) {
    const std::vector<double> values = {0.5, 12.25, 13.0};
    EXPECT_EQ(SortedValuesListing(values, "."),
              " 5.00000E-01  |  000001\n12.25000  |  000002\n13.00000  |  000003");
    EXPECT_EQ(SortedValuesListing({}, "."), "");
}

}  // namespace
}  // namespace ferrolyt

// Numbers as the program writes them: a decimal comma, rounded where asked.
#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

// decimals is the count of places kept after rounding. text is the exact expected string, using a
// comma as decimal separator.
struct RoundedCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class Rounded : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(Rounded, Text) { EXPECT_EQ(eqn::decimalText(GetParam().value, GetParam().decimals), GetParam().text); }

// Rounding goes half to even on the exact binary value: 0.125 and 0.375 are exact, so they become
// 0,12 and 0,38. Trailing zeros and a bare comma are dropped. A negative that rounds to zero
// prints as 0. Values near 1e20 switch to an exponent with a capital E.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Rounded,
    ::testing::Values(
        RoundedCase{"integer_has_no_comma", 2.0, 2, "2"},
        RoundedCase{"trailing_zeros_dropped", 2.5000001, 3, "2,5"},
        RoundedCase{"negative", -0.456, 2, "-0,46"},
        RoundedCase{"one_decimal", 401.53, 1, "401,5"},
        RoundedCase{"tie_goes_to_even_down", 0.125, 2, "0,12"},
        RoundedCase{"tie_goes_to_even_up", 0.375, 2, "0,38"},
        RoundedCase{"minus_zero_is_zero", -0.0004, 3, "0"},
        RoundedCase{"third", 1.0 / 3, 2, "0,33"},
        RoundedCase{"rounds_up_to_integer", 2.999, 2, "3"},
        RoundedCase{"large", 123456.789, 2, "123456,79"},
        RoundedCase{"domain_value", 1000.0, 3, "1000"},
        RoundedCase{"huge_uses_exponent", 1.5e20, 2, "1,5E+20"},
        RoundedCase{"exponent_without_mantissa_decimals", 1e20, 2, "1E+20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The one-argument form writes the shortest text. It keeps the comma but gives a million as
// lowercase 1e+06, unlike the rounded form's capital E.
TEST(Shortest, ReadsBackAsTheSameNumber) {
    EXPECT_EQ(eqn::decimalText(12.0), "12");
    EXPECT_EQ(eqn::decimalText(-12.0), "-12");
    EXPECT_EQ(eqn::decimalText(1.570795), "1,570795");
    EXPECT_EQ(eqn::decimalText(0.5), "0,5");
    EXPECT_EQ(eqn::decimalText(1e6), "1e+06");
    EXPECT_EQ(eqn::decimalText(-0.0), "0");
}

}  // namespace

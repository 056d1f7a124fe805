#include "estimate/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace rp {
namespace {

constexpr auto Three = NumberPattern::ThreeDecimals;
constexpr auto One = NumberPattern::OneDecimal;
constexpr auto Whole = NumberPattern::Whole;

struct FormatCase {
    const char *name;
    double value;
    NumberPattern pattern;
    const char *separator;
    std::string expected;
};

// Keeps test names readable in ctest instead of a byte dump of the case.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

// Exact decimal expansion of 1e300 as a double: every integer digit is shown.
const std::string k1e300 =
    "10000000000000000525047602552044202487044685811081591549158541155118024579889081"
    "95786371375080447864043704443832883878176942523235360430575644792184786706982848"
    "38720092657580373783023379478809005936895323497079994508111903896764088007465274"
    "2780142494579258788820056842838115669472196386865459400540160";
const std::string kDoubleMax =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853"
    "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
    "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
    "332123348274797826204144723168738177180919299881250404026184124858368";

const FormatCase kCases[] = {
    // Exact binary halves round away from zero.
    {"half_three_decimals", 0.0625, Three, ".", "0.063"},
    {"half_one_decimal", 0.25, One, ".", "0.3"},
    {"half_negative_one_decimal", -0.25, One, ".", "-0.3"},
    {"half_whole", 2.5, Whole, ".", "3"},
    {"half_whole_below_one", 0.5, Whole, ".", "1"},
    {"half_whole_odd", 1.5, Whole, ".", "2"},
    {"half_negative_whole", -2.5, Whole, ".", "-3"},
    {"half_large", 4503599627370495.5, Whole, ".", "4503599627370496"},
    {"half_large_one_decimal", 1e15 + 0.25, One, ".", "1000000000000000.3"},

    // Decimal literals that are not halves as doubles round by their true value.
    {"below_half_1_0005", 1.0005, Three, ".", "1.000"},
    {"below_half_0_35", 0.35, One, ".", "0.3"},
    {"above_half_0_45", 0.45, One, ".", "0.5"},
    {"below_half_large", 1234567.8905, Three, ".", "1234567.890"},
    {"above_half_0_0005", 0.0005, Three, ".", "0.001"},
    {"below_half_0_00049999", 0.00049999, Three, ".", "0.000"},
    {"above_half_negative", -0.0005, Three, ".", "-0.001"},

    // Carries run into the integer part.
    {"carry_three_decimals", 9.9996, Three, ".", "10.000"},
    {"carry_below_one", 0.9996, Three, ".", "1.000"},
    {"carry_one_decimal", 99.96, One, ".", "100.0"},
    {"carry_whole", 999.5, Whole, ".", "1000"},

    // Plain values, padding and the integer digit.
    {"padded", 232.5, Three, ".", "232.500"},
    {"below_one_keeps_zero", 0.125, One, ".", "0.1"},
    {"integer", 42.0, Three, ".", "42.000"},
    {"negative", -12.3456, Three, ".", "-12.346"},
    {"no_thousands_separator", 1234567.0, One, ".", "1234567.0"},

    // Zero and values that round to it never show a sign.
    {"zero", 0.0, Three, ".", "0.000"},
    {"zero_whole", 0.0, Whole, ".", "0"},
    {"negative_zero", -0.0, Three, ".", "0.000"},
    {"negative_rounds_to_zero", -0.0004, Three, ".", "0.000"},
    {"negative_rounds_to_zero_whole", -0.4, Whole, ".", "0"},
    {"smallest_subnormal", 5e-324, Three, ".", "0.000"},
    {"negative_smallest_subnormal", -5e-324, One, ".", "0.0"},

    // Huge values give all their digits.
    {"huge_whole", 1e300, Whole, ".", k1e300},
    {"huge_three_decimals", 1e300, Three, ".", k1e300 + ".000"},
    {"double_max_negative", -std::numeric_limits<double>::max(), One, ".", "-" + kDoubleMax + ".0"},

    // Values that are not numbers.
    {"infinity", std::numeric_limits<double>::infinity(), Three, ".", "INF"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), One, ".", "-INF"},
    {"nan", std::numeric_limits<double>::quiet_NaN(), Three, ".", "NAN"},
    {"negative_nan", -std::numeric_limits<double>::quiet_NaN(), Whole, ".", "NAN"},

    // The decimal separator comes from the caller, whatever its length.
    {"comma", 1.5, Three, ",", "1,500"},
    {"comma_negative", -0.25, One, ",", "-0,3"},
    {"comma_whole_has_none", 2.5, Whole, ",", "3"},
    {"multibyte_separator", 3.14159, Three, "\xD9\xAB",
     "3\xD9\xAB"
     "142"},
    {"infinity_ignores_separator", std::numeric_limits<double>::infinity(), Three, ",", "INF"},
};

class FormatFloatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFloatTest, FormatsAsExpected)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatFloat(c.value, c.pattern, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(FormatFloatDefaultTest, DefaultSeparatorIsFullStop)
{
    EXPECT_EQ(formatFloat(0.0625, NumberPattern::ThreeDecimals), "0.063");
}

} // namespace
} // namespace rp

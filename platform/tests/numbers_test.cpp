/*
 * Checks how numbers become text and text becomes numbers, how doubles are stored as singles or
 * rounded to whole numbers, and what a failed calculation returns. The conversion tests compare
 * exact results from tables. The tests for rounding, roots and powers first set up a
 * RecordingDialog, make their calls and then read from it which errors were raised.
 */
#include "numbers.h"
#include "recording_dialog.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using platform::numberFromText;
using platform::numberText;
using platform::detail::numberTextOf;

namespace {

// The text includes the sign's place: a blank for zero and above, a minus below.
struct TextCase {
    float value;
    const char* text;
};

// At most seven significant digits are shown. Plain notation holds while seven digits before the
// point or seven decimal places are enough: .0123456 fits, but 0.01234567 needs eight places and
// becomes 1.234567E-02. Minus zero loses its sign.
TEST(NumberText, SingleValues) {
    const TextCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {-1.5f, "-1.5"},
        {6.0f, " 6"},
        {100.0f, " 100"},
        {1200.0f, " 1200"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {-9999999.0f, "-9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {2.43f, " 2.43"},
        {3.1416f, " 3.1416"},
        {123.456f, " 123.456"},
        {12.7f, " 12.7"},
        {25.4f, " 25.4"},
        {6.35f, " 6.35"},
        {1e-7f, " .0000001"},     // seven decimal places still fit
        {1.5e-7f, " 1.5E-07"},    // eight do not
        {1e-8f, " 1E-08"},
        {0.000001f, " .000001"},
        {0.0123456f, " .0123456"},
        {0.01234567f, " 1.234567E-02"},
        {-1e-20f, "-1E-20"},
        {1e20f, " 1E+20"},
        {FLT_MAX, " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        // Exact ties round away from zero, not to even.
        {1234567.5f, " 1234568"},
        {1234568.5f, " 1234569"},
        {-1234568.5f, "-1234569"},
        // Not a number and the infinities have one fixed form each.
        {std::numeric_limits<float>::infinity(), " INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), " NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, StoredResultOfADoubleFormula) {
    // Evaluated in double, rounded when stored, then shown.
    const float PI = 3.1416f;
    // Small errors of the calculation lie beyond the seventh digit, so 62.832 is shown without a
    // tail.
    const float length = static_cast<float>(PI / 3 * 20 * 3);
    EXPECT_EQ(numberText(length), " 62.832");
}

// Rounding to seven digits can carry into a new one: 0.99999996 becomes 1, and 9999999.5 becomes
// 10000000, which has eight digits and so switches to 1E+07. Exponents have at least two digits
// and grow to three when needed.
TEST(NumberText, DoubleValuesCarryAndLongExponents) {
    EXPECT_EQ(numberTextOf(0.99999996), " 1");
    EXPECT_EQ(numberTextOf(9999999.5), " 1E+07");
    EXPECT_EQ(numberTextOf(9999999.4), " 9999999");
    EXPECT_EQ(numberTextOf(1e100), " 1E+100");
    EXPECT_EQ(numberTextOf(-1.5e-100), "-1.5E-100");
    EXPECT_EQ(numberTextOf(1.7976931348623157e308), " 1.797693E+308");
    EXPECT_EQ(numberTextOf(4.9406564584124654e-324), " 4.940656E-324");
}

struct FromTextCase {
    const char* text;
    double value;
};

// Blanks are skipped even inside a number, so "1 2" is 12 and "2.5E+ 2" is 250. An exponent
// without digits is ignored: "1E+" is 1. Text without a leading number gives 0, not an error.
TEST(NumberFromText, ReadsUpToTheFirstOtherCharacter) {
    const FromTextCase cases[] = {
        {"", 0},          {"abc", 0},         {".", 0},           {"-", 0},
        {"E5", 0},        {" 12 ", 12},       {"1 2", 12},        {"- 3", -3},
        {"-1.5", -1.5},   {"+.5", 0.5},       {"1E3", 1000},      {"1e3", 1000},
        {"1D-2", 0.01},   {"2.5E+ 2", 250},   {"12abc", 12},      {"1.2.3", 1.2},
        {"1E", 1},        {"1E+", 1},         {"1,5", 1},         {"00012", 12},
        {"0.1", 0.1},     {" 3.1416", 3.1416}, {"1.234568E+07", 12345680},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {".000000000000000000000000000001", 1e-30},
    };
    // The comparison is exact, so "0.1" must give the same double as the literal, not a close one.
    for (const auto& c : cases) EXPECT_EQ(numberFromText(c.text), c.value) << '"' << c.text << '"';
}

// The lengths are passed because a plain C string would already end at the zero byte. The literal
// is split since "\05" would be read as one octal escape. Reading past the zero would make the
// second case 1E5.
TEST(NumberFromText, StopsAtAZeroByte) {
    EXPECT_EQ(numberFromText(std::string_view("327677.\0" "5", 9)), 327677);
    EXPECT_EQ(numberFromText(std::string_view("1\0" "E5", 4)), 1);
}

// An exponent too long for any integer type must not wrap round: the result is infinity, even with
// the small 0.0001 in front.
TEST(NumberFromText, ExtremesStayDefined) {
    EXPECT_EQ(numberFromText("1E400"), HUGE_VAL);
    EXPECT_EQ(numberFromText("-1E400"), -HUGE_VAL);
    EXPECT_EQ(numberFromText("1E-400"), 0);
    EXPECT_EQ(numberFromText("1E99999999999999999999"), HUGE_VAL);
    EXPECT_EQ(numberFromText("0.0001E99999999999999999999"), HUGE_VAL);
    // A thousand digits: the value is still the correctly rounded one.
    std::string many = "1" + std::string(999, '0');
    EXPECT_EQ(numberFromText(many), HUGE_VAL);
    // The 1 stands at decimal place 501, so the digits mean 1.777E-501, and E520 brings them to
    // 1.777E+19. Neither part alone fits a double, so they must be combined before the range is
    // judged.
    std::string longFraction = "." + std::string(500, '0') + "1" + std::string(900, '7') + "E520";
    EXPECT_DOUBLE_EQ(numberFromText(longFraction), 1.7777777777777777e19);
}

TEST(NumberFromText, TextFormReadsBackToTheSameSingle) {
    // Singles that seven digits identify come back unchanged.
    for (float value : {0.1f, 2.43f, 1e-7f, 1.234568e7f, -0.0123456f, 3.1416f, 62.832f, 1e-45f})
        EXPECT_EQ(static_cast<float>(numberFromText(numberText(value))), value) << value;
}

// Values far out of range become infinity. FLT_MAX * (1 + 1e-9) is above the largest single but by
// less than half a step, so it rounds back to FLT_MAX.
TEST(ToSingle, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(platform::detail::toSingle(1e300), HUGE_VALF);
    EXPECT_EQ(platform::detail::toSingle(-1e300), -HUGE_VALF);
    EXPECT_EQ(platform::detail::toSingle(static_cast<double>(FLT_MAX) * (1 + 1e-9)), FLT_MAX);
    EXPECT_EQ(platform::detail::toSingle(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(platform::detail::toSingle(std::nan(""))));
}

struct RoundCase {
    double value;
    int whole;
    bool overflow;
};

// 0.49999999999999994 is the largest double below one half; adding 0.5 and cutting off would
// wrongly give 1. The range is checked after rounding: 32767.49 fits, while 32767.5 would be 32768
// and overflows.
TEST(WholeRound, HalfAwayFromZeroAndOverflowBounds) {
    RoundCase cases[] = {
        {2.5, 3, false},          {-2.5, -3, false},         {2.49, 2, false},
        {0.49999999999999994, 0, false},                     {-0.5, -1, false},
        {32767.49, 32767, false}, {32767.5, 0, true},        {40000, 0, true},
        {-32768.49, -32768, false}, {-32768.5, 0, true},     {-1e30, 0, true},
        {std::nan(""), 0, true},  {HUGE_VAL, 0, true},       {-HUGE_VAL, 0, true},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so errors from the case before are not counted.
        RecordingDialog dialog;
        EXPECT_EQ(platform::wholeRound(c.value), c.whole) << c.value;
        // Overflow is reported once, as error 6, and the call still returns, with 0. NaN takes the
        // same way.
        EXPECT_EQ(dialog.codes, c.overflow ? std::vector<int>{6} : std::vector<int>{}) << c.value;
        if (c.overflow) {
            EXPECT_EQ(dialog.messages, std::vector<std::string>{"Overflow"});
        }
    }
}

TEST(SquareRootAndPower, IllegalFunctionCallGivesZero) {
    RecordingDialog dialog;
    EXPECT_EQ(platform::squareRoot(4), 2);
    EXPECT_EQ(platform::squareRoot(0), 0);
    // take() hands over the codes and empties the list, so each check sees only the calls since
    // the last one.
    EXPECT_TRUE(dialog.take().empty());
    EXPECT_EQ(platform::squareRoot(-1e-9), 0);
    EXPECT_EQ(dialog.messages, std::vector<std::string>{"Illegal function call"});
    EXPECT_EQ(dialog.take(), std::vector<int>{5});

    EXPECT_EQ(platform::power(-2, 3), -8);
    EXPECT_EQ(platform::power(8, 1.0 / 3), 2);
    EXPECT_EQ(platform::power(2, 0.5), std::sqrt(2.0));
    EXPECT_TRUE(dialog.take().empty());
    // A negative base with an exponent that is not whole has no real result: the call raises error
    // 5 and gives 0. A NaN exponent is treated alike, hence two codes below.
    EXPECT_EQ(platform::power(-8, 1.0 / 3), 0);
    EXPECT_EQ(platform::power(-2, std::nan("")), 0);
    EXPECT_EQ(dialog.take(), (std::vector<int>{5, 5}));
}

} // namespace

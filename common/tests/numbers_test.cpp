/*
 * Pins down how numbers are rounded and written in report lines, mostly by building a line from
 * items and comparing its text. Hundredths, cut hundredths and whole numbers each follow their own
 * rule at halves. Whole numbers also have a range, and leaving it raises a dialog that
 * DialogRecorder answers and counts.
 */
#include "common/line_items.h"
#include "common/numbers.h"

#include "fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using common::hundredthsItem;
using common::lineText;

// The float literals in the tables widen to double unchanged, so the single-precision error that
// decides a borderline case is kept.
struct Shown {
    double value;
    const char* text;
};

TEST(Roundings, HundredthsRoundingGoesUpAtHalvesAndShowsAsNumberText) {
    // Number text has a blank or minus in front, a blank behind and no zero before the point.
    // Halves go towards the larger value: 0.125 gives floor(12.5 + 0.5) = 13, but -0.125 gives
    // floor(-12.5 + 0.5) = -12.
    const Shown cases[] = {
        {2.345f, " 2.35 "}, {0.125f, " .13 "}, {-0.125f, "-.12 "},
        {0.015f, " .01 "},  // held just below 0.015
        {1.005f, " 1 "},    // held just below 1.005
        {72.44, " 72.44 "},
    };
    for (const Shown& c : cases) EXPECT_EQ(lineText({hundredthsItem(c.value)}), c.text) << c.value;
}

TEST(Roundings, HundredthsCutRisesOnlyFromNinetyFiveHundredthsOfAHundredth) {
    // Adding 0.05 before cutting absorbs single-precision error: 1.15f lies just below 1.15, yet
    // 114.999998 + 0.05 cuts to 115, while 62.5 + 0.05 still cuts to 62.
    const Shown cases[] = {
        {0.625f, " .62 "}, {0.595f, " .59 "}, {1.15f, " 1.15 "}, {0.756f, " .75 "}, {0.4666667f, " .46 "},
    };
    for (const Shown& c : cases) EXPECT_EQ(lineText({common::hundredthsCutItem(c.value)}), c.text) << c.value;
}

TEST(Roundings, WholeRoundingHalvesAwayFromZero) {
    EXPECT_EQ(lineText({common::wholeItem(44.5)}), " 45 ");
    EXPECT_EQ(lineText({common::wholeItem(-44.5)}), "-45 ");
    EXPECT_EQ(lineText({common::wholeItem(63.43)}), " 63 ");
    EXPECT_EQ(lineText({common::wholeItem(32767.4)}), " 32767 ");
}

TEST(Roundings, WholeRoundingOutOfRangeOrNaNRaisesOverflowAndGivesZero) {
    // The first two values round to 32768 and -32769, one step outside the 16-bit range.
    for (double v : {32767.5, -32768.5, 1e12, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        // A recorder per value starts the count at zero, and the previous one has already cleared
        // its hook.
        testing_support::DialogRecorder dialogs;
        EXPECT_EQ(common::wholeRound(v), 0) << v;
        ASSERT_EQ(dialogs.dialogs.size(), 1u) << v;
        EXPECT_EQ(dialogs.dialogs[0].code, 6);
        EXPECT_EQ(dialogs.dialogs[0].message, "Overflow");
    }
}

// After Yes in its Overflow dialog a whole item shows 0, or, where the
// calculator asks for it, no number at all; the line goes on either way.
TEST(Roundings, WholeItemAfterOverflowShowsZeroOrNothing) {
    using common::WholeOverflow;
    struct Case {
        double value;
        WholeOverflow overflow;
        const char* text;
        size_t dialogs;
    };
    // ShowsNothing removes the blanks along with the digits, leaving "Acm". It changes nothing for
    // values in range, where -16.5 still shows as -17 without a dialog.
    const Case cases[] = {
        {40000, WholeOverflow::ShowsZero, "A 0 cm", 1},
        {40000, WholeOverflow::ShowsNothing, "Acm", 1},
        {-32768.5, WholeOverflow::ShowsNothing, "Acm", 1},
        {std::numeric_limits<double>::quiet_NaN(), WholeOverflow::ShowsNothing, "Acm", 1},
        {32767.4, WholeOverflow::ShowsNothing, "A 32767 cm", 0},
        {-16.5, WholeOverflow::ShowsNothing, "A-17 cm", 0},
    };
    for (const Case& c : cases) {
        testing_support::DialogRecorder dialogs;
        EXPECT_EQ(lineText({common::textItem("A"), common::wholeItem(c.value), common::textItem("cm")}, c.overflow),
                  c.text)
            << c.value;
        EXPECT_EQ(dialogs.dialogs.size(), c.dialogs) << c.value;
    }
}

} // namespace

#include "common/roundbar_sizing.h"
#include "common/roundbar_table.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace common {
namespace {

RoundBarTable loaded(BuiltInTable& items, RoundBarContent content = RoundBarContent::BarsAndAngles)
{
    RoundBarTable table;
    loadRoundBarTable(table, items, content);
    return table;
}

TEST(RoundBarTable, LoadsTheNineteenItemsIntoTheirSlots)
{
    BuiltInTable items(roundBarTableItems());
    const RoundBarTable t = loaded(items);
    // Seven bar areas plus an area and an inertia for each of six angles: 7 + 6 * 2 = 19.
    EXPECT_EQ(items.position(), 19u);

    const float areas[16] = {0,      0.317f, 0.495f, 0.713f, 1.267f, 1.979f, 2.850f, 5.067f,
                             1.032f, 1.484f, 2.194f, 1.935f, 2.323f, 3.419f, 0,      0};
    const float inertias[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0.416f, 0.83f, 1.25f, 1.665f, 3.33f, 4.6f, 0, 0};
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(t.A[slot], areas[slot]) << "A(" << slot << ")";
        EXPECT_EQ(t.I[slot], inertias[slot]) << "I(" << slot << ")";
    }
    EXPECT_EQ(t.FEC, 0.317f);
    EXPECT_EQ(t.FEU, 5.067f);
    EXPECT_EQ(t.FAS, 3.419f);
    EXPECT_EQ(t.MOS, 4.6f);
}

TEST(RoundBarTable, EveryPassAfterARestoreLoadsTheSameValues)
{
    BuiltInTable items(roundBarTableItems());
    const RoundBarTable first = loaded(items);
    items.restore(); // a stop message or the redimension answer
    RoundBarTable again = first;
    // No table value is -1, so a slot that the second load passed over would show.
    for (int slot = 1; slot <= 13; ++slot)
        again.A[slot] = -1;
    for (int slot = 8; slot <= 13; ++slot)
        again.I[slot] = -1;
    loadRoundBarTable(again, items);
    EXPECT_EQ(again.A, first.A);
    EXPECT_EQ(again.I, first.I);
    EXPECT_EQ(items.position(), 19u);
}

TEST(RoundBarTable, BarsOnlyReadsSevenItemsAndLeavesTheAngleSlotsAtZero)
{
    BuiltInTable items(roundBarTableItems(RoundBarContent::BarsOnly));
    const RoundBarTable t = loaded(items, RoundBarContent::BarsOnly);
    EXPECT_EQ(items.position(), 7u);
    EXPECT_EQ(items.size(), 7u);
    EXPECT_EQ(t.A[7], 5.067f);
    for (int slot = 8; slot <= 13; ++slot) {
        EXPECT_EQ(t.A[slot], 0.0f);
        EXPECT_EQ(t.I[slot], 0.0f);
    }
}

TEST(RoundBarTable, BarsRiseAndTheAnglesDoNot)
{
    BuiltInTable items(roundBarTableItems());
    const RoundBarTable t = loaded(items);
    for (int row = 2; row <= 7; ++row)
        EXPECT_LT(t.A[row - 1], t.A[row]);
    for (int row = 9; row <= 13; ++row)
        EXPECT_LT(t.I[row - 1], t.I[row]);
    EXPECT_LT(t.A[11], t.A[10]); // 1.935 below 2.194
    EXPECT_LT(t.A[13], t.A[7]);  // the largest angle is below the largest bar

    // In row order the first angle above 1.9 cm2 is row 10, not row 11.
    float X = 0, AT = 1.9f;
    // AT goes in as the required area and comes back as the area of the row found, so it must be
    // set again before another search.
    ASSERT_TRUE(pickRowAbove(t, SectionRows::Angles, X, AT));
    EXPECT_EQ(X, 10);
    EXPECT_EQ(AT, 2.194f);
}

// I = A^2/(4*PI), PI = 3.1416f: the second moment of a solid round bar, so
// that sqrt(I/A) is the radius of gyration d/4.
TEST(RoundBarTable, BarInertiaIsTheSecondMomentOfASolidBar)
{
    // The expected values belong to this rounded PI: 5.067^2 / (4 * 3.1416) = 2.0431.
    const float PI = 3.1416f;
    const struct {
        float A, I;
    } rows[] = {
        {0.317f, 0.00799664203f}, {0.495f, 0.0194984246f}, {0.713f, 0.0404546261f},
        {1.267f, 0.127744541f},   {1.979f, 0.311659753f},  {2.850f, 0.646366477f},
        {5.067f, 2.04310608f},
    };
    for (const auto& r : rows)
        EXPECT_EQ(roundBarInertia(r.A, PI), r.I) << r.A;
}

TEST(RoundBarTable, BarsShowByTheirDiametersInMillimetres)
{
    const float PI = 3.1416f;
    const struct {
        float A;
        const char* shown;
    } rows[] = {
        {0.317f, " 6.35"}, {0.495f, " 7.94"},  {0.713f, " 9.53"}, {1.267f, " 12.7"},
        {1.979f, " 15.87"}, {2.850f, " 19.05"}, {5.067f, " 25.4"},
        {3.82905912f, " 22.08"}, // a computed short-column area is no table size
    };
    // The diameter is sqrt(4 * A / PI) in centimetres, times 10, to two decimals: 0.317 gives
    // 0.6353 cm, shown as 6.35. The text keeps a blank in the sign's place and drops trailing
    // zeros, as in 25.4.
    for (const auto& r : rows)
        EXPECT_EQ(platform::numberText(roundBarDiameterShown(r.A, PI)), r.shown) << r.A;
}

} // namespace
} // namespace common

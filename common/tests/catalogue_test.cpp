/*
 * Checks the profile catalogues as loaded from their built-in tables: the full one with both
 * families and the shorter one with C profiles only. Each test builds a reader over the items,
 * loads a catalogue and compares its columns with known values. The reader keeps its position
 * between loads, so a second load works only after a restore. One further test covers reading
 * beyond the last item.
 */
#include "common/catalogue.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileCatalogue, LoadsTheTwelveColumnsFromTheBuiltInTable) {
    common::ProfileCatalogue c;
    common::BuiltInTable table(common::profileCatalogueItems());
    // Twelve columns of 17 rows, 0 to 16, make 204 items.
    ASSERT_EQ(table.size(), 204u);
    common::loadProfileCatalogue(c, table);
    // Ending exactly at the last item shows that the load neither skips items nor leaves some
    // unread.
    EXPECT_EQ(table.position(), 204u);
    EXPECT_EQ(c.D[0], "50x25x15x2");
    EXPECT_EQ(c.D[16], "200x50x15x4");
    EXPECT_EQ(c.E[7], "100x15x3"); // stored so; the C row is 100x50x15x3
    EXPECT_EQ(c.D[7], "100x50x15x3");
    // The f suffix matters: the columns are single precision, and 3.40 as a double would not
    // compare equal.
    EXPECT_EQ(c.PT[3], 3.40f);
    EXPECT_EQ(c.WX[16], 65.14f);
    EXPECT_EQ(c.JY[8], 18.60f);
    EXPECT_EQ(c.WYU[0], 0.63f);
    EXPECT_EQ(c.JYU[4], 10.40f);
    EXPECT_EQ(c.WXU[13], 30.70f);
    EXPECT_EQ(c.PTU[16], 9.01f);
    EXPECT_EQ(c.AC[0], 1.93f); // the two light C rows keep their own areas
    EXPECT_EQ(c.AC[1], 2.84f);
    EXPECT_EQ(c.PT[0], 1.81f);
    EXPECT_EQ(c.ACU[5], 4.50f);
    EXPECT_EQ(c.ACU[16], 11.47f);
    EXPECT_TRUE(c.D[17].empty()); // slot 17 is never filled
    EXPECT_EQ(c.ACU[17], 0);
}

// With strictly rising areas, a search in row order that stops at the first sufficient area also
// finds the smallest one that suffices.
TEST(ProfileCatalogue, WeightsAndAreasRiseStrictlyInBothFamilies) {
    common::ProfileCatalogue c;
    common::BuiltInTable table(common::profileCatalogueItems());
    common::loadProfileCatalogue(c, table);
    // Starts at 1 because each row is compared with the one before, and stops at 16 because slot
    // 17 is never filled.
    for (int r = 1; r <= 16; ++r) {
        EXPECT_LT(c.PT[r - 1], c.PT[r]) << r;
        EXPECT_LT(c.PTU[r - 1], c.PTU[r]) << r;
        EXPECT_LT(c.AC[r - 1], c.AC[r]) << r;
        EXPECT_LT(c.ACU[r - 1], c.ACU[r]) << r;
    }
}

TEST(ProfileCatalogue, ASecondPassAfterRestoreLoadsTheSameValues) {
    common::ProfileCatalogue first, second;
    common::BuiltInTable table(common::profileCatalogueItems());
    common::loadProfileCatalogue(first, table);
    // The first load left the position at the end, so without this the second would run out of
    // items.
    table.restore();
    common::loadProfileCatalogue(second, table);
    EXPECT_EQ(first.D, second.D);
    EXPECT_EQ(first.E, second.E);
    EXPECT_EQ(first.ACU, second.ACU);
    EXPECT_EQ(first.JY, second.JY);
}

TEST(BuiltInTable, ReadingPastTheEndRaisesOutOfData) {
    testing_support::DialogRecorder dialogs;
    constexpr std::string_view items[] = {"1.5"};
    common::BuiltInTable table(items);
    EXPECT_EQ(table.readNumber(), 1.5f);
    // The only item is already used up, so this read raises the dialog with code 4 and gives an
    // empty text.
    EXPECT_EQ(table.readText(), "");
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 4);
}

} // namespace

namespace {

// The C-only list of the single-profile purlins, row by row as it is meant.
TEST(CProfileCatalogue, SixtyEightItemsLoadTheNamesWeightsAndBothModuli) {
    // Expected values in the order of the rows, which runs by rising weight and so mixes the
    // profile sizes.
    struct Row {
        const char* D;
        float PT, WY, WX;
    } rows[] = {
        {"50x25x15x2", 1.81f, 1.17f, 3.20f},   {"50x25x15x3", 2.52f, 1.53f, 4.47f},
        {"80x40x15x2", 2.78f, 3.18f, 8.81f},   {"100x50x15x2", 3.40f, 4.57f, 13.85f},
        {"125x50x15x2", 3.80f, 4.70f, 18.63f}, {"80x40x15x3", 4.01f, 4.27f, 12.26f},
        {"150x50x15x2", 4.19f, 4.79f, 23.83f}, {"100x50x15x3", 4.95f, 6.25f, 19.56f},
        {"200x50x15x2", 4.97f, 4.91f, 35.49f}, {"80x40x15x4", 5.14f, 5.05f, 15.11f},
        {"125x50x15x3", 5.54f, 6.43f, 26.48f}, {"150x50x15x3", 6.13f, 6.56f, 34.03f},
        {"100x50x15x4", 6.40f, 7.55f, 24.50f}, {"125x50x15x4", 7.18f, 7.78f, 33.39f},
        {"200x50x15x3", 7.31f, 6.74f, 51.04f}, {"150x50x15x4", 7.97f, 7.95f, 43.13f},
        {"200x50x15x4", 9.54f, 8.18f, 65.14f},
    };
    common::BuiltInTable table(common::cProfileCatalogueItems());
    // Four columns of 17 rows.
    ASSERT_EQ(table.size(), 68u);
    for (int pass = 0; pass < 2; ++pass) { // and again after the reading position is restored
        // A new catalogue for each pass, so values from the first cannot hide a failed second
        // load.
        common::ProfileCatalogue c;
        common::loadCProfileCatalogue(c, table);
        EXPECT_EQ(table.position(), 68u);
        for (int r = 0; r <= 16; ++r) {
            EXPECT_EQ(c.D[r], rows[r].D) << r;
            EXPECT_EQ(c.PT[r], rows[r].PT) << r;
            EXPECT_EQ(c.WY[r], rows[r].WY) << r;
            EXPECT_EQ(c.WX[r], rows[r].WX) << r;
            // This list has no JY column, so the load must leave it at its initial 0.
            EXPECT_EQ(c.JY[r], 0) << r;
        }
        table.restore();
    }
}

} // namespace

#include "common/catalogue.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileCatalogue, LoadsTheTwelveColumnsFromTheBuiltInTable) {
    common::ProfileCatalogue c;
    common::BuiltInTable table(common::profileCatalogueItems());
    ASSERT_EQ(table.size(), 204u);
    common::loadProfileCatalogue(c, table);
    EXPECT_EQ(table.position(), 204u);
    EXPECT_EQ(c.D[0], "50x25x15x2");
    EXPECT_EQ(c.D[16], "200x50x15x4");
    EXPECT_EQ(c.E[7], "100x15x3"); // stored so; the C row is 100x50x15x3
    EXPECT_EQ(c.D[7], "100x50x15x3");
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

TEST(ProfileCatalogue, WeightsAndAreasRiseStrictlyInBothFamilies) {
    common::ProfileCatalogue c;
    common::BuiltInTable table(common::profileCatalogueItems());
    common::loadProfileCatalogue(c, table);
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
    EXPECT_EQ(table.readText(), "");
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 4);
}

} // namespace

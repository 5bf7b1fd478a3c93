/*
 * Checks how compression and tension members are sized from the profile catalogue, and how a row
 * is then picked by area. A sizing call reads force, length and factor from the shared variables v
 * and leaves its intermediate results there, so the tests set the inputs, make the call and read v
 * afterwards. A sizing that finds no member throws StopPass with the message to show. Tests that
 * reach the slenderness band from 100 to 150 need a TABLAS.DAT on a temporary drive.
 */
#include "common/member_design.h"
#include "common/sizing.h"

#include "fixtures.h"

#include "platform/screen.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using testing_support::DialogRecorder;
using testing_support::TempDrive;

// GoogleTest builds a new fixture for each test, so v starts afresh there, but within one test
// values carry over from call to call.
class Sizing : public ::testing::Test {
protected:
    void SetUp() override {
        common::BuiltInTable table(common::profileCatalogueItems());
        common::loadProfileCatalogue(c, table);
        v.FY = 2400;
    }
    // Sizes v.P over v.LON on the U rows; the stop message, if any.
    const common::StopMessage* sizeOnURows(const common::SizingRules& rules = {}) {
        try {
            common::compressionSizing(v, v.FY, common::uRows(c), rules);
        } catch (const common::StopPass& stop) {
            // The message is copied into the fixture because the exception ends with this handler.
            // The returned pointer stays valid, but the next stop overwrites what it points to.
            stop_ = stop.message;
            return &stop_;
        }
        return nullptr;
    }
    common::ProfileCatalogue c;
    common::PortalVariables v;
    common::StopMessage stop_;
};

TEST_F(Sizing, ShortColumnTakesTheComputedAreaAndThePickAHeavierRow) {
    v.P = 5000, v.LON = 50, v.K = 7;
    ASSERT_EQ(sizeOnURows(), nullptr);
    EXPECT_FLOAT_EQ(v.IMIN, 2.1125f);
    EXPECT_EQ(v.X, 2);
    EXPECT_NEAR(v.LA, 39.617, 5e-4);
    EXPECT_NEAR(v.ALFA, 0.081151, 5e-7);
    EXPECT_NEAR(v.SADM, 1276.14, 5e-3);
    EXPECT_NEAR(v.AC, 4.5007, 5e-5);
    // Row 5 holds 4.50, just short: the pick goes on to row 6.
    EXPECT_EQ(common::pickByArea(v, c.ACU, v.AC), 6);
    EXPECT_EQ(c.E[6], "150x50x2");
}

TEST_F(Sizing, BucklingBandLooksTheCoefficientUpAndKeepsTheRowsArea) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "126,9\r\n127,2.72\r\n");
    v.P = 2000, v.LON = 200, v.K = 7;
    ASSERT_EQ(sizeOnURows(), nullptr);
    EXPECT_FLOAT_EQ(v.IMIN, 13.52f);
    EXPECT_EQ(v.X, 7); // rows 0 to 6 fall short, the stiffest of them 10.94
    EXPECT_NEAR(v.LA, 127.3, 0.05);
    EXPECT_EQ(v.LDA, v.LA);
    EXPECT_EQ(v.OM, 2.72f);
    EXPECT_EQ(v.SADM, 2000);
    // AR = OM * P / SADM = 2.72 * 2000 / 2000. It is below the row's 5.70, so the row's own area
    // is kept and the pick stays on row 7.
    EXPECT_FLOAT_EQ(v.AR, 2.72f);
    EXPECT_EQ(v.AC, 5.70f);
    EXPECT_EQ(common::pickByArea(v, c.ACU, v.AC), 7);
}

// The first case needs an inertia of 9 * 169 = 1521, more than the rows offer. The second finds a
// row, but a length of 300 makes it too slender. The third reaches the lookup, where the
// coefficient 9 asks for an area of 9 against 5.70.
TEST_F(Sizing, StopMessagesOfTheCompressionSizing) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "127,9\r\n");
    struct Case {
        float P, LON;
        const char* text;
        int row;
        common::Beeps beeps;
    } cases[] = {
        {100000, 300, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 5, common::Beeps::BeforeCursor},
        {100, 300, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", 5, common::Beeps::AfterCursor},
        {2000, 200, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 5, common::Beeps::None},
    };
    for (const Case& k : cases) {
        v.P = k.P, v.LON = k.LON, v.K = 7;
        const common::StopMessage* stop = sizeOnURows();
        ASSERT_NE(stop, nullptr) << k.text;
        EXPECT_EQ(stop->text, k.text);
        EXPECT_EQ(stop->row, k.row);
        EXPECT_EQ(stop->column, 15);
        EXPECT_EQ(stop->beeps, k.beeps);
    }
    EXPECT_FLOAT_EQ(v.IMIN, 13.52f);
}

TEST_F(Sizing, HulvrakeStartsAtRowTwoWithItsOwnTexts) {
    common::SizingRules rules;
    rules.firstRow = 2;
    rules.stops.slender = {"LA PIEZA ES DEMASIADO ESBELTA, REVISA HP Y LO, ENTER PARA SEGUIR", 3, 15,
                           common::Beeps::AfterCursor};
    // With no force IMIN is 0, so the first row searched fits: row 2 here, row 0 under the default
    // rules.
    v.P = 0, v.LON = 50, v.K = 7;
    ASSERT_EQ(sizeOnURows(rules), nullptr);
    EXPECT_EQ(v.X, 2);
    v.P = 100, v.LON = 1000;
    const common::StopMessage* stop = sizeOnURows(rules);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->row, 3);
    EXPECT_EQ(stop->text, rules.stops.slender.text);
}

TEST_F(Sizing, BandLimitsHundredAndHundredFiftyGoToTheLookup) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "100,1\r\n150,1\r\n");
    // Radius of gyration 2 cm: LA = LON/2.
    for (float LON : {200.0f, 300.0f}) {
        // OM is cleared on each pass, so a 1 left by the first length cannot pass for a lookup by
        // the second.
        v.P = 1, v.LON = LON, v.K = 7, v.OM = 0;
        float area = 1;
        common::compressionTail(v, v.FY, area, 4, common::profileSizingStops);
        EXPECT_EQ(v.LDA, LON / 2);
        EXPECT_EQ(v.OM, 1);
        EXPECT_EQ(area, 1); // the row's own area
    }
}

TEST_F(Sizing, JustBelowHundredNeverOpensTheTable) {
    TempDrive drive; // no TABLAS.DAT at all
    DialogRecorder dialogs;
    // LA is 199.99 / 2 = 99.995. The -1 in LDA shows that the lookup branch was not entered, and a
    // missing table would have raised a dialog.
    v.P = 1, v.LON = 199.99f, v.K = 7, v.LDA = -1;
    float area = 1;
    common::compressionTail(v, v.FY, area, 4, common::profileSizingStops);
    EXPECT_LT(v.LA, 100);
    EXPECT_EQ(v.LDA, -1);
    EXPECT_TRUE(dialogs.dialogs.empty());
}

// The slenderness's square root names its own block, not the step before
// it.  No table row has a negative inertia; the tail takes it as an
// argument, so one is handed in to raise the dialog.
TEST_F(Sizing, TheSlendernessRootNamesBlock2090) {
    DialogRecorder dialogs;
    // Stands for an earlier step; the dialog would name 420 if the tail did not set its own block
    // before the root.
    platform::setStatement(420);
    v.P = 1, v.LON = 50, v.K = 7;
    float area = 1;
    // After Yes the root counts as 0: an infinite slenderness, stop message 3.
    EXPECT_THROW(common::compressionTail(v, v.FY, area, -4, common::profileSizingStops), common::StopPass);
    EXPECT_EQ(dialogs.statements(), std::vector<int>{2090});
}

TEST_F(Sizing, ZeroAndNegativeForcesFitTheFirstRowSearched) {
    for (float P : {0.0f, -500.0f}) {
        v.P = P, v.LON = 50, v.K = 7;
        ASSERT_EQ(sizeOnURows(), nullptr);
        EXPECT_EQ(v.X, 0);
        EXPECT_LE(v.IMIN, 0);
    }
}

// 2400 / 1.71 = 1403.51 and 30000 / 1403.51 = 21.375. The expected values are divided in double
// and then rounded to single, as the exact comparisons require.
TEST_F(Sizing, TensionGivesTheAreaForTheForce) {
    v.T = 30000;
    common::tensionSizing(v, v.FY);
    EXPECT_EQ(v.SADMT, static_cast<float>(2400 / 1.71));
    EXPECT_EQ(v.AT, static_cast<float>(30000.0 / v.SADMT));
    EXPECT_NEAR(v.AT, 21.375, 1e-4);
}

TEST_F(Sizing, PickByAreaTakesTheFirstRowThatReachesTheArea) {
    EXPECT_EQ(common::pickByArea(v, c.ACU, 4.50f), 5); // a tie fits
    EXPECT_EQ(common::pickByArea(v, c.ACU, 1.0f), 0);
    EXPECT_EQ(common::pickByArea(v, c.ACU, 1.87f), 0);
    EXPECT_EQ(common::pickByArea(v, c.ACU, -3.0f), 0);
    EXPECT_EQ(common::pickByArea(v, c.ACU, 1.0f, 2), 2); // HULVRAKE's first row
    EXPECT_EQ(common::pickByArea(v, c.AC, 12.15f), 16);
    EXPECT_EQ(v.X, 16);
}

// No row reaches the area: the last row would be an undersized member, so
// the pick raises stop message 1 instead of taking it in silence.
TEST_F(Sizing, PickByAreaWithNoRowLargeEnoughRaisesStopMessageOne) {
    // The last value is no number: a comparison with it is false, so no row can reach it.
    for (float required : {11.48f, 21.375f, std::nanf("")}) {
        try {
            common::pickByArea(v, c.ACU, required);
            ADD_FAILURE() << required;
        } catch (const common::StopPass& stop) {
            EXPECT_EQ(stop.message.text, common::noMaterialText);
            EXPECT_EQ(stop.message.row, 5);
            EXPECT_EQ(stop.message.column, 15);
            EXPECT_EQ(stop.message.beeps, common::Beeps::BeforeCursor);
        }
    }
}

// The top chord is sized as in the short-column test and gets row 6. The bottom chord then needs
// 30000 * 1.71 / 2400 = 21.375 for its tension, more than any U row holds, so the pick throws
// before Z2 is set, with ACI already stored.
TEST_F(Sizing, MemberDesignAbandonedAtTheBottomChordKeepsWhatWasSized) {
    TempDrive drive;
    v.CO = 5000, v.LO = 50, v.COR = 0, v.LOR = 50, v.TR = 30000;
    EXPECT_THROW(common::designMembers(v, c), common::StopPass);
    EXPECT_EQ(v.Z1, 6);
    EXPECT_EQ(v.Z2, 0);
    EXPECT_NEAR(v.ACI, 21.375, 1e-4);
}

// The arguments are row numbers, and the comparison goes by them, not by area.
TEST(LargerChord, IsTheHigherRow) {
    EXPECT_EQ(common::largerChord(5, 3), 5);
    EXPECT_EQ(common::largerChord(3, 5), 5);
    EXPECT_EQ(common::largerChord(4, 4), 4);
}

} // namespace

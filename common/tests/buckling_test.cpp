/*
 * Checks the buckling coefficient lookup against small tables written to a temporary drive. The
 * cases cover how a pair is matched, the shortcut for low slenderness, rereading of the file, and
 * the two failures that abandon the pass. A recorder captures error dialogs, so a test can check
 * both that one appeared and which code it had.
 */
#include "common/buckling.h"
#include "common/stop.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DialogRecorder;
using testing_support::TempDrive;

// Starts from fresh variables, so the result cannot be left over from an earlier lookup.
float lookUp(float LDA) {
    common::SizingVariables v;
    v.LDA = LDA;
    common::lookupBucklingCoefficient(v);
    return v.OML;
}

TEST(BucklingLookup, FindsThePairOfTheWholePartOfTheSlenderness) {
    TempDrive drive;
    // The odd pairs are traps: 100.5 must not match a slenderness of 100 or 100.7, and of the two
    // pairs for 120 the first one wins, giving 2.43 and not 7.
    drive.write("QUELTARO/TABLAS.DAT",
                "100.5,9\r\n100,1.9\r\n120,2.43\r\n120,7\r\n127,2.72\r\n150,3.8\r\n");
    DialogRecorder dialogs;
    struct Case {
        float LDA, OML;
    } cases[] = {{100, 1.9f}, {100.7f, 1.9f}, {150, 3.8f}, {127.9f, 2.72f}, {120, 2.43f}};
    for (const Case& c : cases) EXPECT_EQ(lookUp(c.LDA), c.OML) << c.LDA;
    EXPECT_TRUE(dialogs.dialogs.empty());
}

TEST(BucklingLookup, BelowTwentyGivesOneOnceTheFirstPairIsRead) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "999 , 42\r\n");
    common::SizingVariables v;
    v.LDA = 19.99f;
    common::lookupBucklingCoefficient(v);
    // The coefficient is 1 whatever the file holds, yet LAMDA and COEF show that the first pair
    // was read.
    EXPECT_EQ(v.OML, 1);
    EXPECT_EQ(v.LAMDA, 999);
    EXPECT_EQ(v.COEF, 42);
}

TEST(BucklingLookup, IsReadAgainOnEveryCall) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "110,2\r\n");
    EXPECT_EQ(lookUp(110), 2);
    // Changing the file between two calls would expose a cached table: the second lookup has to
    // give 3.
    drive.write("QUELTARO/TABLAS.DAT", "110,3\r\n");
    EXPECT_EQ(lookUp(110), 3);
}

// After Yes in the dialog the pass is given up: no coefficient is made up
// and the reading does not go round for ever.
TEST(BucklingLookup, AMissingFileAbandonsThePassAfterItsDialog) {
    TempDrive drive;
    DialogRecorder dialogs;
    common::SizingVariables v;
    v.LDA = 120;
    v.OML = 5;
    EXPECT_THROW(common::lookupBucklingCoefficient(v), common::AbandonPass);
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 53);
    // The earlier coefficient survives the failure untouched.
    EXPECT_EQ(v.OML, 5);
}

TEST(BucklingLookup, AMissingPairAbandonsThePassAfterInputPastEnd) {
    TempDrive drive;
    drive.write("QUELTARO/TABLAS.DAT", "100,1.9\r\n101,1.92\r\n");
    DialogRecorder dialogs;
    common::SizingVariables v;
    // 130 is not in the table, so the reading runs to the end of the file and raises error 62.
    v.LDA = 130;
    EXPECT_THROW(common::lookupBucklingCoefficient(v), common::AbandonPass);
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 62);
    // The file was closed: the next lookup opens it afresh.
    dialogs.dialogs.clear();
    EXPECT_EQ(lookUp(101), 1.92f);
    EXPECT_TRUE(dialogs.dialogs.empty());
}

} // namespace

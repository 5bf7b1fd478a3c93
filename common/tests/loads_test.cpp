/*
 * Checks the portal's load and frame calculations by filling one PortalVariables, running the
 * steps on it and comparing the fields they leave behind. Snow and wind loads come first, because
 * the frame analysis reads results such as CD from the same object. Worked figures are compared at
 * four significant digits, while flat roofs and simple ratios allow exact comparison. The last
 * test calls the rafter steps directly with hand-set moments to reach their error dialogs.
 */
#include "common/gable_frame.h"
#include "common/loads.h"

#include "fixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// The value shown to `digits` significant digits, as the worked cases give them.
double significant(float value, int digits) {
    char text[64];
    // Rounding through decimal text and parsing it back yields the same double as the literal in a
    // table, so EXPECT_EQ can compare exactly: F = 10/cos 15° = 10.3528 becomes "10.35", then
    // 10.35.
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    return std::strtod(text, nullptr);
}

common::PortalVariables workedCase() {
    common::PortalVariables v;
    v.L = 20, v.AL = 15, v.PV = 30, v.PMC = 10, v.SEP = 5, v.NV = 10, v.PP = 15;
    v.PE = 150, v.HN = 0.5f, v.VV = 100;
    v.H = 6, v.LO = 40, v.HP = 40, v.FY = 2400;
    return v;
}

// The pointer to member lets one loop read any float result from the case's variables and name it
// on failure.
struct Expected {
    const char* name;
    float common::PortalVariables::*member;
    double value;
    int digits;
};

using V = common::PortalVariables;

TEST(SnowAndWindLoads, WorkedCaseToTheDigitsGiven) {
    V v = workedCase();
    common::snowAndWindLoads(v);
    // The figures fit C1 = 1.4*CM = 217 and C2 = 1.2*CM + 1.6*CN = 186 + 579.5, about 765.6. C3
    // and C4 take 1.2*CM + 0.5*CN plus 1.3 times VBY or VSY; C5 and C6 take 0.9*CM plus the same
    // wind terms. MAY is the largest of the six, here C2.
    const Expected expected[] = {
        {"HC", &V::HC, 2.679, 4},   {"F", &V::F, 10.35, 4},       {"CM", &V::CM, 155, 4},
        {"CN", &V::CN, 362.2, 4},   {"CB", &V::CB, -0.08942, 4},  {"VB", &V::VB, -21.60, 4},
        {"VBY", &V::VBY, -20.86, 4}, {"VS", &V::VS, -96.61, 4},   {"VSY", &V::VSY, -93.31, 4},
        {"C1", &V::C1, 217, 4},     {"C2", &V::C2, 765.6, 4},     {"C3", &V::C3, 340.0, 4},
        {"C4", &V::C4, 245.8, 4},   {"C5", &V::C5, 112.4, 4},     {"C6", &V::C6, 18.19, 4},
        {"MAY", &V::MAY, 765.6, 4},
    };
    for (const Expected& e : expected) EXPECT_EQ(significant(v.*e.member, e.digits), e.value) << e.name;
    EXPECT_EQ(v.PI, 3.1416f);
    // The product is formed in double and narrowed once, as the stored value must be; 20 is the
    // span L.
    EXPECT_EQ(v.CD, static_cast<float>(double(v.MAY) * 20));
}

// With AL = 0 the rise HC vanishes and F is half the span, 20/2 = 10. Without wind, the
// combinations that differ by their wind side alone become equal in pairs.
TEST(SnowAndWindLoads, FlatRoofWithoutWind) {
    V v = workedCase();
    v.AL = 0;
    v.VV = 0;
    common::snowAndWindLoads(v);
    EXPECT_EQ(v.HC, 0);
    EXPECT_EQ(v.F, 10);
    EXPECT_EQ(v.CN, 375);  // PE*HN*SEP
    EXPECT_EQ(v.CB, v.CS); // -0.4 both
    EXPECT_EQ(v.VB, 0);
    EXPECT_EQ(v.C3, v.C4);
    EXPECT_EQ(v.C5, v.C6);
    EXPECT_EQ(v.C5, static_cast<float>(double(v.CM) * 0.9));
}

TEST(SnowAndWindLoads, TwoEqualLargestCombinationsAndAPassAfterAnother) {
    V v = workedCase(); // a first pass with other inputs leaves nothing behind
    common::snowAndWindLoads(v);
    // These inputs make the tie: CM = 8 and CN = 1 give 1.4*8 = 11.2 and 1.2*8 + 1.6*1 = 11.2.
    // With L = 1, CD equals MAY.
    v.L = 1, v.AL = 0, v.PV = 1, v.PMC = 2, v.SEP = 1, v.NV = 2, v.PP = 2, v.PE = 1, v.HN = 1, v.VV = 0;
    common::snowAndWindLoads(v);
    EXPECT_EQ(v.CM, 8);
    EXPECT_EQ(v.CN, 1);
    EXPECT_EQ(v.C1, 11.2f);
    EXPECT_EQ(v.C2, 11.2f);
    EXPECT_EQ(v.C3, 10.1f);
    EXPECT_EQ(v.C4, 10.1f);
    EXPECT_EQ(v.C5, 7.2f);
    EXPECT_EQ(v.C6, 7.2f);
    EXPECT_EQ(v.MAY, 11.2f);
    EXPECT_EQ(v.CD, 11.2f);
}

TEST(SnowAndWindLoads, OwnStepsReplaceTheSharedOnes) {
    V v = workedCase();
    common::LoadSteps steps;
    // The replacement gives the windward side the leeward coefficient, -0.4 in place of the
    // -0.08942 of this slope, so both wind loads and the combinations using them must agree.
    steps.windwardCoefficient = [](V& w) { w.CB = -0.4f; };
    bool after = false;
    // The flag starts false and is set from CD at the moment of the call, so it fails both when
    // the step is not run and when it runs before CD has a value.
    steps.afterSpanLoad = [&after](V& w) { after = w.CD != 0; };
    common::snowAndWindLoads(v, steps);
    EXPECT_EQ(v.VB, v.VS);
    EXPECT_EQ(v.C3, v.C4);
    EXPECT_TRUE(after);
}

TEST(GableFrame, WorkedCaseToTheDigitsGiven) {
    V v = workedCase();
    common::snowAndWindLoads(v);
    common::gableFrameAnalysis(v);
    // Several figures can be checked by hand: FIM = F/H = 10.35/6, FI = HC/H = 2.679/6, ANR =
    // atan(40/20) = 1.107 and LOR = sqrt(40² + 20²) = 44.72.
    const Expected expected[] = {
        {"FIM", &V::FIM, 1.725, 4}, {"FI", &V::FI, 0.4466, 4}, {"A", &V::A, 0.2560, 4},
        {"B", &V::B, 12.17, 4},     {"FF", &V::FF, 64.71, 4},  {"G", &V::G, 2.143, 4},
        {"J", &V::J, 3.908, 4},     {"X2", &V::X2, 8.139, 4},  {"XM", &V::XM, 3.609, 4},
        {"ANR", &V::ANR, 1.107, 4}, {"LOR", &V::LOR, 44.72, 4}, {"XMAX", &V::XMAX, 1.732, 4},
        {"Y1", &V::Y1, 1.233, 4},   {"Y1A", &V::Y1A, 4.187, 4},
    };
    for (const Expected& e : expected) EXPECT_EQ(significant(v.*e.member, e.digits), e.value) << e.name;
    EXPECT_EQ(v.V1, static_cast<float>(double(v.CD) / 2));
    EXPECT_EQ(v.CO, static_cast<float>(double(v.MX2) / 40 * 100));
}

TEST(GableFrame, FlatRoofGivesTheExactCoefficientsAndColumnHeights) {
    V v = workedCase();
    v.AL = 0;
    common::snowAndWindLoads(v);
    common::gableFrameAnalysis(v);
    EXPECT_EQ(v.FI, 0);
    EXPECT_EQ(v.FIM, static_cast<float>(20.0 / (2 * 6)));
    EXPECT_EQ(v.A, 1.5f);
    EXPECT_EQ(v.G, 2);
    EXPECT_EQ(v.J, 3);
    EXPECT_NEAR(v.M1, -v.M2 / 2, 1e-2);
    EXPECT_NEAR(v.X2, 10, 1e-4);
    EXPECT_NEAR(v.MX2, v.M3, 1e-1);
    // Adding 0.5 before floor rounds to hundredths for negative values too: -0.904 gives
    // floor(-89.9) = -90, hence -0.90.
    EXPECT_EQ(std::floor(double(v.Y1) * 100 + 0.5) / 100, -0.90);
    EXPECT_EQ(std::floor(double(v.Y1A) * 100 + 0.5) / 100, 4.90);
}

TEST(GableFrame, LatticeAtFortyFiveDegreesWhenTheWeldSpacingIsTwiceTheDepth) {
    V v = workedCase();
    // Half the spacing, 80/2 = 40, now equals the depth HP = 40, so the diagonal is 40*sqrt(2).
    v.LO = 80;
    common::snowAndWindLoads(v);
    common::gableFrameAnalysis(v);
    EXPECT_FLOAT_EQ(v.ANR, 3.14159265f / 4);
    EXPECT_FLOAT_EQ(v.LOR, 40 * std::sqrt(2.0f));
}

// A rafter moment that nowhere becomes positive: each root raises "Illegal
// function call" and, after Yes, counts as 0.
TEST(GableFrame, NegativeRadicandsRaiseTheirDialogAndCountAsZero) {
    V v;
    // A load of 100 spread over a span of 10 lifts the midspan moment by 100*10/8 = 125, far short
    // of the 1000 by which both ends are negative.
    v.L = 10, v.CD = 100, v.M2 = -1000, v.M3 = -1000;
    testing_support::DialogRecorder dialogs;
    common::largestRafterMoment(v);
    common::zeroMomentShear(v);
    common::momentReversalZone(v);
    // ASSERT stops the test here if the count differs, since the next lines index both entries.
    // With each root counted as 0, XM and XMAX fall back on X2.
    ASSERT_EQ(dialogs.dialogs.size(), 2u);
    EXPECT_EQ(dialogs.dialogs[0].code, 5);
    EXPECT_EQ(dialogs.dialogs[1].code, 5);
    EXPECT_FLOAT_EQ(v.XM, v.X2);
    EXPECT_FLOAT_EQ(v.XMAX, v.X2);
    EXPECT_NEAR(v.VMAX, 0, 1e-3);
}

} // namespace

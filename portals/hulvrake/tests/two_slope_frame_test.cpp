// HULVRAKE's geometry, loads and two-slope frame analysis on the worked case.
#include "portals/hulvrake/two_slope_frame.h"
#include "worked_case.h"

#include "common/loads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using hulvrake::Variables;

// The # flag keeps trailing zeros, so a depth of 1 reads "1.000" and FF reads "64.00".
std::string fourDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%#.4g", value);
    return text;
}

// The load block with HULVRAKE's own blocks 110, 130 and 250, then the
// frame analysis, as a computation pass runs them.
void computationPass(Variables& v) {
    common::LoadSteps steps;
    // The base reference is ignored because twoSlopeGeometry needs HULVRAKE's own variables, which
    // the capture supplies.
    steps.geometry = [&v](common::PortalVariables&) { hulvrake::twoSlopeGeometry(v); };
    steps.windwardCoefficient = hulvrake::windwardCoefficient;
    steps.afterSpanLoad = hulvrake::latticeGeometry;
    common::snowAndWindLoads(v, steps);
    hulvrake::twoSlopeFrameAnalysis(v);
}

Variables workedCase() {
    Variables v;
    hulvrake_test::setWorkedData(v);
    computationPass(v);
    return v;
}

TEST(HulvrakeTwoSlopeFrame, WorkedCaseToFourDigits) {
    const Variables v = workedCase();
    struct Row { const char* name; float value; const char* shown; };
    // Some figures can be checked by hand. HC and F match a 15 degree line over the 10 m half
    // span: 10 × tan 15° = 2.679 and 10 / cos 15° = 10.35. FIM is HC / H = 2.679 / 6. ANR and LOR
    // match a triangle 100 cm high on half of the 40 cm spacing: atan(100 / 20) = 1.373 and √(100²
    // + 20²) = 102.0.
    const Row rows[] = {
        {"HC", v.HC, "2.679"},   {"F", v.F, "10.35"},     {"HP", v.HP, "1.000"},
        {"CN", v.CN, "324.8"},   {"VB", v.VB, "-96.61"},  {"VS", v.VS, "-96.61"},
        {"MAY", v.MAY, "705.6"}, {"C2", v.C2, "705.6"},   {"ANR", v.ANR, "1.373"},
        {"LOR", v.LOR, "102.0"}, {"FIM", v.FIM, "0.4466"}, {"FI", v.FI, "3.333"},
        {"A", v.A, "0.007435"},  {"C", v.C, "5.223"},     {"FF", v.FF, "64.00"},
    };
    for (const Row& r : rows) EXPECT_EQ(fourDigits(r.value), r.shown) << r.name;
    EXPECT_EQ(v.CB, -0.4f);
    EXPECT_EQ(v.VB, v.VS);
    EXPECT_EQ(v.C3, v.C4);
    EXPECT_EQ(v.C5, v.C6);
    EXPECT_EQ(v.MMAX, v.CO) << "HP is 1 m";
}

TEST(HulvrakeTwoSlopeFrame, WorkedCaseShearScan) {
    const Variables v = workedCase();
    ASSERT_EQ(v.O, 34);
    // The samples fall strictly towards mid-span, so the largest is the first one, at a third of
    // the span.
    for (int i = 1; i < 34; ++i) EXPECT_LT(v.VMED[i], v.VMED[i - 1]) << i;
    EXPECT_EQ(v.VMAX, v.VMED[0]);
    EXPECT_GT(v.VMAX, 0);
}

TEST(HulvrakeTwoSlopeFrame, DepthAndColumnWidthsFollowTheSpan) {
    Variables v;
    v.L = 20;
    v.AL = 30;
    hulvrake::twoSlopeGeometry(v);
    EXPECT_EQ(v.PI, 3.1416f);
    // 20 / 20 = 1 and 0.035 × 20 = 0.7; BACOL is two thirds of ANCOL.
    EXPECT_EQ(v.HP, 1.0f);
    EXPECT_EQ(v.ANCOL, 0.7f);
    EXPECT_EQ(fourDigits(v.BACOL), "0.4667");
}

// No positive sample: no lattice force, the bottom chord takes MMAX/HP.
TEST(HulvrakeTwoSlopeFrame, WithoutPositiveShearTheLatticeCarriesNothing) {
    Variables v;
    v.VMAX = 0;
    v.ANR = 1.2f;
    v.MMAX = 5000;
    v.HP = 1.25f;
    hulvrake::latticeForces(v);
    EXPECT_EQ(v.COR, 0);
    // 5000 / 1.25 = 4000 has no rounding error in single precision, so exact equality holds.
    EXPECT_EQ(v.TR, 4000);
}

} // namespace

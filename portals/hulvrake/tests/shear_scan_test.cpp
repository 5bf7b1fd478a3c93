// The rafter shear sampling and scan of HULVRAKE (blocks 363 to 371).
#include "portals/hulvrake/two_slope_frame.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using hulvrake::Variables;

// Samples of a frame whose shear is given directly by H1, HC and CD.
Variables sampled(float L, float H1, float HC, float CD) {
    Variables v;
    v.L = L;
    v.H1 = H1;
    v.HC = HC;
    v.CD = CD;
    hulvrake::sampleRafterShear(v);
    hulvrake::largestShear(v);
    return v;
}

// The number of samples follows from the counted-loop rule: the running
// value is the stored single X plus 0.1 in double, tested unrounded.
TEST(HulvrakeShearSampling, CountFollowsTheCountedLoopRule) {
    struct Case { float L; float samples; };
    const Case cases[] = {{6, 11}, {12, 21}, {20, 34}, {24, 40}, {60, 100}};
    for (const Case& c : cases) EXPECT_EQ(sampled(c.L, 1, 1, 1).O, c.samples) << "L = " << c.L;
}

TEST(HulvrakeShearSampling, NegativeSpanTakesNoSample) {
    const Variables v = sampled(-20, 1, 1, 1);
    EXPECT_EQ(v.O, 0);
    EXPECT_EQ(v.VMAX, 0);
}

// With H1 = 0 and CD = -L the sample is X - L/2, which shows where the
// samples stand: from L/3 in steps of 0.1 up to just under L/2.
TEST(HulvrakeShearSampling, SamplesRunFromAThirdOfTheSpanTowardsMidSpan) {
    const Variables v = sampled(20, 0, 1, -20);
    ASSERT_EQ(v.O, 34);
    char first[32], last[32];
    std::snprintf(first, sizeof first, "%.4f", v.VMED[0] + 10.0);
    std::snprintf(last, sizeof last, "%.4f", v.VMED[33] + 10.0);
    EXPECT_STREQ(first, "6.6667");
    EXPECT_STREQ(last, "9.9667");
}

TEST(HulvrakeShearScan, TakesTheLargestSampleAndNeverLessThanZero) {
    // Falling samples: the first one, at L/3, is the largest.
    const Variables falling = sampled(20, 0, 1, 20);
    EXPECT_GT(falling.VMED[0], falling.VMED[33]);
    EXPECT_EQ(falling.VMAX, falling.VMED[0]);
    EXPECT_EQ(falling.MAYF1, falling.VMAX);
    // The shear vanishes at mid-span, so rising samples are all negative.
    const Variables rising = sampled(20, 0, 1, -20);
    EXPECT_LT(rising.VMED[0], rising.VMED[33]);
    EXPECT_EQ(rising.VMAX, 0) << "no sample is positive";
}

// Elements beyond the samples of the current pass keep earlier values and
// take no part in the scan.
TEST(HulvrakeShearScan, ReadsOnlyTheSamplesOfTheCurrentPass) {
    Variables v = sampled(60, 0, 1, 60000); // 100 large samples
    const float stale = v.VMED[50];
    v.L = 6;
    v.CD = 6; // 11 small ones
    hulvrake::sampleRafterShear(v);
    hulvrake::largestShear(v);
    ASSERT_EQ(v.O, 11);
    EXPECT_EQ(v.VMED[50], stale);
    EXPECT_EQ(v.VMAX, v.VMED[0]);
    EXPECT_LT(v.VMAX, stale);
}

} // namespace

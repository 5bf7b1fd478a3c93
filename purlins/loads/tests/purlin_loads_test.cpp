#include "purlins/loads/purlin_loads.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using V = purlins::PurlinVariables;

// The value to `digits` significant digits, as the worked cases give them.
double significant(float value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    return std::strtod(text, nullptr);
}

V workedCase() {
    V v;
    v.L = 20, v.AL = 15, v.SMC = 1.5f, v.PC = 5, v.PMC = 10, v.PE = 100, v.HN = 0.3f, v.VV = 100, v.SEP = 3;
    return v;
}

struct Expected {
    const char* name;
    float V::*member;
    double value;
    int digits;
};

void expectAll(const V& v, std::initializer_list<Expected> expected, const char* which) {
    for (const Expected& e : expected) EXPECT_EQ(significant(v.*e.member, e.digits), e.value) << which << " " << e.name;
}

TEST(PurlinLoads, WorkedCasesToTheDigitsGiven) {
    V v = workedCase();
    purlins::purlinLoads(v);
    EXPECT_EQ(v.PI, 3.1416f);
    expectAll(v,
              {
                  {"HC", &V::HC, 2.6795, 5},     {"F", &V::F, 10.353, 5},       {"NV", &V::NV, 6.9018, 5},
                  {"NC", &V::NC, 8, 5},          {"SRC", &V::SRC, 1.5, 5},      {"CN", &V::CN, 28.978, 5},
                  {"CB", &V::CB, -0.089416, 5},  {"VB", &V::VB, 4.319, 4},      {"VS", &V::VS, 19.321, 5},
                  {"VD", &V::VD, 19.321, 5},     {"VPF", &V::VPF, 28.982, 5},   {"DY", &V::DY, 21.733, 5},
                  {"SY", &V::SY, 41.986, 5},     {"DX", &V::DX, 5.8234, 5},     {"SX", &V::SX, 11.25, 4},
                  {"C1Y", &V::C1Y, 30.427, 5},   {"C2Y", &V::C2Y, 93.257, 5},   {"C3Y", &V::C3Y, 84.749, 5},
                  {"C4Y", &V::C4Y, -18.116, 5},  {"C1X", &V::C1X, 8.1528, 5},   {"C2X", &V::C2X, 24.988, 5},
                  {"MY", &V::MY, 104.91, 5},     {"MX", &V::MX, 28.112, 5},
              },
              "AL 15");
    EXPECT_EQ(v.MAY, v.C2Y);
    EXPECT_EQ(v.MAX, v.C2X);

    // A steeper roof: the windward pressure now exceeds the leeward one.
    v = workedCase();
    v.AL = 45;
    purlins::purlinLoads(v);
    expectAll(v,
              {
                  {"CB", &V::CB, 0.44853, 5}, {"VB", &V::VB, 21.665, 5},  {"VS", &V::VS, 19.321, 5},
                  {"VD", &V::VD, 21.665, 5},  {"C2Y", &V::C2Y, 55.092, 5}, {"C3Y", &V::C3Y, 72.589, 5},
                  {"MY", &V::MY, 81.662, 5},  {"MX", &V::MX, 61.978, 5},
              },
              "AL 45");
    EXPECT_EQ(v.MAY, v.C3Y);
}

TEST(PurlinLoads, FlatRoofNoWindNoSnow) {
    V flat = workedCase();
    flat.AL = 0;
    purlins::purlinLoads(flat);
    EXPECT_EQ(flat.HC, 0);
    EXPECT_EQ(flat.F, 10);
    EXPECT_EQ(flat.DX, 0);
    EXPECT_EQ(flat.SX, 0);
    EXPECT_EQ(flat.MX, 0);
    EXPECT_EQ(flat.CB, -0.4f);
    EXPECT_EQ(flat.CB, flat.CS);
    EXPECT_EQ(flat.VB, flat.VS);
    EXPECT_EQ(significant(flat.VD, 5), 19.321);

    V calm = workedCase();
    calm.VV = 0;
    purlins::purlinLoads(calm);
    EXPECT_EQ(calm.VB, 0);
    EXPECT_EQ(calm.VS, 0);
    EXPECT_EQ(calm.VD, 0);
    EXPECT_EQ(calm.C3Y, static_cast<float>(double(calm.DY) * 1.2 + double(calm.SY) * 0.5));
    EXPECT_EQ(calm.C4Y, static_cast<float>(double(calm.DY) * 0.9));

    // No snow: 1.4 D governs, unless the wind lifts 1.2 D + 1.3 W above it.
    for (bool noWeight : {true, false}) {
        V bare = workedCase();
        (noWeight ? bare.PE : bare.HN) = 0;
        bare.VV = 0;
        purlins::purlinLoads(bare);
        EXPECT_EQ(bare.CN, 0);
        EXPECT_EQ(bare.SY, 0);
        EXPECT_EQ(bare.SX, 0);
        EXPECT_EQ(bare.MAY, bare.C1Y);
        bare.VV = 100;
        purlins::purlinLoads(bare);
        EXPECT_EQ(bare.MAY, bare.C3Y);
        EXPECT_GT(bare.C3Y, bare.C1Y);
    }
}

TEST(PurlinLoads, PurlinCountRoundsHalfUpAndTheStripIsTheSpacing) {
    struct Case {
        float L, SMC; // flat roof: the slope is L/2
        float NV, NC;
    } cases[] = {
        {13, 1, 6.5f, 8},        // a half rounds up
        {12.98f, 1, 6.49f, 7},
        {0.8f, 1, 0.4f, 1},      // shorter than half a spacing: the purlin at the eaves only
        {20, 1.5f, 6.6666665f, 8},
    };
    for (const Case& c : cases) {
        V v = workedCase();
        v.AL = 0, v.L = c.L, v.SMC = c.SMC;
        purlins::purlinLoads(v);
        EXPECT_EQ(v.NV, c.NV) << c.L;
        EXPECT_EQ(v.NC, c.NC) << c.L;
        EXPECT_FLOAT_EQ(v.SRC, c.SMC) << c.L;
    }
}

TEST(PurlinLoads, EqualLargestCombinationsGovernAsThatValue) {
    V v;
    // A flat roof without wind where 1.4 D and 1.2 D + 1.6 S are both 11.2.
    v.L = 10, v.AL = 0, v.SMC = 1, v.PC = 5, v.PMC = 3, v.PE = 1, v.HN = 1, v.VV = 0, v.SEP = 2;
    purlins::purlinLoads(v);
    EXPECT_EQ(v.C1Y, 11.2f);
    EXPECT_EQ(v.C2Y, 11.2f);
    EXPECT_EQ(v.MAY, 11.2f);
    EXPECT_EQ(v.C1X, 0);
    EXPECT_EQ(v.C2X, 0);
    EXPECT_EQ(v.MAX, 0);
    EXPECT_EQ(v.MY, static_cast<float>(4 * double(11.2f) / 8));
}

TEST(PurlinLoads, ARepeatedPassGivesTheSameLoads) {
    V first = workedCase();
    purlins::purlinLoads(first);
    V v = first;
    v.L = 7, v.AL = 40, v.SEP = 9, v.VV = 30;
    purlins::purlinLoads(v); // another pass in between leaves nothing behind
    static_cast<purlins::PurlinInputs&>(v) = first;
    purlins::purlinLoads(v);
    EXPECT_EQ(v.MY, first.MY);
    EXPECT_EQ(v.MX, first.MX);
    EXPECT_EQ(v.C4Y, first.C4Y);
    EXPECT_EQ(v.NC, first.NC);
}

TEST(PurlinLoads, ACalculatorsOwnWindwardStepAndTheEndOfBlock200) {
    V v = workedCase();
    float uplift = 0;
    purlins::PurlinLoadSteps steps;
    steps.windwardCoefficient = [](V& w) { w.CB = 0.8f; };
    steps.afterDesignMoments = [&uplift](V& w) { uplift = w.C4Y * w.SEP; };
    purlins::purlinLoads(v, steps);
    EXPECT_EQ(v.CB, 0.8f);
    EXPECT_EQ(v.VB, static_cast<float>(27.8 * 27.8 * double(0.8f) / 16));
    EXPECT_EQ(v.VD, v.VB); // now above the leeward 19.321
    EXPECT_EQ(uplift, v.C4Y * 3);
}

} // namespace

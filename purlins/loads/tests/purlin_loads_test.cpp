/*
 * Checks the purlin load calculation by filling the inputs of one variables object, running
 * purlinLoads on it and reading the results out of the same object. Most tests start from
 * workedCase and change a few inputs before the call, so each shows what one change does. Expected
 * values are compared either rounded to a number of significant digits or exactly as floats, and
 * the exact ones depend on where the calculation narrows from double to float. The last tests
 * cover state left by an earlier pass and the steps a caller can supply.
 */
#include "purlins/loads/purlin_loads.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>

namespace {

using V = purlins::PurlinVariables;

// The value to `digits` significant digits, as the worked cases give them.
double significant(float value, int digits) {
    char text[64];
    // Printing and reading back yields the same double as the literal in the table, so == is
    // exact: 10.3527632 to 5 digits prints "10.353", which parses to 10.353.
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
    // A pointer to member lets one loop read a different field of the object for each entry.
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
    // The rounded constant enters the angles, which is why HC at 45 degrees is 10.0000362 and not
    // 10.
    EXPECT_EQ(v.PI, 3.1416f);
    // CB is negative here, but VB is a size without sign: 27.8 * 27.8 * 0.089416 / 16 = 4.319.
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
    // The governing load sets the moment over the span: MY = 93.257 * 3 * 3 / 8 = 104.91.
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
    // Wind now governs this axis: 1.2 * 15.910 + 0.5 * 22.500 + 1.3 * 32.498 = 72.589, against
    // 55.092 with full snow. MX still comes from C2X, because wind adds nothing along the slope.
    EXPECT_EQ(v.MAY, v.C3Y);
}

TEST(PurlinLoads, TheWorkedInputsToTheLastBit) {
    // Every value the blocks store, from a computation of the same formulas
    // made apart from this code; at 20 degrees a slope held in single
    // precision, instead of formed afresh in double, shows in the last digits.
    const std::pair<const char*, float V::*> stored[] = {
        {"HC", &V::HC}, {"F", &V::F}, {"NV", &V::NV}, {"NC", &V::NC}, {"SRC", &V::SRC}, {"CN", &V::CN},
        {"CB", &V::CB}, {"VB", &V::VB}, {"VS", &V::VS}, {"VD", &V::VD}, {"VPF", &V::VPF}, {"DY", &V::DY},
        {"SY", &V::SY}, {"DX", &V::DX}, {"SX", &V::SX}, {"C1Y", &V::C1Y}, {"C2Y", &V::C2Y}, {"C3Y", &V::C3Y},
        {"C4Y", &V::C4Y}, {"C1X", &V::C1X}, {"C2X", &V::C2X}, {"MAY", &V::MAY}, {"MAX", &V::MAX}, {"MY", &V::MY},
        {"MX", &V::MX},
    };
    struct Case {
        float AL;
        // The values follow the order of `stored`. A field added there without its value leaves a
        // trailing 0 to compare with, while a surplus value does not compile.
        float values[std::size(stored)];
    } cases[] = {
        {15,
         {2.67949843f, 10.3527632f, 6.90184212f, 8, 1.5f, 28.9777718f, -0.0894164443f, 4.31903791f, 19.3210011f,
          19.3210011f, 28.9815025f, 21.7333279f, 41.9855614f, 5.82344151f, 11.2500238f, 30.4266586f, 93.2568893f,
          84.7487259f, -18.1159573f, 8.15281773f, 24.9881687f, 93.2568893f, 24.9881687f, 104.914001f, 28.1116905f}},
        {20,
         {3.63971138f, 10.6417809f, 7.09452057f, 8, 1.5f, 28.1907711f, 0.0104250787f, 0.503557384f, 19.3210011f,
          19.3210011f, 28.9815025f, 21.1430779f, 39.7359772f, 7.69547033f, 14.4627495f, 29.6003094f, 88.9492569f,
          82.9156342f, -18.6471825f, 10.7736588f, 32.3749619f, 88.9492569f, 32.3749619f, 100.067917f, 36.421833f}},
        {45,
         {10.0000362f, 14.1421614f, 9.42810726f, 10, 1.5f, 21.2131653f, 0.448529661f, 21.6651039f, 19.3210011f,
          21.6651039f, 32.4976578f, 15.909874f, 22.499918f, 15.9099312f, 22.5f, 22.2738228f, 55.0917168f,
          72.5887604f, -27.9280682f, 22.2739029f, 55.0919189f, 72.5887604f, 55.0919189f, 81.6623535f, 61.9784088f}},
    };
    for (const Case& c : cases) {
        V v = workedCase();
        v.AL = c.AL;
        purlins::purlinLoads(v);
        for (std::size_t i = 0; i < std::size(stored); ++i)
            EXPECT_EQ(v.*stored[i].second, c.values[i]) << "AL " << c.AL << " " << stored[i].first;
    }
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
    // With no slope the windward coefficient 1.2 * sin(AL) - 0.4 falls to the leeward -0.4, so
    // both pressures tie at 27.8 * 27.8 * 0.4 / 16 = 19.321.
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
    // Without wind only dead load and half the snow remain. The sum is formed in double and
    // narrowed once, as rounding each product to float could change the last bit.
    EXPECT_EQ(calm.C3Y, static_cast<float>(double(calm.DY) * 1.2 + double(calm.SY) * 0.5));
    EXPECT_EQ(calm.C4Y, static_cast<float>(double(calm.DY) * 0.9));

    // No snow: 1.4 D governs, unless the wind lifts 1.2 D + 1.3 W above it.
    for (bool noWeight : {true, false}) {
        // Snow load is the product of PE and HN, so a zero in either must remove it.
        V bare = workedCase();
        (noWeight ? bare.PE : bare.HN) = 0;
        bare.VV = 0;
        purlins::purlinLoads(bare);
        EXPECT_EQ(bare.CN, 0);
        EXPECT_EQ(bare.SY, 0);
        EXPECT_EQ(bare.SX, 0);
        EXPECT_EQ(bare.MAY, bare.C1Y);
        // The same object is used again with wind: C3Y becomes 1.2 * 21.733 + 1.3 * 28.982 =
        // 63.76, above C1Y = 30.43.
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
    // NC is the rounded number of spacings plus the purlin at the eaves: 6.5 gives 7 + 1 = 8, and
    // 6.49 gives 6 + 1 = 7.
    for (const Case& c : cases) {
        V v = workedCase();
        v.AL = 0, v.L = c.L, v.SMC = c.SMC;
        purlins::purlinLoads(v);
        EXPECT_EQ(v.NV, c.NV) << c.L;
        EXPECT_EQ(v.NC, c.NC) << c.L;
        // The strip stays at the spacing entered and is not the slope divided by the rounded
        // count, which for 10 m in 7 spaces would be 1.43 and not 1.5.
        EXPECT_FLOAT_EQ(v.SRC, c.SMC) << c.L;
    }
}

TEST(PurlinLoads, EqualLargestCombinationsGovernAsThatValue) {
    V v;
    // A flat roof without wind where 1.4 D and 1.2 D + 1.6 S are both 11.2.
    v.L = 10, v.AL = 0, v.SMC = 1, v.PC = 5, v.PMC = 3, v.PE = 1, v.HN = 1, v.VV = 0, v.SEP = 2;
    // D is (5 + 3) * 1 = 8 and S is 1 * 1 = 1, so 1.4 * 8 and 1.2 * 8 + 1.6 * 1 both come to 11.2.
    // A choice that asked for one strictly largest combination would find none here.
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
    // Only the inputs part is assigned, so the results of the other pass are still in v when the
    // next call starts and must all be overwritten.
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
    // This step stands in for the slope formula, which would give CB = -0.089 at 15 degrees. The
    // pressure worked out afterwards has to use the 0.8.
    steps.windwardCoefficient = [](V& w) { w.CB = 0.8f; };
    // The step runs once C4Y is final, as the last check shows. It writes to a local by reference,
    // so that local must outlive the call.
    steps.afterDesignMoments = [&uplift](V& w) { uplift = w.C4Y * w.SEP; };
    purlins::purlinLoads(v, steps);
    EXPECT_EQ(v.CB, 0.8f);
    EXPECT_EQ(v.VB, static_cast<float>(27.8 * 27.8 * double(0.8f) / 16));
    EXPECT_EQ(v.VD, v.VB); // now above the leeward 19.321
    EXPECT_EQ(uplift, v.C4Y * 3);
}

} // namespace

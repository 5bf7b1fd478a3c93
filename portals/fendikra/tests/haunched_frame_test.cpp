// FENDIKRA's haunch coefficients (block 107), their sums (block 115) and the
// haunched frame analysis on the worked cases.
#include "portals/fendikra/haunched_frame.h"
#include "worked_case.h"

#include "common/loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using fendikra::Variables;

// The # flag keeps trailing zeros, so 4.49 comes out as "4.490" and 0.54 as "0.5400", and every
// expected text shows four significant digits.
std::string fourDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%#.4g", value);
    return text;
}

// Block 107, the loads with block 115 after the geometry, the analysis.
void computationPass(Variables& v) {
    // Must run before the loads: the geometry step below adds these coefficients up in haunchSums.
    fendikra::haunchCoefficients(v);
    common::LoadSteps steps;
    // The step is handed only the common base variables, so v is captured as well: haunchSums
    // needs FENDIKRA's own fields.
    steps.geometry = [&v](common::PortalVariables& p) {
        common::roofGeometry(p);
        fendikra::haunchSums(v);
    };
    common::snowAndWindLoads(v, steps);
    fendikra::haunchedFrameAnalysis(v);
}

Variables inputs(float AL) {
    Variables v;
    fendikra_test::setWorkedData(v, AL, 40);
    return v;
}

TEST(FendikraHaunchCoefficients, AreTheSingleConstants) {
    Variables v;
    fendikra::haunchCoefficients(v);
    // The f suffix matters in these exact comparisons: 2.89 as a double differs from the stored
    // single.
    EXPECT_EQ(v.AL12, 2.89f);
    EXPECT_EQ(v.AL21, 1.6f);
    EXPECT_EQ(v.AL23, 1.6f);
    EXPECT_EQ(v.AL32, 2.95f);
    EXPECT_EQ(v.BE12, 1.1f);
    EXPECT_EQ(v.BE23, 1.1f);
    EXPECT_EQ(v.R23, 0.24f);
    EXPECT_EQ(v.R32, 0.3f);
}

// Summed in double from the single constants, then stored; the same on
// every pass.
TEST(FendikraHaunchCoefficients, SumsOfColumnAndRafter) {
    Variables v = inputs(15);
    // The second pass runs on the same v, so sums that added to their earlier value would show up
    // here.
    for (int pass = 0; pass < 2; ++pass) {
        computationPass(v);
        // The figures agree with 2.89 + 1.6 + 2 × 1.1 = 6.69 and, below, 1.6 + 2.95 + 2 × 1.1 =
        // 6.75.
        EXPECT_EQ(v.THE12, 6.69f);
        EXPECT_EQ(v.THE23, 6.75f);
    }
}

TEST(FendikraHaunchedFrame, WorkedCaseToFourDigits) {
    Variables v = inputs(15);
    computationPass(v);
    struct Row { const char* name; float value; const char* shown; };
    const Row rows[] = {
        {"FIM", v.FIM, "0.4466"}, {"FI", v.FI, "1.725"},   {"A", v.A, "0.8692"},
        {"B", v.B, "36.67"},      {"C", v.C, "3.441"},     {"S", v.S, "0.2526"},
        {"G", v.G, "2.881"},      {"FF", v.FF, "36.23"},   {"N", v.N, "4.490"},
        {"J", v.J, "0.5738"},     {"K", v.K, "0.8505"},    {"X2", v.X2, "8.683"},
        {"XM", v.XM, "2.598"},    {"LOR", v.LOR, "44.72"},
    };
    for (const Row& r : rows) EXPECT_EQ(fourDigits(r.value), r.shown) << r.name;
    EXPECT_EQ(v.V1, float(double(v.CD) / 2));
    // The product and the sum are formed in double and rounded to single once; rounding in between
    // could break the exact equality.
    EXPECT_EQ(v.M1, float(double(v.M2) + double(v.H1) * v.H));
}

TEST(FendikraHaunchedFrame, FlatRoof) {
    Variables v = inputs(0);
    computationPass(v);
    EXPECT_EQ(v.HC, 0);
    EXPECT_EQ(v.FIM, 0);
    // With no rise the rafter is as long as the half span, 20 / 2 = 10.
    EXPECT_EQ(v.F, 10);
    EXPECT_EQ(v.A, float(double(2.89f) + double(1.1f)));
    EXPECT_EQ(fourDigits(v.A), "3.990");
    EXPECT_EQ(v.C, v.AL12);
    EXPECT_EQ(fourDigits(v.G), "2.700");
    EXPECT_EQ(fourDigits(v.J), "0.5400");
    EXPECT_EQ(fourDigits(v.S), "1.381");
    EXPECT_EQ(fourDigits(v.FF), "24.86");
    // CD is the whole vertical load, half of it on each support (V1), so the moment at mid-span
    // lies CD × L / 8 above M2.
    EXPECT_EQ(v.M3, float(double(v.M2) + double(v.CD) * v.L / 8));
    EXPECT_NEAR(v.X2, 10, 1e-4);
    // X2 falls at mid-span here, so the moment there must agree with M3. The tolerance scales with
    // the size of M3, and abs keeps it from going negative.
    EXPECT_NEAR(v.MX2, v.M3, std::abs(v.M3) * 1e-6);
}

} // namespace

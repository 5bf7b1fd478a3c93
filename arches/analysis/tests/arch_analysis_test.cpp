// The arch analysis: line loads, force tables, combinations, envelope and
// design values, on the worked inputs and on fixtures that show each rule.
#include "arches/analysis/arch_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using arches::ArchVariables;

std::string sixDigits(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// The worked inputs: a 20 m arch every 5 m, 10 purlins of 20 kgf, covering
// 10 and arch 15 kg/m2, 0.5 m of snow of 100 kgf/m3, wind of 100 km/h.
void workedInputs(ArchVariables& v)
{
    v.L = 20, v.PMC = 10, v.SEP = 5, v.PV = 20, v.NV = 10, v.PA = 15, v.PE = 100, v.HN = 0.5f, v.VV = 100;
}

ArchVariables workedCase()
{
    ArchVariables v;
    workedInputs(v);
    arches::archAnalysis(v);
    return v;
}

TEST(ArchLoads, WorkedLineLoads)
{
    const ArchVariables v = workedCase();
    EXPECT_EQ(v.PI, 3.1416f);
    EXPECT_EQ(v.CM, 145.0f); // 10*5 + 20*20/20 + 15*5
    EXPECT_EQ(v.CN, 250.0f); // 100*0.5*5
    // (100*1000/3600)^2/16*5: the exact ratio, not 0.278 (that gives 241.5).
    EXPECT_EQ(sixDigits(v.CVI0), "241.127");
    EXPECT_EQ(v.CVI0, static_cast<float>(std::pow(100.0 / 3.6, 2) / 16 * 5));
}

// The eight tables of unit loads on a unit arch, to six digits.
TEST(ArchForceTables, UnitLoadsOnAUnitArch)
{
    ArchVariables v;
    v.PI = 3.1416f, v.CM = 1, v.CN = 1, v.CVI0 = 1, v.L = 1;
    arches::forceTables(v);
    struct Row {
        int G;
        const char *FCM, *MFM, *FCN, *MFN, *FCVB, *MFVB, *FCVS, *MFVS;
    };
    const Row rows[] = {
        {1, "0.000799348", "-6.98355e-06", "0.00116643", "-1.01909e-05", "-0.0283834", "0.000482137", "0.0250587",
         "-0.000452644"},
        {15, "0.0059403", "-0.00117443", "0.00851845", "-0.00170201", "-0.01337", "0.00700572", "-1.78937e-07",
         "-0.00352946"},
        {30, "-0.0235989", nullptr, "-0.0334942", nullptr, "0.0799241", nullptr, "-0.0268093", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.G);
        EXPECT_EQ(sixDigits(v.FCM[r.G]), r.FCM);
        EXPECT_EQ(sixDigits(v.FCN[r.G]), r.FCN);
        EXPECT_EQ(sixDigits(v.FCVB[r.G]), r.FCVB);
        EXPECT_EQ(sixDigits(v.FCVS[r.G]), r.FCVS);
        const float* moments[] = {&v.MFM[r.G], &v.MFN[r.G], &v.MFVB[r.G], &v.MFVS[r.G]};
        const char* shown[] = {r.MFM, r.MFN, r.MFVB, r.MFVS};
        for (int k = 0; k < 4; ++k) {
            if (shown[k])
                EXPECT_EQ(sixDigits(*moments[k]), shown[k]) << k;
            else // the springing: zero within the rounding of the coefficients
                EXPECT_LT(std::abs(*moments[k]), 3e-7f) << k;
        }
    }
    // The crown: no shear of the symmetric loads, no moment, only the
    // crown-hinge force of the wind.
    for (const arches::ForceTable* t : {&v.FCM, &v.FCN, &v.MFM, &v.MFN, &v.MFVB, &v.MFVS})
        EXPECT_EQ((*t)[0], 0.0f);
    EXPECT_EQ(v.FCVB[0], -0.026809f);
    EXPECT_EQ(v.FCVS[0], 0.026809f);
    EXPECT_EQ(v.G, 30.0f);
    EXPECT_EQ(v.FI, static_cast<float>(3.1416 * 30 / 180));
}

// Each combination from the stored load cases at each section, the wind of
// 5 and 6 with its sign (the worked case has windward shears of both signs).
TEST(ArchCombinations, FactoredFromTheStoredCasesWithTheWindSigned)
{
    const ArchVariables v = workedCase();
    auto f = [](double x) { return static_cast<float>(x); };
    bool windBothSigns[2] = {false, false};
    for (int G = 0; G <= 30; ++G) {
        SCOPED_TRACE(G);
        struct Case {
            const arches::ForceTable &D, &N, &WB, &WS;
            const arches::ForceTable *C[6];
        };
        const Case cases[] = {
            {v.FCM, v.FCN, v.FCVB, v.FCVS, {&v.C1F, &v.C2F, &v.C3F, &v.C4F, &v.C5F, &v.C6F}},
            {v.MFM, v.MFN, v.MFVB, v.MFVS, {&v.C1M, &v.C2M, &v.C3M, &v.C4M, &v.C5M, &v.C6M}},
        };
        for (const Case& c : cases) {
            const double D = c.D[G], N = c.N[G], WB = c.WB[G], WS = c.WS[G];
            EXPECT_EQ((*c.C[0])[G], f(1.4 * D));
            EXPECT_EQ((*c.C[1])[G], f(1.2 * D + 1.6 * N));
            EXPECT_EQ((*c.C[2])[G], f(1.2 * D + 1.3 * WB + 0.5 * N));
            EXPECT_EQ((*c.C[3])[G], f(1.2 * D + 1.3 * WS + 0.5 * N));
            EXPECT_EQ((*c.C[4])[G], f(0.9 * D - 1.3 * WB));
            EXPECT_EQ((*c.C[5])[G], f(0.9 * D - 1.3 * WS));
        }
        windBothSigns[v.FCVB[G] > 0] = true;
    }
    EXPECT_TRUE(windBothSigns[0] && windBothSigns[1]);
}

// The worked case down to its design values; the chained run gives
// MFDIS = -1002.766 (shown to five digits as -1002.8).
TEST(ArchEnvelope, WorkedDesignValues)
{
    const ArchVariables v = workedCase();
    struct Row {
        const char* name;
        float value, combination;
        const char* shown;
    };
    const Row rows[] = {
        {"FCMAY", v.FCMAY, v.MAYF3, "335.21"},  {"FCMEN", v.FCMEN, v.MENF5, "-562.66"},
        {"MFMAY", v.MFMAY, v.MAYM3, "726.69"},  {"MFMEN", v.MFMEN, v.MENM5, "-1002.8"},
        {"FCDIS", v.FCDIS, -v.MENF5, "562.66"}, {"MFDIS", v.MFDIS, v.MENM5, "-1002.8"},
    };
    for (const Row& r : rows) {
        char text[32];
        std::snprintf(text, sizeof text, "%.5g", r.value);
        EXPECT_EQ(std::string(text), r.shown) << r.name;
        EXPECT_EQ(r.value, r.combination) << r.name;
    }
    EXPECT_EQ(v.FCDIS, 562.660706f);
    EXPECT_EQ(v.MFDIS, -1002.76611f);
}

// A redimensioning with no snow and no wind keeps nothing of the first run:
// combination 1 (1.4 D) governs both values.
TEST(ArchEnvelope, DeadLoadAloneAfterAFullRun)
{
    ArchVariables v = workedCase();
    v.PE = 0, v.HN = 0, v.VV = 0;
    arches::archAnalysis(v);
    // 95.812 kgf and -126.54 kgf m to five digits.
    EXPECT_EQ(v.FCDIS, 95.8116455f);
    EXPECT_EQ(v.MFDIS, -126.544075f);
    EXPECT_EQ(v.FCDIS, -v.MENF1);
    EXPECT_EQ(v.MFDIS, v.MENM1);
    // Every moment is 0 or negative: no positive maximum, in any combination.
    for (float m : {v.MAYM1, v.MAYM2, v.MAYM3, v.MAYM4, v.MAYM5, v.MAYM6}) EXPECT_EQ(m, 0.0f);
    EXPECT_EQ(v.MFMAY, 0.0f);
    // Without wind 3 and 4, 5 and 6 coincide; without snow 2, 3, 4 too.
    EXPECT_EQ(v.C3F, v.C4F);
    EXPECT_EQ(v.C5M, v.C6M);
    EXPECT_EQ(v.C2M, v.C3M);
    EXPECT_EQ(v.C2F, v.C4F);
}

// The scans start from 0 and 10000, over G = 1..30 only (the crown is out).
TEST(ArchEnvelope, ScansStartFromZeroAndTenThousandAndSkipTheCrown)
{
    ArchVariables v;
    v.C1F.fill(-5.0f);  // all negative: its maximum stays 0
    v.C2F.fill(20000);  // all above 10000: its minimum stays 10000
    v.C3F[0] = 1e6f;    // the crown is never read
    v.C3F[30] = 7;
    v.C1M[1] = -3;
    arches::combinationExtremes(v);
    EXPECT_EQ(v.MAYF1, 0.0f);
    EXPECT_EQ(v.MENF1, -5.0f);
    EXPECT_EQ(v.MAYF2, 20000.0f);
    EXPECT_EQ(v.MENF2, 10000.0f);
    EXPECT_EQ(v.MAYF3, 7.0f);
    EXPECT_EQ(v.MENF3, 0.0f);
    EXPECT_EQ(v.MENM1, -3.0f);
    EXPECT_EQ(v.MAYM1, 0.0f);
}

// The design values from the extremes: the larger magnitude, a tie of the
// moments going to the negative one.
TEST(ArchEnvelope, DesignValuesFromTheExtremes)
{
    struct Case {
        float MAY, MEN, FCDIS, MFDIS;
    };
    const Case cases[] = {
        {500, -500, 500, -500}, {500, -499, 500, 500}, {300, -300, 300, -300},
        {0, 0, 0, 0},           {0, -7.5f, 7.5f, -7.5f}, {12, 3, 12, 12},
        {12, 12, 12, 12},
    };
    for (const Case& c : cases) {
        ArchVariables v;
        v.FCMAY = v.MFMAY = c.MAY;
        v.FCMEN = v.MFMEN = c.MEN;
        arches::designShear(v);
        arches::designMoment(v);
        EXPECT_EQ(v.FCDIS, c.FCDIS) << c.MAY << " " << c.MEN;
        EXPECT_EQ(v.MFDIS, c.MFDIS) << c.MAY << " " << c.MEN;
    }
}

// The extremes over the combinations take any combination's.
TEST(ArchEnvelope, ExtremesOverTheSixCombinations)
{
    ArchVariables v;
    v.MAYF4 = 9, v.MAYF6 = 9, v.MENF2 = -4, v.MAYM6 = 11, v.MENM1 = -2, v.MENM3 = -2.5f;
    v.MENF1 = v.MENF3 = v.MENF4 = v.MENF5 = v.MENF6 = 10000;
    v.MENM2 = v.MENM4 = v.MENM5 = v.MENM6 = 10000;
    arches::extremesOverCombinations(v);
    EXPECT_EQ(v.FCMAY, 9.0f);
    EXPECT_EQ(v.FCMEN, -4.0f);
    EXPECT_EQ(v.MFMAY, 11.0f);
    EXPECT_EQ(v.MFMEN, -2.5f);
}

} // namespace

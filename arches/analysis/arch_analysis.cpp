/*
 * Turns the entered span, weights, snow and wind into line loads, fills the shear and moment
 * tables for sections 0 to 30, factors them into six combinations and reduces those to one design
 * shear and one signed design moment. The functions pass data only through the shared
 * ArchVariables, so each reads what an earlier one stored: lineLoads before forceTables,
 * forceTables before archEnvelope. L must not be 0, because the purlin load is divided by it.
 */
#include "arches/analysis/arch_analysis.h"

#include "common/numbers.h"

#include <cmath>

namespace arches {

using D = double;
using common::sq;

namespace {

// Rounds to single at each assignment. Later formulas read the rounded value back, so dropping or
// merging a store can change the last digits of the results.
float store(double x) { return static_cast<float>(x); }

// The six combination tables of shear and of moment, in order 1 to 6.
std::array<const ForceTable*, 6> shearCombinations(const ArchVariables& v)
{
    // The pointers refer into v and their order is the combination number less one;
    // combinationExtremes pairs them by index with its result arrays.
    return {&v.C1F, &v.C2F, &v.C3F, &v.C4F, &v.C5F, &v.C6F};
}
std::array<const ForceTable*, 6> momentCombinations(const ArchVariables& v)
{
    return {&v.C1M, &v.C2M, &v.C3M, &v.C4M, &v.C5M, &v.C6M};
}

// One scan of blocks 450-618: from MAY = 0 and MEN = 10000, the strict
// tests over I = 1..30.
void scan(const ForceTable& c, float& MAY, float& MEN)
{
    MAY = 0;
    MEN = 10000;
    for (int I = 1; I <= 30; ++I) {
        // MAY cannot end below 0 nor MEN above 10000: a table filled with -5 gives MAY = 0 and MEN
        // = -5. Section 0 is not read.
        if (c[I] > MAY) MAY = c[I];
        if (c[I] < MEN) MEN = c[I];
    }
}

// The factored value of one combination from the stored load cases D, N,
// WB, WS at one section.
struct Cases {
    double D, N, WB, WS;
};
void combine(const Cases& c, float& C1, float& C2, float& C3, float& C4, float& C5, float& C6)
{
    C1 = store(1.4 * c.D);
    C2 = store(1.2 * c.D + 1.6 * c.N);
    C3 = store(1.2 * c.D + 1.3 * c.WB + 0.5 * c.N);
    C4 = store(1.2 * c.D + 1.3 * c.WS + 0.5 * c.N);
    // The wind is subtracted with its own sign, so a negative wind force adds here: D = 10 and WB
    // = -20 give 9 + 26 = 35.
    C5 = store(0.9 * c.D - 1.3 * c.WB);
    C6 = store(0.9 * c.D - 1.3 * c.WS);
}

double sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

} // namespace

void lineLoads(ArchVariables& v)
{
    v.PI = 3.1416f;
    // The purlins count as 2*NV over the span, and their total weight is spread over L to give a
    // load per metre like the two area loads times SEP.
    v.CM = store(D(v.PMC) * v.SEP + D(v.PV) * (2 * D(v.NV)) / v.L + D(v.PA) * v.SEP);
    v.CN = store(D(v.PE) * v.HN * v.SEP);
    // The speed in m/s by the exact ratio; its square over 16 is the
    // pressure in kgf/m2, whose coefficients are in the wind tables.
    v.CVI0 = store(sq(D(v.VV) * 1000 / 3600) / 16 * v.SEP);
}

void sectionForces(ArchVariables& v)
{
    // G indexes the tables without a bounds check, so it must be a whole number from 0 to 30.
    const int G = static_cast<int>(v.G);
    v.FI = store(D(v.PI) * v.G / 180);
    const double FI = v.FI, L = v.L, CM = v.CM, CN = v.CN, CVI0 = v.CVI0;
    // The 20 degrees of the windward formulas, formed from PI in each.
    const double twenty = D(v.PI) * 20 / 180;

    v.FCM[G] = store((FI * std::cos(FI) - 0.954097 * std::sin(FI)) * CM * L);
    // The moment vanishes at both hinges: at 0 both terms are 0, and at 30 degrees
    // 1.954097*0.133975 and 0.523599*0.5 are both 0.2618. The coefficients belong together;
    // changing one alone breaks this.
    v.MFM[G] = store((1.954097 * (1 - std::cos(FI)) - FI * std::sin(FI)) * CM * sq(L));
    v.FCN[G] = store((0.5 * std::sin(2 * FI) - 0.933013 * std::sin(FI)) * CN * L);
    v.MFN[G] = store((0.933013 * (1 - std::cos(FI)) - 0.5 * sq(std::sin(FI))) * CN * sq(L));
    v.FCVB[G] = store((0.099947 * std::sin(FI) - 0.026809 * std::cos(FI) - 0.58476 * FI * std::sin(twenty - FI)) *
                      CVI0 * L);
    // The closing 0.299947 cancels the cosine term at G = 0, which keeps the crown moment at 0.
    v.MFVB[G] = store((0.58476 * FI * std::cos(twenty - FI) - 0.522686 * std::sin(FI) + 0.299947 * std::cos(FI) -
                       0.299947) *
                      CVI0 * sq(L));
    // Changes sign at 15 degrees, where the tangent 0.26795 equals 0.026809/0.100053.
    v.FCVS[G] = store((0.026809 * std::cos(FI) - 0.100053 * std::sin(FI)) * CVI0 * L);
    v.MFVS[G] = store((0.100053 * (1 - std::cos(FI)) - 0.026809 * std::sin(FI)) * CVI0 * sq(L));
}

void sectionCombinations(ArchVariables& v)
{
    const int G = static_cast<int>(v.G);
    // The braces fill Cases by position: dead, snow, windward, leeward. Swapping two would compile
    // and apply the wrong factors.
    combine({v.FCM[G], v.FCN[G], v.FCVB[G], v.FCVS[G]}, v.C1F[G], v.C2F[G], v.C3F[G], v.C4F[G], v.C5F[G],
            v.C6F[G]);
    combine({v.MFM[G], v.MFN[G], v.MFVB[G], v.MFVS[G]}, v.C1M[G], v.C2M[G], v.C3M[G], v.C4M[G], v.C5M[G],
            v.C6M[G]);
}

void forceTables(ArchVariables& v)
{
    // A counted loop: the running value in double, stored in G each pass.
    for (double g = 0; g <= 30; g += 1) {
        // sectionForces and sectionCombinations take their section from v.G, so it is stored
        // before both. G stays at 30 after the loop.
        v.G = store(g);
        sectionForces(v);
        sectionCombinations(v);
    }
}

void combinationExtremes(ArchVariables& v)
{
    const auto shears = shearCombinations(v);
    const auto moments = momentCombinations(v);
    float* MAYF[] = {&v.MAYF1, &v.MAYF2, &v.MAYF3, &v.MAYF4, &v.MAYF5, &v.MAYF6};
    float* MENF[] = {&v.MENF1, &v.MENF2, &v.MENF3, &v.MENF4, &v.MENF5, &v.MENF6};
    float* MAYM[] = {&v.MAYM1, &v.MAYM2, &v.MAYM3, &v.MAYM4, &v.MAYM5, &v.MAYM6};
    float* MENM[] = {&v.MENM1, &v.MENM2, &v.MENM3, &v.MENM4, &v.MENM5, &v.MENM6};
    for (int k = 0; k < 6; ++k) scan(*shears[k], *MAYF[k], *MENF[k]);
    for (int k = 0; k < 6; ++k) scan(*moments[k], *MAYM[k], *MENM[k]);
}

void extremesOverCombinations(ArchVariables& v)
{
    auto largest = [](std::initializer_list<float> values) {
        float m = *values.begin();
        for (float x : values)
            if (x > m) m = x;
        return m;
    };
    auto smallest = [](std::initializer_list<float> values) {
        float m = *values.begin();
        for (float x : values)
            if (x < m) m = x;
        return m;
    };
    v.FCMAY = largest({v.MAYF1, v.MAYF2, v.MAYF3, v.MAYF4, v.MAYF5, v.MAYF6});
    v.FCMEN = smallest({v.MENF1, v.MENF2, v.MENF3, v.MENF4, v.MENF5, v.MENF6});
    v.MFMAY = largest({v.MAYM1, v.MAYM2, v.MAYM3, v.MAYM4, v.MAYM5, v.MAYM6});
    v.MFMEN = smallest({v.MENM1, v.MENM2, v.MENM3, v.MENM4, v.MENM5, v.MENM6});
}

void designShear(ArchVariables& v)
{
    v.FCDIS = std::abs(v.FCMAY);
    if (std::abs(v.FCMEN) > std::abs(v.FCMAY)) v.FCDIS = std::abs(v.FCMEN);
}

void designMoment(ArchVariables& v)
{
    v.MFDIS = std::abs(v.MFMAY);
    if (std::abs(v.MFMEN) > std::abs(v.MFMAY)) v.MFDIS = std::abs(v.MFMEN);
    if (v.MFDIS == std::abs(v.MFMAY)) v.MFDIS = store(sign(v.MFMAY) * v.MFDIS);
    // Compares exactly, as MFDIS is a copy of one of the two magnitudes. With 500 and -500 the
    // line above gives 500, which still matches here and becomes -500; with 500 and -499 it stays
    // 500.
    if (v.MFDIS == std::abs(v.MFMEN)) v.MFDIS = store(sign(v.MFMEN) * v.MFDIS);
}

void archEnvelope(ArchVariables& v)
{
    combinationExtremes(v);
    extremesOverCombinations(v);
    designShear(v);
    designMoment(v);
}

void archAnalysis(ArchVariables& v)
{
    lineLoads(v);
    forceTables(v);
    archEnvelope(v);
}

} // namespace arches

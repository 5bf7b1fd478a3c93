// The arch analysis that both arch calculators run between the OK of their
// data entry and their member design (blocks 110-992): the line loads, the
// shear and moment of each load case and of the six factored combinations
// at every whole degree of the half arch, and their envelope down to the
// design shear FCDIS and the signed design moment MFDIS.
//
// The arch is a circular arc of 60 degrees whose radius is the span L,
// hinged at the crown and at both springings; a section is located by its
// angle G in degrees from the crown (0) to the springing (30).  The 60
// degrees are built into the coefficients, so AL, H, LO, HP and FY are not
// read here.  One function per block over the program variables; formulas
// in double precision from the stored single values, results stored single.
#pragma once

#include <array>

namespace arches {

// Sections G = 0 to 30.
inline constexpr int archSections = 31;
// A force table, indexed by G: shear in kgf or moment in kgf m.
using ForceTable = std::array<float, archSections>;

// The inputs of the data-entry screen, the same in both arch calculators.
struct ArchInputs {
    float L = 0;   // span of the arch, also its radius, m
    float AL = 0;  // roof slope, degrees: always 30 (held by the data entry)
    float H = 0;   // column height, m (report only)
    float PV = 0;  // weight of one purlin, kgf
    float PMC = 0; // roof covering, kg/m2
    float SEP = 0; // spacing of the arches, m
    float NV = 0;  // purlins per span
    float LO = 0;  // free chord length between welded points, cm
    float HP = 0;  // depth of the arch girder, cm
    float FY = 0;  // yield stress, kgf/cm2
    float PA = 0;  // weight of the arch with its accessories, kg/m2
    float PE = 0;  // specific weight of the snow, kgf/m3
    float HN = 0;  // accumulated snow height, m
    float VV = 0;  // statistical wind speed, km/h
};

// Blocks 120-150 and the loop variables of 340-445.
struct ArchLoads {
    float PI = 0;
    float CM = 0;   // dead load along the arc, kgf/m
    float CN = 0;   // snow over the horizontal projection, kgf/m
    float CVI0 = 0; // wind, kgf/m
    float G = 0;    // section angle, degrees
    float FI = 0;   // the same in radians
};

// Blocks 340-370: shear (FC..) and moment (MF..) of each load case; the
// wind on the windward half (B) and on the leeward half (S).
struct ArchForceTables {
    ForceTable FCM{}, MFM{};
    ForceTable FCN{}, MFN{};
    ForceTable FCVB{}, MFVB{};
    ForceTable FCVS{}, MFVS{};
};

// Blocks 400-440: the factored shears and moments of combinations 1 to 6.
struct ArchCombinations {
    ForceTable C1F{}, C2F{}, C3F{}, C4F{}, C5F{}, C6F{};
    ForceTable C1M{}, C2M{}, C3M{}, C4M{}, C5M{}, C6M{};
};

// Blocks 450-992: the extremes of each combination over G = 1..30, the
// extremes over the combinations and the design values.  The scan counter I
// of these blocks is the sizing's I in the calculators, which set it before
// reading it, so it is not kept here.
struct ArchEnvelope {
    float MAYF1 = 0, MAYF2 = 0, MAYF3 = 0, MAYF4 = 0, MAYF5 = 0, MAYF6 = 0;
    float MENF1 = 0, MENF2 = 0, MENF3 = 0, MENF4 = 0, MENF5 = 0, MENF6 = 0;
    float MAYM1 = 0, MAYM2 = 0, MAYM3 = 0, MAYM4 = 0, MAYM5 = 0, MAYM6 = 0;
    float MENM1 = 0, MENM2 = 0, MENM3 = 0, MENM4 = 0, MENM5 = 0, MENM6 = 0;
    float FCMAY = 0, FCMEN = 0;
    float MFMAY = 0, MFMEN = 0;
    float FCDIS = 0; // design shear, never negative, kgf
    float MFDIS = 0; // design moment with its sign, kgf m
};

// Every variable of the arch analysis; each arch calculator's variables
// derive from it.  All 0 at program start and kept across passes, but every
// pass sets each of them afresh.
struct ArchVariables : ArchInputs, ArchLoads, ArchForceTables, ArchCombinations, ArchEnvelope {};

// Blocks 120-150: PI = 3.1416; CM = PMC*SEP + PV*(2*NV)/L + PA*SEP;
// CN = PE*HN*SEP; CVI0 = (VV*1000/3600)^2/16*SEP.
void lineLoads(ArchVariables& v);

// Blocks 340-370 at the section v.G: FI = PI*G/180 and the eight force
// tables at index G.
void sectionForces(ArchVariables& v);

// Blocks 400-440 at the section v.G: the six combinations of shear and of
// moment, the wind with its sign.
void sectionCombinations(ArchVariables& v);

// Blocks 340-445: for G = 0 to 30, the section's forces and combinations.
void forceTables(ArchVariables& v);

// Blocks 450-618: MAYFk/MENFk and MAYMk/MENMk of each combination over
// G = 1..30, from 0 and 10000.
void combinationExtremes(ArchVariables& v);

// Blocks 720-950: FCMAY, FCMEN, MFMAY, MFMEN over the six combinations.
void extremesOverCombinations(ArchVariables& v);

// Blocks 960-970: FCDIS, the larger magnitude of FCMAY and FCMEN.
void designShear(ArchVariables& v);

// Blocks 980-992: MFDIS, the one of MFMAY and MFMEN of larger magnitude,
// with its sign; equal magnitudes take MFMEN.
void designMoment(ArchVariables& v);

// Blocks 450-992 in order.
void archEnvelope(ArchVariables& v);

// Blocks 110-992 in order: the whole arch analysis.
void archAnalysis(ArchVariables& v);

} // namespace arches

// The structural core of HULVRAKE: a two-slope portal frame whose lattice
// girder has a bottom chord shaped as a circular arc of radius L.  The first
// slope is always 30 degrees; the depth at the ridge and the column widths
// follow from the span.  One function per block over the program variables;
// formulas in double precision, results stored in single.
#pragma once

#include "common/portal_variables.h"

#include <array>

namespace hulvrake {

// The program variables: the portal frames' own, and what only this
// calculator has.  HP is derived here, in metres.
struct Variables : common::PortalVariables {
    float ANCOL = 0; // column width at the joint with the rafter, m
    float BACOL = 0; // column width at the base, m
    float C = 0;     // frame coefficient
    float MMAX = 0;  // design moment at mid-span, kgf m
    std::array<float, 151> VMED{}; // sampled rafter shears, kgf
    float O = 0;     // samples taken in the last pass
    float MAYF1 = 0; // largest sample, at least 0
};

// Block 110, in place of the gable geometry: HC from half the slope, F, and
// HP, ANCOL, BACOL from the span.
void twoSlopeGeometry(Variables& v);
// Block 130: the windward face takes the leeward coefficient, -0.4.
void windwardCoefficient(common::PortalVariables& v);
// Block 250 after CD = MAY*L: ANR and LOR of a lattice bar over half a
// chord panel across the depth HP (m, hence the factor 100 to cm).
void latticeGeometry(common::PortalVariables& v);

// Blocks 270-290: FIM, FI, A, C, FF.
void frameCoefficients(Variables& v);
// Block 305: H1, V1.
void baseReactions(Variables& v);
// Blocks 310 and 320: M2, M1.
void kneeAndBaseMoments(Variables& v);
// Block 344: MMAX and the top chord force CO (HP in m, no factor 100).
void midSpanMoment(Variables& v);
// Blocks 363-366: the rafter shear every 0.1 m from L/3 up to L/2 into
// VMED(0) to VMED(O-1); elements beyond keep earlier passes' values.
void sampleRafterShear(Variables& v);
// Blocks 367-371: MAYF1, the largest sample (never below 0), and VMAX.
void largestShear(Variables& v);
// Block 371: COR and TR.
void latticeForces(Variables& v);

// Blocks 270 to 371 in order.
void twoSlopeFrameAnalysis(Variables& v);

} // namespace hulvrake

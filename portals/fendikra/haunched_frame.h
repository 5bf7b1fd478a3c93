// The structural core of FENDIKRA: a portal frame of haunched members (the
// lattice girder deepens towards the knees, the columns vary too).  Their
// stiffness enters through eight fixed coefficients; the formulas here give
// the reactions and the knee, base and ridge moments, after which the
// rafter moment, lattice angle and member forces of the gable frame follow
// unchanged.  One function per block over the program variables; formulas
// in double precision, results stored in single.
#pragma once

#include "common/portal_variables.h"

namespace fendikra {

// The program variables: the portal frames' own, and what only this
// calculator has.  Here FIM is the ridge rise and FI the rafter length over
// the column height; K is the sizing's area factor too, set afresh here.
struct Variables : common::PortalVariables {
    // Haunch coefficients: nodes 1 base, 2 knee, 3 ridge; 12/21 the
    // column's ends, 23/32 the rafter's.
    float AL12 = 0, AL21 = 0, AL23 = 0, AL32 = 0;
    float BE12 = 0, BE23 = 0;
    float R23 = 0, R32 = 0;
    float THE12 = 0, THE23 = 0; // their sums for the column and the rafter
    float C = 0, S = 0, N = 0;  // frame coefficients beside the gable ones
};

// Block 107, before the geometry: the single-precision constants.
void haunchCoefficients(Variables& v);
// Block 115, right after the geometry: THE12, THE23.
void haunchSums(Variables& v);

void frameRatios(Variables& v);          // 270: FIM, FI, A
void stiffnessTerms(Variables& v);       // 280: B, C, S
void kneeTerms(Variables& v);            // 290: G, FF, N
void haunchTerms(Variables& v);          // 295: J, K
void baseReactions(Variables& v);        // 305: H1, V1
void kneeAndBaseMoments(Variables& v);   // 310: M2, M1
void ridgeMoment(Variables& v);          // 320: M3

// Blocks 270-320 here, then 340-410 of the gable frame analysis.
void haunchedFrameAnalysis(Variables& v);

} // namespace fendikra

// The program variables of the lattice purlins (DORPELIN and NOSTAREL): the
// purlin loads' own, the inputs they add, the member forces, the sizing's
// arguments and results and the areas the member design keeps.  All single
// precision, 0 at program start, kept across returns to the data-entry
// screen.
#pragma once

#include "common/roundbar_table.h"
#include "common/sizing.h"
#include "purlins/loads/purlin_loads.h"

#include <string>

namespace purlins {

// The inputs beside the loads' ones.
struct LatticeInputs {
    float TP = 0; // roof type: 1 two slopes, 2 parabolic
    float TC = 0; // chord type: 1 round bars, 2 angles
    float LO = 0; // spacing of the rungs (of the upper lattice's weld points in the triangle), cm
    float HV = 0; // depth from the top chords to the bottom chord, cm
    float FY = 0; // yield stress, kgf/cm2
};

// Blocks 200-225 and 790.
struct LatticeForces {
    float MIY = 0; // moment under uplift, kgf m
    float ANR = 0; // lattice bar to the chords, rad
    float FC = 0;  // end shear, kgf
    float CO = 0;  // compression in each top chord, kgf
    float COR = 0; // force in a lattice bar, kgf
    float TR = 0;  // tension in the bottom chord, kgf
    float LOR = 0; // length of a lattice bar, cm
    float COI = 0; // compression in the bottom chord under uplift, kgf
    float SMV = 0; // spacing of the top chords, cm
    float DM = 0;  // diameter of the rungs, cm (the ladder only)
    float AN2 = 0; // side face to the vertical, rad (the triangle only)
    float IX = 0;  // inertia of the section, cm4
};

// Blocks 540-582: what the member design keeps.
struct LatticeDesign {
    float CRET = 0;  // 1: the sizing takes round bars whatever TC says
    float A = 0;     // the area the compression sizing leaves, cm2
    float ACS = 0;   // each top chord, cm2
    float SADMC = 0; // its allowable compression stress, kgf/cm2
    float AR = 0;    // the lattice bar, cm2 (apart from the sizing's required area)
    float ACI = 0;   // the bottom chord, cm2
    float ACII = 0;  // the bottom chord under uplift, cm2
};

struct LatticePurlinVariables : PurlinVariables, LatticeInputs, LatticeForces, LatticeDesign {
    // P, LON, K, T and what the sizing leaves.  Its AR is the area the
    // buckling band requires, which no caller keeps.
    common::SizingVariables sizing;
    common::RoundBarTable bars; // A(), I() and the 19 named items (blocks 430-520)
    std::string projectName;    // C$
    float NARCOS = 0;           // purlins' frames to build
};

} // namespace purlins

// Member design of the round-bar calculators (blocks 540-580): the
// compressed chords over half the weld spacing and the lattice keep the area
// the round-bar compression sizing leaves (below slenderness 100 a computed
// area, never less than the bar the search needed nor than the force needs
// at the allowable stress), the tension chords the bar the tension sizing
// chooses.  The blocks run on any program's variables that hold CO, LO, COR,
// LOR, TR, FY, PI, TC, the plain A, the round-bar table `bars` and the
// sizing's and the design's variables.  A member that cannot be sized stops
// the pass.
#pragma once

#include "common/roundbar_sizing.h"

namespace common {

// The short-column area factor of the round bars, the single product PI*4.
inline float roundBarAreaFactor(float PI) { return static_cast<float>(double(PI) * 4); }

// Block 540: P, LON = LO/2, K = PI*4; the chords' area (ACS in the portals
// and columns; the arches keep it in ACS or ACI by the sign of their
// moment) = A, SADMC = SADM.
template <class Variables>
void designRoundBarCompressedChords(Variables& v, float P, float& chordArea) {
    v.P = P;
    v.LON = static_cast<float>(double(v.LO) / 2);
    v.K = roundBarAreaFactor(v.PI);
    roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    chordArea = v.A;
    v.SADMC = v.SADM;
}
// P = CO; ACS = A.
template <class Variables>
void designRoundBarCompressedChords(Variables& v) {
    designRoundBarCompressedChords(v, v.CO, v.ACS);
}

// Block 560: P, LON = LOR, K = PI*4; AR = A.
template <class Variables>
void designRoundBarLattice(Variables& v, float P) {
    v.P = P;
    v.LON = v.LOR;
    v.K = roundBarAreaFactor(v.PI);
    roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.AR = v.A;
}
// P = COR.
template <class Variables>
void designRoundBarLattice(Variables& v) {
    designRoundBarLattice(v, v.COR);
}

// Block 580: T; the chords' area (ACI, or ACS in the arches) = AT.
template <class Variables>
void designRoundBarTensionChords(Variables& v, float T, float& chordArea) {
    v.T = T;
    roundBarTensionSizing(v, v.FY, v.TC, v.bars);
    chordArea = v.AT;
}
// T = TR; ACI = AT.
template <class Variables>
void designRoundBarTensionChords(Variables& v) {
    designRoundBarTensionChords(v, v.TR, v.ACI);
}

// The three in order.
template <class Variables>
void designRoundBarMembers(Variables& v) {
    designRoundBarCompressedChords(v);
    designRoundBarLattice(v);
    designRoundBarTensionChords(v);
}

} // namespace common

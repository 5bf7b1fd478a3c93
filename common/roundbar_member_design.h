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

// Block 540: P = CO, LON = LO/2, K = PI*4; ACS = A, SADMC = SADM.
template <class Variables>
void designRoundBarCompressedChords(Variables& v) {
    v.P = v.CO;
    v.LON = static_cast<float>(double(v.LO) / 2);
    v.K = roundBarAreaFactor(v.PI);
    roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.ACS = v.A;
    v.SADMC = v.SADM;
}

// Block 560: P = COR, LON = LOR, K = PI*4; AR = A.
template <class Variables>
void designRoundBarLattice(Variables& v) {
    v.P = v.COR;
    v.LON = v.LOR;
    v.K = roundBarAreaFactor(v.PI);
    roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.AR = v.A;
}

// Block 580: T = TR; ACI = AT.
template <class Variables>
void designRoundBarTensionChords(Variables& v) {
    v.T = v.TR;
    roundBarTensionSizing(v, v.FY, v.TC, v.bars);
    v.ACI = v.AT;
}

// The three in order.
template <class Variables>
void designRoundBarMembers(Variables& v) {
    designRoundBarCompressedChords(v);
    designRoundBarLattice(v);
    designRoundBarTensionChords(v);
}

} // namespace common

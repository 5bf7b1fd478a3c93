// Blocks 1012-1036: the members of the arch girder in round bars.  Two top
// chords and two bottom chords share the chord force, two lattice planes
// the shear; the sign of MFDIS decides which pair is compressed.  The
// compressed chords and the lattice keep the area the sizing leaves (below
// slenderness 100 a computed area, never less than the bar the search
// needed nor than the force needs at the allowable stress), the tensioned
// chords the bar the tension sizing chooses.  A member that cannot be sized
// stops the pass.
#pragma once

#include "arches/bildavor/variables.h"

namespace bildavor {

// Block 1012: ANR = atan(2*HP/LO); LOR = sqrt(HP^2 + (LO/2)^2).
void latticeGeometry(Variables& v);

// The compressed chords, P = |MFDIS|/(2*HP)*100 over LON = LO/2: the area
// the sizing leaves into `chordArea`, SADMC = SADM.
void designCompressedChords(Variables& v, double chordForce, float& chordArea);
// P = FCDIS/(2*sin(ANR)) over LON = LOR; AR = A.
void designLattice(Variables& v);
// T = |MFDIS|/(2*HP)*100 - FCDIS/tan(ANR): the bar of the tension sizing
// into `chordArea`.
void designTensionedChords(Variables& v, double chordForce, float& chordArea);

// Blocks 1013-1036: MFDIS >= 0 compresses the top chords (ACS) and tensions
// the bottom ones (ACI); MFDIS < 0 the other way round.
void designMembers(Variables& v);

} // namespace bildavor

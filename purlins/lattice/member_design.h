// Blocks 540-582: the members of a lattice purlin.  The top chords and the
// bottom chord follow TC (round bars or angles), the lattice is always of
// round bars; each member keeps the area its sizing leaves.  A member that
// cannot be sized stops the pass.
#pragma once

#include "purlins/lattice/variables.h"

namespace purlins {

// 540: P = CO, LON = `LON` (LO in the ladder, LO/2 in the triangle), K =
// 4*PI, CRET = 0 so a stop in an earlier pass's lattice never keeps the
// chords to round bars; ACS = A, SADMC = SADM.
void designTopChords(LatticePurlinVariables& v, float LON);
// 560: P = COR, LON = LOR, K = 4*PI, CRET = 1; AR = A.
void designLattice(LatticePurlinVariables& v);
// 580-582: T = TR, ACI = AT; then under uplift CRET = 0, LON = LO, P =
// COI with K as the lattice left it, ACII = A; ACI the larger of the two.
void designBottomChord(LatticePurlinVariables& v);

void designMembers(LatticePurlinVariables& v, float topChordLON);

} // namespace purlins

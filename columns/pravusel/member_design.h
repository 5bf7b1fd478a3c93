// Blocks 540-580: the members of the column in round bars.  The exterior
// chords and the lattice keep the area the compression sizing leaves (below
// slenderness 100 a computed area, never less than the bar the search
// needed nor than the force needs at the allowable stress), the interior
// chords the bar the tension sizing chooses.  A member that cannot be sized
// stops the pass.
#pragma once

#include "columns/pravusel/variables.h"

namespace pravusel {

void designExteriorChords(Variables& v); // 540: P = CO, LON = LO/2; ACS, SADMC
void designLattice(Variables& v);        // 560: P = COR, LON = LOR; AR
void designInteriorChords(Variables& v); // 580: T = TR; ACI

void designMembers(Variables& v);

} // namespace pravusel

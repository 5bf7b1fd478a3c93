// Blocks 530-580: the members of the girder in round bars.  The compressed
// members keep the area the sizing leaves (below slenderness 100 a computed
// area, never less than the bar the search needed nor than the force needs
// at the allowable stress), the bottom chords the bar the tension sizing
// chooses; no pick by area follows.  A member that cannot be sized stops the pass.
#pragma once

#include "portals/skaviden/variables.h"

namespace skaviden {

void designTopChords(Variables& v);    // 540: P = CO, LON = LO/2; ACS, SADMC
void designLattice(Variables& v);      // 560: P = COR, LON = LOR; AR
void designBottomChords(Variables& v); // 580: T = TR; ACI

void designMembers(Variables& v);

} // namespace skaviden

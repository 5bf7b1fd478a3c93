// Member design of the profile portal frames (blocks 540-583) and the
// profile pick by area that every profile calculator uses.
#pragma once

#include "common/catalogue.h"
#include "common/portal_variables.h"
#include "common/sizing.h"

namespace common {

// The first row from firstRow to 16 whose area reaches `required` (a tie
// fits); the row is left in v.X and returned.  When no row reaches it the
// member would be undersized: stop message `noFit` (message 1, two beeps)
// is raised instead of taking the last row.
float pickByArea(SizingVariables& v, const Column& areas, float required, int firstRow = 0,
                 const StopMessage& noFit = profileSizingStops.noFit);

// Block 540 and its pick: P = CO, LON = LO, K; sizing over the U rows;
// ACS = AC, SADMC = SADM; Z1 by ACU.
void designTopChord(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules, float K);
// Block 560 and its pick: P = COR, LON = LOR, K; sizing over the C rows;
// AR = AC; Z2 by AC.
void designLattice(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules, float K);
// Block 580 and its pick: T = TR; tension sizing; ACI = AT; Z3 by ACU.
void designBottomChord(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules);

// The three in order (K = 7 in the portal frames).
void designMembers(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules = {},
                   float K = 7);

// Block 841: MAYOR = Z1, then Z3 if Z3 > MAYOR.
float largerChord(float Z1, float Z3);

} // namespace common

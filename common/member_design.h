// Member design of the profile calculators (blocks 540-583) and the profile
// pick by area that every profile calculator uses.  The blocks run on any
// program's variables that hold the analysis's CO, LO, COR, LOR, TR and FY
// with the sizing's and the design's variables (the portal frames'
// PortalVariables, the columns' own).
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

// The first row of the chords' picks: rules.chordPickRow when set, else the
// first row of the sizing's search.
inline int chordPickRow(const SizingRules& rules) { return rules.chordPickRow.value_or(rules.firstRow); }

// Block 540 and its pick: P = CO, LON = LO, K; sizing over the U rows;
// ACS = AC, SADMC = SADM; Z1 by ACU.
template <class Variables>
void designTopChord(Variables& v, const ProfileCatalogue& c, const SizingRules& rules, float K) {
    v.P = v.CO;
    v.LON = v.LO;
    v.K = K;
    compressionSizing(v, v.FY, uRows(c), rules);
    v.ACS = v.AC;
    v.SADMC = v.SADM;
    v.Z1 = pickByArea(v, c.ACU, v.ACS, chordPickRow(rules), rules.stops.noFit);
}

// Block 560 and its pick: P = COR, LON = LOR, K; sizing over the C rows;
// AR = AC; Z2 by AC.
template <class Variables>
void designLattice(Variables& v, const ProfileCatalogue& c, const SizingRules& rules, float K) {
    v.P = v.COR;
    v.LON = v.LOR;
    v.K = K;
    compressionSizing(v, v.FY, cRows(c), rules);
    v.AR = v.AC;
    v.Z2 = pickByArea(v, c.AC, v.AR, rules.firstRow, rules.stops.noFit);
}

// Block 580 and its pick: T = TR; tension sizing; ACI = AT; Z3 by ACU.
template <class Variables>
void designBottomChord(Variables& v, const ProfileCatalogue& c, const SizingRules& rules) {
    v.T = v.TR;
    tensionSizing(v, v.FY);
    v.ACI = v.AT;
    v.Z3 = pickByArea(v, c.ACU, v.ACI, chordPickRow(rules), rules.stops.noFit);
}

// The three in order (K = 7 in the portal frames).
template <class Variables>
void designMembers(Variables& v, const ProfileCatalogue& c, const SizingRules& rules = {}, float K = 7) {
    designTopChord(v, c, rules, K);
    designLattice(v, c, rules, K);
    designBottomChord(v, c, rules);
}

// Block 841: MAYOR = Z1, then Z3 if Z3 > MAYOR.
float largerChord(float Z1, float Z3);

} // namespace common

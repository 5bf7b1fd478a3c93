// The purlins' bar and angle sizing: the shared round-bar sizing over the
// round-bar table with the purlins' rules.  CRET = 1 keeps a member to the
// round bars; otherwise TC = 2 takes the angle sections.  The buckling band
// picks a larger row by area before it gives up; a short column found among
// the angles takes K = 7; the tension sizing allows FY/1.2.
#pragma once

#include "common/roundbar_sizing.h"
#include "purlins/lattice/variables.h"

namespace purlins {

// Blocks 2005-2020: the rows of the compression sizing.
common::SectionRows compressionRows(float CRET, float TC);

// The purlins' rules of the shared sizing; `TC` names the message of a
// tension member that no row carries (the angle message when only the
// angles were searched).
common::RoundBarRules purlinSizingRules(float TC);

// Subroutine 2000: takes sizing.P, LON and K, CRET and TC; leaves the area
// in A and sizing.SADM.  A stop message does not return.
void purlinCompressionSizing(LatticePurlinVariables& v);

// Subroutine 3000: takes sizing.T and TC; leaves sizing.SADMT and the
// chosen row's area in sizing.AT.  No row: a stop message.
void purlinTensionSizing(LatticePurlinVariables& v);

} // namespace purlins

// Blocks 1041-1070: BILDAVOR's result lines inside the shared results frame,
// questions on rows 19 and 20.  The members show by their diameters.
#pragma once

#include "arches/bildavor/variables.h"
#include "common/results.h"

namespace bildavor {

// Blocks 1051-1053: DS, DI and MAYOR, the larger of the two (a tie keeps DS).
void chordDiameters(Variables& v);

// The lines of the pass just made; sets DS, DI and MAYOR first, so the
// report of the same pass reads them.
common::ResultsScreen resultsScreen(Variables& v);

} // namespace bildavor

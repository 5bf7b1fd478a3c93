// Blocks 800-853: SKAVIDEN's result lines inside the shared results frame,
// questions on rows 20 and 21.  The members show by their diameters.
#pragma once

#include "common/results.h"
#include "portals/skaviden/variables.h"

namespace skaviden {

// The lines of the pass just made.  Sets DS, DI and MAYOR as blocks 830-841
// do, so the report of the same pass reads them.
common::ResultsScreen resultsScreen(Variables& v);

} // namespace skaviden

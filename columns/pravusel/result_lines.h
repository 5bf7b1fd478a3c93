// Blocks 800-849: PRAVUSEL's result lines inside the shared results frame,
// questions on rows 20 and 21.  The members show by their diameters.
#pragma once

#include "columns/pravusel/variables.h"
#include "common/results.h"

namespace pravusel {

// The lines of the pass just made.  Sets DS, DI and MAYOR as the rows 7 to
// 9 do, so the report of the same pass reads them.
common::ResultsScreen resultsScreen(Variables& v);

} // namespace pravusel

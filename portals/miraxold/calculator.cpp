// MIRAXOLD as the calculator frame runs it.
#include "miraxold.h"

#include "common/portal_calculator.h"
#include "common/portal_entry.h"

namespace miraxold {

common::DataEntryScreen dataEntryScreen(Miraxold& v) {
    return common::portalEntryScreen(
        v, "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA PERFILES U   LRFD   DATOS   ");
}

// The frame must call results before report: resultsScreen sets MAYOR, and reportLines reads it to
// pick the chord row. The lambda builds the report from v when called.
common::Calculator calculator(Miraxold& v) {
    return common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                    [](const Miraxold& v) { return report(v); });
}

} // namespace miraxold

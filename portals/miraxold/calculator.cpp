// MIRAXOLD as the calculator frame runs it.
#include "miraxold.h"

#include "common/portal_entry.h"

namespace miraxold {

common::DataEntryScreen dataEntryScreen(Miraxold& v) {
    return common::portalEntryScreen(
        v, "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA PERFILES U   LRFD   DATOS   ");
}

common::Calculator calculator(Miraxold& v) {
    common::Calculator c;
    c.structuresQuestion = structuresQuestion;
    c.table = &v.table;
    c.screen = dataEntryScreen(v);
    c.computationPass = [&v] { computationPass(v); };
    c.results = [&v] { return resultsScreen(v); };
    c.report = [&v] { return common::Report{reportPath, reportLines(v)}; };
    return c;
}

} // namespace miraxold

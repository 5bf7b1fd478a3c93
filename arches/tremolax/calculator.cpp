// TREMOLAX as the calculator frame runs it.
#include "tremolax.h"

namespace tremolax {

common::Calculator calculator(Tremolax& v) {
    common::Calculator c;
    c.structuresQuestion = structuresQuestion;
    c.table = &v.table;
    c.screen = dataEntryScreen(v);
    c.computationPass = [&v] { computationPass(v); };
    c.results = [&v] { return resultsScreen(v); };
    c.report = [&v] { return common::Report{reportPath, reportLines(v)}; };
    c.leaveBlock = leaveBlock;
    return c;
}

} // namespace tremolax

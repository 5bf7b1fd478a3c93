// TREMOLAX as the calculator frame runs it.
#include "tremolax.h"

#include "arches/analysis/arch_entry.h"

namespace tremolax {

common::DataEntryScreen dataEntryScreen(Tremolax& v) { return arches::archEntryScreen(v, title); }

// The callbacks hold v by reference and the table pointer points into it, so v must outlive the
// returned Calculator.
common::Calculator calculator(Tremolax& v) {
    common::Calculator c;
    c.structuresQuestion = arches::archStructuresQuestion;
    c.table = &v.table;
    c.screen = dataEntryScreen(v);
    c.computationPass = [&v] { computationPass(v); };
    // Also sets v.MAYOR, which the report reads, so it must run before report.
    c.results = [&v] { return resultsScreen(v); };
    c.report = [&v] { return report(v); };
    c.leaveBlock = leaveBlock;
    return c;
}

} // namespace tremolax

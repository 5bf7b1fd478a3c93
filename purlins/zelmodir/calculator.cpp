// ZELMODIR as the calculator frame runs it.
#include "purlins/zelmodir/zelmodir.h"

namespace zelmodir {

// Binds the table and the steps to v by reference, so v must outlive the returned calculator.
common::Calculator calculator(Zelmodir& v) {
    common::Calculator c;
    c.structuresQuestion = purlins::purlinStructuresQuestion;
    c.table = &v.table;
    c.screen = dataEntryScreen(v);
    c.computationPass = [&v] { computationPass(v); };
    // Built at each call, so the rows show v's current values.
    c.results = [&v] { return resultsScreen(v); };
    c.report = [&v] { return report(v); };
    c.reportEndBlock = 4100;
    return c;
}

} // namespace zelmodir

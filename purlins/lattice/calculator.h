// A lattice purlin as the calculator frame runs it: its name screen's
// question and the assembly of its own steps.
#pragma once

#include "common/portal_calculator.h"
#include "purlins/loads/purlin_loads.h"

#include <utility>

namespace purlins {

// The Calculator of the variables `v` (which hold the built-in table):
// `pass(v)` the computation pass, `results(v)` the results screen,
// `report(v)` the report of the last pass.
template <class Variables, class Pass, class Results, class MakeReport>
common::Calculator latticeCalculator(Variables& v, common::DataEntryScreen screen, Pass pass, Results results,
                                     MakeReport report)
{
    common::Calculator c = common::portalCalculator(v, std::move(screen), pass, results, report);
    c.structuresQuestion = purlinStructuresQuestion;
    return c;
}

} // namespace purlins

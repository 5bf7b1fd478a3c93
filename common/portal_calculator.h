// A portal frame calculator as the calculator frame runs it: the shared
// question of the name screen and the assembly of its own steps.
#pragma once

#include "common/calculator.h"

#include <utility>

namespace common {

inline constexpr const char* portalStructuresQuestion = "CUANTOS PORTICOS SE CONSTRUIRAN";

// The Calculator of the variables `v` (which hold the built-in table
// restored on every return to block 20): `pass(v)` is the computation pass,
// `results(v)` the results screen, `report(v)` the report of the last pass.
template <class Variables, class Pass, class Results, class MakeReport>
Calculator portalCalculator(Variables& v, DataEntryScreen screen, Pass pass, Results results, MakeReport report) {
    Calculator c;
    c.structuresQuestion = portalStructuresQuestion;
    c.table = &v.table;
    c.screen = std::move(screen);
    c.computationPass = [&v, pass] { pass(v); };
    c.results = [&v, results] { return results(v); };
    c.report = [&v, report] { return report(v); };
    return c;
}

} // namespace common

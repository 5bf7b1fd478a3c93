// PRAVUSEL's program variables: those of the column analysis, the sizing
// subroutines and the member design, its round-bar table and the diameters
// of its result lines.
#pragma once

#include "columns/analysis/column_variables.h"
#include "common/portal_variables.h"
#include "common/roundbar_table.h"
#include "common/sizing.h"

#include <string>

namespace pravusel {

struct Variables : columns::ColumnVariables, common::SizingVariables, common::DesignVariables {
    std::string projectName;    // C$
    float NARCOS = 0;           // trusses to build (the report's totals)
    common::RoundBarTable bars; // A(), I() and the 19 named items (blocks 430-520)
    float DS = 0;               // exterior-chord diameter shown, mm (row 7)
    float DI = 0;               // interior-chord diameter shown, mm (row 8)
    float TC = 0;               // section type of the tension sizing: never set, so bars first
    float A = 0;                // area of the bar the compression sizing tries and leaves
};

} // namespace pravusel

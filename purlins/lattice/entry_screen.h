// The data-entry screen of the lattice purlins: fourteen inputs, the roof
// and chord type choices as gates that reprint their values, and the zero
// checks of "OK", under each program's title and label of LO.
#pragma once

#include "common/data_entry.h"
#include "purlins/lattice/variables.h"

#include <string_view>

namespace purlins {

// Inputs on rows 5-13, 15 and 17-20, headings on 14 and 16, the rule on
// 21.  Only "S", L and AL are taken while AL exceeds 60; after AL, TP must
// be 1 or 2 and is reprinted at row 7, then TC at row 8, before any other
// input or "OK" is taken.  L, PMC, SEP, HV, LO, SMC, FY and PC must not be 0.
common::DataEntryScreen latticeEntryScreen(LatticePurlinVariables& v, std::string_view title,
                                           std::string_view spacingLabel);

} // namespace purlins

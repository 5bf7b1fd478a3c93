// The result rows both lattice purlins show (from column 15): the depth and
// the chord spacing, the chords by TC (diameters of round bars, or the
// angles' areas), the lattice bar's diameter and the deflection check.
#pragma once

#include "common/results.h"
#include "purlins/lattice/variables.h"

namespace purlins {

inline constexpr int resultColumn = 15;
inline constexpr int questionRow = 15; // the print question on row 16

common::LineItems depthResult(const LatticePurlinVariables& v);       // "PERALTE DE LA VIGUETA: ", HV, "cm"
common::LineItems chordSpacingResult(const LatticePurlinVariables& v); // whole SMV, "cm"
// TC = 2: ACS, " cm2" and ACI, "cm2"; otherwise their diameters, "mm".
common::LineItems topChordResult(const LatticePurlinVariables& v);
common::LineItems bottomChordResult(const LatticePurlinVariables& v);
common::LineItems latticeResult(const LatticePurlinVariables& v);     // "RETICULADO DE:", D(AR), "mm"
// "FLECHA ADMITIDA (mm) ", SEP*1000/250, "FLECHA ACTUAL:(mm)", the whole actual deflection.
common::LineItems deflectionResult(const LatticePurlinVariables& v);

// The lines at their rows and the purlins' column, each printed under its
// block in `blocks`, with the questions on rows 15 and 16.
common::ResultsScreen latticeResultsScreen(std::vector<std::pair<int, common::LineItems>> rows,
                                           common::RowBlocks blocks);

} // namespace purlins

// The report steps both lattice purlins write (blocks 3500-4130): the
// header, the structural data, the members by TC and the material; each
// program adds its deflection line, totals and signature.
#pragma once

#include "common/report.h"
#include "purlins/lattice/variables.h"

#include <string_view>
#include <vector>

namespace purlins {

// The header under `title` with the snow load CN as it stands and
// `leadingBlankLines` before the title; "   DATOS ESTRUCTURALES", the span
// SEP, the depth HV, the whole chord spacing SMV, `spacingText` with LO and
// " cm.", and the whole lattice angle.
std::vector<common::ReportLine> latticeReportOpening(const LatticePurlinVariables& v, std::string_view title,
                                                     int leadingBlankLines, std::string_view spacingText);

// The blocks of a lattice purlin report's lines: the opening's (the header
// after `leadingBlankLines` blank lines, then 4000-4050), then the body's
// that block 4051 chooses by TC, `roundBarBody` or `angleBody`; each body
// ends in a hand-over of its own, 4099 after the round bars, 4130 after the
// angles.
void numberLatticeReport(common::Report& report, const LatticePurlinVariables& v, int leadingBlankLines,
                         const common::LineBlocks& roundBarBody, const common::LineBlocks& angleBody);

// Blocks 4060-4086 (round bars) or 4100-4116 (angles, TC = 2): the top
// chords and the bottom chord (diameters, or areas in cm2), the lattice's
// diameter, NC purlins per span, the yield stress and the two allowable
// stresses.
std::vector<common::ReportLine> latticeMemberLines(const LatticePurlinVariables& v);

// The purlins counted in the totals, NC*(NARCOS-1).
float purlinTotal(const LatticePurlinVariables& v);

// The three total lengths: two top chords, one bottom chord and a lattice
// 2.9 times the span, for each of the purlins counted.
std::vector<common::ReportLine> latticeLengthTotals(const LatticePurlinVariables& v);

} // namespace purlins

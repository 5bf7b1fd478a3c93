/*
 * Turns the designed purlin into the rows of the results screen. Each row function reads the
 * variables and returns its items without a position; latticeResultsScreen then joins them to the
 * rows the caller chose. The member areas and the section inertia must be worked out before the
 * rows are built, since the values are computed at that moment and not when the screen is shown.
 */
#include "purlins/lattice/result_lines.h"

#include "common/roundbar_table.h"
#include "purlins/lattice/forces.h"

#include <utility>

namespace purlins {

using common::numberItem;
using common::textItem;
using common::wholeItem;

namespace {
bool angleChords(const LatticePurlinVariables& v) { return v.TC == 2; }
// Worked out as the rows are built, ahead of their blocks: no dialog can
// arise, since the member design keeps only areas above 0 (the sizing stops
// on any other).
float diameter(const LatticePurlinVariables& v, float area) { return common::roundBarDiameterShown(area, v.PI); }
} // namespace

common::LineItems depthResult(const LatticePurlinVariables& v)
{
    return {textItem("PERALTE DE LA VIGUETA: "), numberItem(v.HV), textItem("cm")};
}

common::LineItems chordSpacingResult(const LatticePurlinVariables& v)
{
    return {textItem("SEPARACION DE CORDONES SUPERIORES:"), wholeItem(v.SMV), textItem("cm")};
}

common::LineItems topChordResult(const LatticePurlinVariables& v)
{
    // An angle has no diameter, so its area is shown; a round bar of 1.267 cm2 appears as its
    // diameter, about 12.7 mm.
    if (angleChords(v))
        return {textItem("CORDONES SUPERIORES DE:"), numberItem(v.ACS), textItem(" cm2")};
    return {textItem("CORDONES SUPERIORES DE:"), numberItem(diameter(v, v.ACS)), textItem("mm")};
}

common::LineItems bottomChordResult(const LatticePurlinVariables& v)
{
    if (angleChords(v))
        return {textItem("CORDON INFERIOR DE:"), numberItem(v.ACI), textItem("cm2")};
    return {textItem("CORDON INFERIOR DE:"), numberItem(diameter(v, v.ACI)), textItem("mm")};
}

common::LineItems latticeResult(const LatticePurlinVariables& v)
{
    return {textItem("RETICULADO DE:"), numberItem(diameter(v, v.AR)), textItem("mm")};
}

common::LineItems deflectionResult(const LatticePurlinVariables& v)
{
    // The actual deflection divides by IX, so sectionInertia has to come first. The row only sets
    // both values side by side and decides nothing.
    return {textItem("FLECHA ADMITIDA (mm) "), numberItem(allowedDeflection(v)), textItem("FLECHA ACTUAL:(mm)"),
            wholeItem(actualDeflection(v))};
}

common::ResultsScreen latticeResultsScreen(std::vector<std::pair<int, common::LineItems>> rows,
                                           common::RowBlocks blocks)
{
    common::ResultsScreen screen;
    screen.rowBlocks = std::move(blocks);
    screen.questionRow = questionRow;
    screen.questionColumn = resultColumn;
    // Bound by reference so that the items are moved out of the by-value `rows`, not copied; the
    // lines keep the caller's order.
    for (auto& [row, items] : rows)
        screen.lines.push_back({row, std::move(items), resultColumn});
    return screen;
}

} // namespace purlins

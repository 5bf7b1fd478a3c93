/*
 * Assembles the ladder purlin program from the shared lattice purlin steps, adding its own rung
 * and stiffener lines. A pass fills the variables with forces, areas and inertia; the results
 * screen and the report then only read them, so both show the same design.
 */
#include "purlins/dorpelin/dorpelin.h"

#include "common/roundbar_table.h"
#include "purlins/lattice/calculator.h"
#include "purlins/lattice/entry_screen.h"
#include "purlins/lattice/forces.h"
#include "purlins/lattice/member_design.h"
#include "purlins/lattice/report_lines.h"
#include "purlins/lattice/result_lines.h"

namespace dorpelin {

using common::hundredthsItem;
using common::numberItem;
using common::textItem;
using common::wholeItem;
using namespace purlins;

common::DataEntryScreen dataEntryScreen(Dorpelin& v) { return latticeEntryScreen(v, entryTitle, spacingLabel); }

void computationPass(Dorpelin& v)
{
    latticePurlinLoads(v);                      // 108-200
    ladderForces(v);                            // 210-225
    common::loadRoundBarTable(v.bars, v.table); // 430-520
    // Sizing picks from the bars just loaded, and the inertia is built from the chord areas it
    // finds. A stop raised here leaves IX as the previous pass set it.
    designMembers(v, v.LO);                     // 540-582
    sectionInertia(v);                          // 790
}

common::ResultsScreen resultsScreen(const Dorpelin& v)
{
    // The stiffeners use the same bar as the lattice, a round bar even when the chords are angles.
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);
    return latticeResultsScreen({
        {6, depthResult(v)},
        {7, chordSpacingResult(v)},
        {8, {textItem("SEPARACION DE MONTANTES(TRAVESAÑOS):"), numberItem(v.LO), textItem("cm")}},
        {9, topChordResult(v)},
        {10, bottomChordResult(v)},
        {11, latticeResult(v)},
        {12, {textItem("DIAMETRO DE TRAVESAÑOS:"), hundredthsItem(double(v.DM) * 10), textItem("mm")}},
        {13, {textItem("RIGIDIZADORES CADA 60 CM DE:"), numberItem(lattice), textItem("mm")}},
        {14, deflectionResult(v)},
    });
}

common::Report report(const Dorpelin& v)
{
    // Section type 2 means angle chords; in this function it changes only the indent of the
    // signature line, 45 blanks instead of 44.
    const bool angles = v.TC == 2;
    common::Report r{reportPath, latticeReportOpening(v, reportTitle, 4, "   SEPARACION DE ESCALERILLAS:")};
    common::appendLines(r.lines, latticeMemberLines(v));                                          // 4060-4086
    common::appendLines(r.lines, {
        {textItem("   FLECHA ACTUAL:"), wholeItem(actualDeflection(v)), textItem("mm")},           // 4087
        {textItem("   NUMERO DE VIGUETAS TOTALES:"), numberItem(purlinTotal(v))},                 // 4088
    });
    common::appendLines(r.lines, latticeLengthTotals(v));                                         // 4089-4091
    common::appendLines(r.lines, common::reportClosing(angles ? 45 : 44));                        // 4091-4095
    return r;
}

common::Calculator calculator(Dorpelin& v)
{
    return latticeCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                             [](const Dorpelin& v) { return report(v); });
}

} // namespace dorpelin

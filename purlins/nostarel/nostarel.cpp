/*
 * Gives the shared lattice code what is particular to the triangular purlin: its order of design
 * steps, its result rows and its report. The calculator passes these on as callbacks; the
 * computation pass writes its results into v, and the results screen and report only read them, so
 * they depend on a finished pass.
 */
#include "purlins/nostarel/nostarel.h"

#include "purlins/lattice/calculator.h"
#include "purlins/lattice/entry_screen.h"
#include "purlins/lattice/forces.h"
#include "purlins/lattice/member_design.h"
#include "purlins/lattice/report_lines.h"
#include "purlins/lattice/result_lines.h"

namespace nostarel {

using common::numberItem;
using common::textItem;
using common::wholeItem;
using namespace purlins;

common::DataEntryScreen dataEntryScreen(Nostarel& v) { return latticeEntryScreen(v, entryTitle, spacingLabel); }

void computationPass(Nostarel& v)
{
    // The order matters: loads give the forces, forces and the bar table give the members, and the
    // inertia needs the chosen members.
    latticePurlinLoads(v);                                   // 108-200
    triangleForces(v);                                       // 210-225
    common::loadRoundBarTable(v.bars, v.table);              // 430-520
    // With LO = 30 the top chords are sized over 15, where an area of 0.713 is enough; over 30
    // they would need 1.267.
    designMembers(v, static_cast<float>(double(v.LO) / 2)); // 540-582: half the weld-point spacing
    sectionInertia(v);                                       // 790
}

common::ResultsScreen resultsScreen(const Nostarel& v)
{
    return latticeResultsScreen({
        {6, depthResult(v)},
        {7, chordSpacingResult(v)},
        {8, {textItem("SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR:"), numberItem(v.LO), textItem("cm")}},
        {9, topChordResult(v)},
        {10, bottomChordResult(v)},
        {11, latticeResult(v)},
        {12, deflectionResult(v)},
    });
}

common::Report report(const Nostarel& v)
{
    common::Report r{reportPath,
                     latticeReportOpening(v, reportTitle, 0, "   SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR:")};
    common::appendLines(r.lines, latticeMemberLines(v));
    r.lines.push_back({textItem("   FLECHA ACTUAL:(mm)"), wholeItem(actualDeflection(v))});
    if (v.TC == 2) {
        // No totals: seven empty lines before the signature.
        r.lines.insert(r.lines.end(), 3, {});
        // The closing starts with four empty lines of its own, which makes seven with the three
        // above.
        common::appendLines(r.lines, common::reportClosing(38));
    } else {
        r.lines.push_back({});
        common::appendLines(r.lines, latticeLengthTotals(v));
        common::appendLines(r.lines, common::reportClosing(37));
    }
    return r;
}

common::Calculator calculator(Nostarel& v)
{
    return latticeCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                             [](const Nostarel& v) { return report(v); });
}

} // namespace nostarel

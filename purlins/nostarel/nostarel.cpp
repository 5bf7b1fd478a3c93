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
    },
    // DORPELIN's numbers; its deflection row moves up to row 12 with its block.
    {{6, 800}, {7, 805}, {8, 810}, {9, 815}, {10, 820}, {11, 825}, {12, 840}});
}

namespace {
// The block of each line of the two bodies, after the 19 lines of the
// opening, on DORPELIN's steps: in place of the total of purlins, 4088
// writes the blank line before the lengths; without the lengths, the angle
// body's 4118-4124 write one blank line each.
const common::LineBlocks roundBarBodyBlocks = {
    {20, 4060}, {21, 4070}, {22, 4080}, {23, 4081}, {24, 4082}, {25, 4084}, {26, 4086}, {27, 4087},
    {28, 4088}, {29, 4089}, {30, 4090}, {31, 4091}, {33, 4092}, {34, 4093}, {35, 4094}, {36, 4095},
};
const common::LineBlocks angleBodyBlocks = {
    {20, 4100}, {21, 4105}, {22, 4110}, {23, 4111}, {24, 4112}, {25, 4114}, {26, 4116}, {27, 4117},
    {28, 4118}, {29, 4119}, {30, 4120}, {31, 4121}, {32, 4122}, {33, 4123}, {34, 4124}, {35, 4125},
};
} // namespace

common::Report report(const Nostarel& v)
{
    common::Report r{reportPath,
                     latticeReportOpening(v, reportTitle, 0, "   SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR:")};
    common::appendLines(r.lines, latticeMemberLines(v));
    r.lines.push_back({textItem("   FLECHA ACTUAL:(mm)"), wholeItem(actualDeflection(v))});
    if (v.TC == 2) {
        // No totals: seven empty lines before the signature.
        r.lines.insert(r.lines.end(), 3, {});
        common::appendLines(r.lines, common::reportClosing(38));
    } else {
        r.lines.push_back({});
        common::appendLines(r.lines, latticeLengthTotals(v));
        common::appendLines(r.lines, common::reportClosing(37));
    }
    numberLatticeReport(r, v, 0, roundBarBodyBlocks, angleBodyBlocks);
    return r;
}

common::Calculator calculator(Nostarel& v)
{
    return latticeCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                             [](const Nostarel& v) { return report(v); });
}

} // namespace nostarel

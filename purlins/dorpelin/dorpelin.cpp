/*
 * Sizes one ladder-and-lattice purlin and presents it on screen and in a text report. A single set
 * of variables carries everything: the entry screen fills in the inputs, the pass works out
 * forces, member areas and inertia from them, and the results screen and report only read what the
 * pass left. Both outputs therefore need a completed pass.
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
    // Reads the moments left by the loads, including the uplift moment MIY.
    ladderForces(v);                            // 210-225
    // Leaves v.table at position 19; the test calls restore() before a second pass on the same
    // variables.
    common::loadRoundBarTable(v.bars, v.table); // 430-520
    designMembers(v, v.LO);                     // 540-582
    // Needs the chord areas just chosen: HV 30, ACS 1.267 and ACI 0.713 give 225*2*1.267 +
    // 225*0.713 = 730.575 cm4.
    sectionInertia(v);                          // 790
}

common::ResultsScreen resultsScreen(const Dorpelin& v)
{
    // Shown for the lattice's stiffeners too, which get no sizing of their own: AR 1.267 cm2 gives
    // 12.7 mm.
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
    },
    // The screen's own numbers, in block order after the frame (791-797).
    {{6, 800}, {7, 805}, {8, 810}, {9, 815}, {10, 820}, {11, 825}, {12, 830}, {13, 835}, {14, 840}});
}

namespace {
// The block of each line of the two bodies, after the 23 lines of the
// opening: 4091 (4121) writes the last total and the first of the four
// blank lines.
const common::LineBlocks roundBarBodyBlocks = {
    {24, 4060}, {25, 4070}, {26, 4080}, {27, 4081}, {28, 4082}, {29, 4084}, {30, 4086}, {31, 4087},
    {32, 4088}, {33, 4089}, {34, 4090}, {35, 4091}, {37, 4092}, {38, 4093}, {39, 4094}, {40, 4095},
};
// Same line keys as the round-bar body, so a line added to the report shifts the later keys in
// both tables.
const common::LineBlocks angleBodyBlocks = {
    {24, 4100}, {25, 4105}, {26, 4110}, {27, 4111}, {28, 4112}, {29, 4114}, {30, 4116}, {31, 4117},
    {32, 4118}, {33, 4119}, {34, 4120}, {35, 4121}, {37, 4122}, {38, 4123}, {39, 4124}, {40, 4125},
};
} // namespace

common::Report report(const Dorpelin& v)
{
    const bool angles = v.TC == 2;
    common::Report r{reportPath, latticeReportOpening(v, reportTitle, 4, "   SEPARACION DE ESCALERILLAS:")};
    common::appendLines(r.lines, latticeMemberLines(v));                                          // 4060-4086
    // The total is NC*(NARCOS-1): 8 with 3 frames gives 16, with 1 frame 0, with none -8.
    common::appendLines(r.lines, {
        {textItem("   FLECHA ACTUAL:"), wholeItem(actualDeflection(v)), textItem("mm")},           // 4087
        {textItem("   NUMERO DE VIGUETAS TOTALES:"), numberItem(purlinTotal(v))},                 // 4088
    });
    common::appendLines(r.lines, latticeLengthTotals(v));                                         // 4089-4091
    common::appendLines(r.lines, common::reportClosing(angles ? 45 : 44));                        // 4091-4095
    // Comes after the last append because the block tables go by line number in the finished
    // report.
    numberLatticeReport(r, v, 4, roundBarBodyBlocks, angleBodyBlocks);
    return r;
}

common::Calculator calculator(Dorpelin& v)
{
    return latticeCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                             [](const Dorpelin& v) { return report(v); });
}

} // namespace dorpelin

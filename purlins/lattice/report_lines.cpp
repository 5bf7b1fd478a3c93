/*
 * Builds the printed report of a lattice purlin as lists of text and number items, and maps line
 * positions to block numbers. The opening comes first, then the member lines, with each caller
 * adding the body's remaining lines and its block table. Apart from the report's block map and
 * hand-over, nothing is changed: the values are read from the variables as the design left them,
 * so loads, forces and member sizing must have run before. The block map is kept apart from the
 * lines, so a line added or removed in one has to be matched in the other.
 */
#include "purlins/lattice/report_lines.h"

#include "common/roundbar_table.h"

namespace purlins {

using common::formulaItem;
using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {
// No dialog while the lines are built: the member design keeps only areas
// above 0.
float diameter(const LatticePurlinVariables& v, float area) { return common::roundBarDiameterShown(area, v.PI); }
} // namespace

std::vector<ReportLine> latticeReportOpening(const LatticePurlinVariables& v, std::string_view title,
                                             int leadingBlankLines, std::string_view spacingText)
{
    common::ReportHeaderForm form;
    form.leadingBlankLines = leadingBlankLines;
    form.snowPerFrameSpacing = false;
    auto lines = common::reportHeader(title, v.projectName, v.CN, v.SEP, v.PE, v.HN, v.VV, form); // 3500-3590
    common::appendLines(lines, common::structuralDataHeading());                                  // 4000
    // These five lines stand in the order of blocks 4010 to 4050 in numberLatticeReport, one
    // position each.
    common::appendLines(lines, {
        {textItem("   LONGITUD DE VIGUETA:"), numberItem(v.SEP), textItem(" m")},                  // 4010
        {textItem("   PERALTE DE VIGUETA:"), numberItem(v.HV), textItem(" cm")},                   // 4020
        {textItem("   SEPARACION DE CORDONES SUPERIORES:"), wholeItem(v.SMV), textItem("cm")},     // 4030
        {textItem(spacingText), numberItem(v.LO), textItem(" cm.")},                               // 4040
        common::latticeAngleLine(v.ANR, v.PI),                                                      // 4050
    });
    return lines;
}

void numberLatticeReport(common::Report& report, const LatticePurlinVariables& v, int leadingBlankLines,
                         const common::LineBlocks& roundBarBody, const common::LineBlocks& angleBody)
{
    const int n = leadingBlankLines;
    const bool angles = v.TC == 2;
    // Positions count from the blank lines: with n = 2, block 4000 starts at 15, 4010 at 17 and
    // 4050 at 21. Block 4000 spans two positions, the others here advance by one.
    report.lineBlocks = common::joinBlocks(
        common::headerBlocks(n),
        {{n + 13, 4000}, {n + 15, 4010}, {n + 16, 4020}, {n + 17, 4030}, {n + 18, 4040}, {n + 19, 4050}});
    report.lineBlocks = common::joinBlocks(report.lineBlocks, angles ? angleBody : roundBarBody);
    report.handOverBlock = angles ? 4130 : 4099;
}

std::vector<ReportLine> latticeMemberLines(const LatticePurlinVariables& v)
{
    std::vector<ReportLine> lines;
    // The test must stay the same as in numberLatticeReport, or the lines would be printed under
    // the other body's blocks. Both branches give two lines, so what follows keeps its offset.
    if (v.TC == 2) // 4051: the angles' areas as they are stored
        lines = {
            {textItem("   CORDONES SUPERIORES DE:"), numberItem(v.ACS), textItem(" cm2")},        // 4100
            {textItem("   CORDON INFERIOR DE:"), numberItem(v.ACI), textItem("cm2")},             // 4105
        };
    else
        lines = {
            {textItem("   CORDONES SUPERIORES DE:"), numberItem(diameter(v, v.ACS)), textItem(" mm")}, // 4060
            {textItem("   CORDON INFERIOR DE:"), numberItem(diameter(v, v.ACI)), textItem(" mm")},     // 4070
        };
    // The lattice is of round bars whatever TC is, so AR is turned into a diameter even when the
    // chords are angles.
    common::appendLines(lines, {
        {textItem("   RETICULADO DE:"), numberItem(diameter(v, v.AR)), textItem(" mm")},          // 4080
        {textItem("   NUMERO DE VIGUETAS POR VANO:"), numberItem(v.NC)},                         // 4081
        common::yieldStressLine(v.FY),                                                           // 4082
        common::allowableCompressionLine(v.SADMC),                                               // 4084
        common::allowableTensionLine(v.sizing.SADMT),                                            // 4086
    });
    return lines;
}

// N frames enclose N - 1 spans: NC = 4 and NARCOS = 6 give 4*5 = 20 purlins, and a single frame
// gives 0.
float purlinTotal(const LatticePurlinVariables& v) { return static_cast<float>(D(v.NC) * (D(v.NARCOS) - 1)); }

std::vector<ReportLine> latticeLengthTotals(const LatticePurlinVariables& v)
{
    const D spans = D(v.NARCOS) - 1; // the spans between the frames
    // With SEP = 6, NC = 4 and NARCOS = 6 the totals are 240, 120 and 348 m.
    return {
        {textItem("   LONGITUD TOTAL DE CORDONES SUPERIORES:"), formulaItem(D(v.SEP) * 2 * v.NC * spans),
         textItem("m")},
        {textItem("   LONGITUD TOTAL DE CORDON INFERIOR:"), formulaItem(D(v.SEP) * v.NC * spans), textItem("m")},
        {textItem("   LONGITUD TOTAL DE RETICULADO:"), formulaItem(D(v.SEP) * 2.9 * v.NC * spans), textItem("m")},
    };
}

} // namespace purlins

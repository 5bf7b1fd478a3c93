/*
 * Builds the printed report from the values of the last pass, appending blocks in print order
 * without changing the variables. Chord and lattice diameters are worked out again from the areas,
 * but MAYOR is read as chordDiameters left it, so resultsScreen must have run after the pass.
 */
#include "arches/bildavor/report_lines.h"

#include "common/roundbar_table.h"

namespace bildavor {

using common::formulaItem;
using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

std::vector<ReportLine> reportLines(const Variables& v)
{
    // The arch is a circular arc of 60 degrees whose radius is the span.
    const D arch = D(v.PI) / 3 * v.L;
    auto lines = common::projectDateTimeLines(v.projectName);                         // 1-3
    common::appendLines(lines, {{textItem(reportTitle)}, {}, {}, {}, {textItem("   VALORES DE DISEÑO")}, {}});
    common::appendLines(lines, common::designValueLines(v.CN, v.SEP, v.PE, v.HN, v.VV)); // 10-13
    lines.push_back({});
    common::appendLines(lines, common::structuralDataHeading());                        // 15-16
    // Nine lines, 17 to 25. The spacing of the top chords is 0.4 of the depth: HP = 45 gives 18
    // cm.
    common::appendLines(lines, {
        {textItem("   LUZ DEL ARCO:"), numberItem(v.L), textItem(" m")},
        {textItem("   PERALTE DEL ARCO:"), numberItem(v.HP), textItem(" cm")},
        {textItem("   SEPARACION DE CORDONES SUPERIORES:"), wholeItem(D(v.HP) * 0.4), textItem("cm")},
        common::weldSpacingLine(v.LO),
        common::latticeAngleLine(v.ANR, v.PI),
        {textItem("   CORDONES SUPERIORES DE:"), numberItem(common::roundBarDiameterShown(v.ACS, v.PI)),
         textItem(" mm")},
        {textItem("   CORDON INFERIOR DE:"), numberItem(common::roundBarDiameterShown(v.ACI, v.PI)),
         textItem(" mm")},
        {textItem("   RETICULADO DE:"), numberItem(common::roundBarDiameterShown(v.AR, v.PI)), textItem(" mm")},
        {textItem("   RECOMENDADO ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")},
    });
    common::appendLines(lines, common::columnDesignLines(v.H, v.FCDIS, v.MFDIS));       // 26-29
    // Nine lines, 30 to 38. For one arch of L = 20 the arc is about 20.94 m, giving 41.89 m of top
    // chord, 39.79 m of bottom chord, 121.48 m of side lattice and 75.40 m of top and bottom
    // lattice.
    common::appendLines(lines, {
        common::yieldStressLine(v.FY),
        common::allowableCompressionLine(v.SADMC),
        common::allowableTensionLine(v.SADMT),
        {},
        common::geometricDataHeading(),
        // Two top and two bottom chords per arch, the bottom ones at 0.95 of
        // its length; two side lattices of 2.9 and top and bottom ones of 1.8.
        {textItem("   LONGITUD TOTAL DE CORDONES SUPERIORES :"), formulaItem(arch * v.NARCOS * 2), textItem("m")},
        {textItem("   LONGITUD TOTAL DE CORDONES INFERIROES :"), formulaItem(arch * 0.95 * v.NARCOS * 2),
         textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO LATERAL:"), formulaItem(arch * 2.9 * 2 * v.NARCOS), textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO SUPERIOR E INFERIOR:"), formulaItem(arch * 1.8 * 2 * v.NARCOS),
         textItem("m")},
    });
    common::appendLines(lines, common::reportClosing(50, 3));                          // 39-42
    return lines;
}

// Runs no computation of its own, so it is meaningful only after a completed pass.
common::Report report(const Variables& v) { return {reportPath, reportLines(v)}; }

} // namespace bildavor

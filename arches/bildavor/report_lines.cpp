#include "arches/bildavor/report_lines.h"

#include "common/roundbar_table.h"

namespace bildavor {

using common::formulaItem;
using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {

// The block that writes each report line, from the line given to the next
// entry's: a line that the two-chord arch writes too keeps its block there;
// the top chords' spacing is 4030 and the fourth total 4094.  The opening is
// block 3502; the hand-over follows at 4099.
const common::LineBlocks reportBlocks = {
    {1, 3503},  // "PROYECTO:"
    {2, 3504},  // "FECHA:"
    {3, 3505},  // "HORA:"
    {4, 3520},  // the title
    {5, 3550},  // three empty lines
    {8, 3560},  // "   VALORES DE DISEÑO"
    {9, 3570},  // empty
    {10, 3571}, // snow load
    {11, 3575}, // snow weight
    {12, 3580}, // snow height
    {13, 3590}, // wind speed, then an empty line
    {15, 4000}, // "   DATOS ESTRUCTURALES", then an empty line
    {17, 4010}, // span
    {18, 4020}, // depth
    {19, 4030}, // spacing of the top chords
    {20, 4040}, // spacing of the welded points
    {21, 4050}, // lattice angle
    {22, 4060}, // top chords
    {23, 4070}, // bottom chords
    {24, 4080}, // lattice
    {25, 4081}, // chords to adopt
    {26, 4082}, // "   DATOS PARA DISEÑO DE COLUMNAS:"
    {27, 4083}, // column height
    {28, 4084}, // design shear
    {29, 4085}, // design moment
    {30, 4086}, // yield stress
    {31, 4087}, // allowable compression
    {32, 4088}, // allowable tension
    {33, 4089}, // empty
    {34, 4090}, // "   DATOS GEOMETRICOS"
    {35, 4091}, // top chords' total
    {36, 4092}, // bottom chords' total
    {37, 4093}, // side lattices' total
    {38, 4094}, // top and bottom lattices' total
    {39, 4095}, // empty
    {40, 4096}, // empty
    {41, 4097}, // empty
    {42, 4098}, // the signature
};

} // namespace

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

common::Report report(const Variables& v)
{
    common::Report r{reportPath, reportLines(v)};
    r.lineBlocks = reportBlocks;
    return r;
}

} // namespace bildavor

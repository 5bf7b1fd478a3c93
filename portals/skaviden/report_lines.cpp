/*
 * Builds the finished sizing as an ordered list of text lines and hands it back without writing
 * it. The chord and lattice areas become diameters, then the shared opening, this program's own
 * lines, the material lines and the shared closing are appended in that order. A line's place in
 * the list is what ties it to its block in the table below, so the order and the count both
 * matter. The larger chord diameter is read, not worked out, so the results screen must have run
 * first on the same variables.
 */
#include "portals/skaviden/report_lines.h"

#include "common/portal_report.h"
#include "common/roundbar_table.h"

#include <cmath>

namespace skaviden {

using common::hundredthsItem;
using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {
// The block that writes each line, by the first line of its run: a dialog
// raised while a line is written names its block.
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(4), {
    {17, 4000}, {19, 4010}, {20, 4020}, {21, 4030}, {22, 4040}, {23, 4050},
    {24, 4060}, {25, 4070}, {26, 4071}, {27, 4072}, {28, 4073}, {29, 4074}, {30, 4075}, {32, 4076},
    {33, 4077}, {34, 4078}, {35, 4079}, {36, 4080}, {37, 4081}, {38, 4082}, {39, 4083}, {40, 4084},
    {42, 4090}, {43, 4091}, {44, 4092}, {46, 4093}, {47, 4094}, {48, 4095}, {49, 4096}, {53, 4097},
    {54, 4098},
});
} // namespace

common::Report report(const Variables& v)
{
    // Kept unrounded here; wholeItem rounds it on both lines that show it, so HP = 61.25 gives
    // 24.5 and shows 25.
    const double chordSpacing = D(v.HP) * 0.4;
    // Areas above 0, as on the result lines: these roots raise no dialog.
    const float top = common::roundBarDiameterShown(v.ACS, v.PI);
    const float bottom = common::roundBarDiameterShown(v.ACI, v.PI);
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);

    common::Report r{reportPath, common::portalReportOpening(reportTitle, v)};          // 3500-4010
    r.lineBlocks = reportBlocks;
    auto add = [&](const std::vector<ReportLine>& lines) { common::appendLines(r.lines, lines); };

    add({common::depthLine(v.HP),                                                       // 4020
         {textItem("   SEPARACION DE CORDONES SUPERIORES:"), wholeItem(chordSpacing), textItem("cm")},
         common::weldSpacingLine(v.LO),                                                 // 4040
         common::latticeAngleLine(v.ANR, v.PI),                                         // 4050
         {textItem("   CORDONES SUPERIORES DE:"), numberItem(top), textItem(" mm")},    // 4060
         {textItem("   CORDON INFERIOR DE:"), numberItem(bottom), textItem(" mm")},     // 4070
         {textItem("   RETICULADO DE:"), numberItem(lattice), textItem(" mm")},         // 4071
         {textItem("   PARA INVERSION DE MOMENTOS ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")},
         {textItem("   HASTA :"), hundredthsItem(v.XMAX), textItem("m  DE UNION COLUMNA DINTEL")},
         {textItem("   MISMOS CORDONES Y RETICULADO ADOPTAR H="),
          hundredthsItem(std::abs(D(v.M2)) / (D(v.CO) * 2)), textItem("m")},
         {textItem("   MEDIDOS PERPEDICULARMENTE A LA UNION COLUMNA DINTEL")},       // 4075
         {},
         common::columnDataHeading(),                                                   // 4076
         {textItem("   COLUMNA DE"), numberItem(v.HP), textItem("cm DE LADO TRANSVERSAL x"), wholeItem(chordSpacing),
          textItem("cm DE LADO LONGITUDINAL")},
         {textItem("   CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")},             // 4078
         {textItem("   RETICULADO DE:"), numberItem(lattice), textItem("mm SEPARADOS:"), numberItem(v.LO),
          textItem("cm")},
         {textItem("   VACIADO DE HORMIGON 210 A Y1="), hundredthsItem(v.Y1), textItem("m DEL NIVEL RASANTE")},
         {textItem("   INICIO DE VARIACION DE SECCION A Y1A="), hundredthsItem(v.Y1A),
          textItem("m DEL NIVEL RASANTE")},
    });
    add(common::materialLines(v));                                                      // 4082-4084
    r.lines.push_back({});
    add(common::portalReportEnd(v));                                                    // 4090-4098
    return r;
}

} // namespace skaviden

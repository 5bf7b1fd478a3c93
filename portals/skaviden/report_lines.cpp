/*
 * Builds the printed report from the finished variables, which it only reads. Bar areas are first
 * turned into diameters, then the common opening, the girder and column lines, the materials and
 * the common ending are appended in printing order. The analysis, the member design and the choice
 * of MAYOR must therefore be done beforehand.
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

common::Report report(const Variables& v)
{
    // The spacing between the paired chords is 0.4 of the depth, so 60 cm gives 24 cm. It is
    // printed for the girder and again as the columns' longitudinal side.
    const double chordSpacing = D(v.HP) * 0.4;
    // The design keeps areas, not bar sizes, so the diameters in mm are derived here. The lattice
    // one is used twice, for the girder and for the columns.
    const float top = common::roundBarDiameterShown(v.ACS, v.PI);
    const float bottom = common::roundBarDiameterShown(v.ACI, v.PI);
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);

    common::Report r{reportPath, common::portalReportOpening(reportTitle, v)};          // 3500-4010
    auto add = [&](const std::vector<ReportLine>& lines) { common::appendLines(r.lines, lines); };

    // The depth for the reversal zone divides the knee moment by twice CO, because CO is the force
    // in one of two top chords. With M2 = -9000 kgf m and CO = 5000 kgf it is 9000 / 10000 = 0.9
    // m. MAYOR is printed directly as a diameter in mm, not used as a catalogue row.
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
    // An empty entry prints as a blank line, here parting the materials from the ending.
    r.lines.push_back({});
    add(common::portalReportEnd(v));                                                    // 4090-4098
    return r;
}

} // namespace skaviden

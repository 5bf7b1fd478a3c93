// The report of MIRAXOLD (blocks 3500-4098), 52 lines.
#include "miraxold.h"

#include "common/portal_report.h"

#include <cmath>

namespace miraxold {

using common::hundredthsItem;
using common::textItem;

// Call this after computationPass and resultsScreen: the variables are const here, and MAYOR,
// which picks the chord printed for the reversal zone and the columns, is set by the results
// screen.
std::vector<common::ReportLine> reportLines(const Miraxold& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto row = [](float r) { return static_cast<int>(r); };
    // Moment over chord force gives a depth: the one at which the knee moment loads the chords
    // with no more than CO. The worked frame gives 1.34 m. CO must not be zero.
    const double kneeDepth = std::abs(double(v.M2)) / v.CO;

    auto lines = common::portalReportOpening(" DIMENSIONAMIENTO DE PORTICO DE SECCION RECTA PERFILES U", v);
    lines.push_back(common::depthLine(v.HP));
    common::appendLines(lines, common::profileGirderLines(v, v.catalogue));
    common::appendLines(lines, {
        {textItem("   INVERSION DE MOMENTOS ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])},
        {textItem("   HASTA :"), hundredthsItem(v.XMAX), textItem("m  DE UNION COLUMNA DINTEL")},
        {textItem("   MISMOS CORDONES Y RETICULADO ADOPTAR H="), hundredthsItem(kneeDepth), textItem("m")},
        {textItem("   MEDIDOS PERPEDICULARMENTE A LA UNION COLUMNA DINTEL")},
        {},
        common::columnDataHeading(),
        {textItem("   COLUMNA DE"), common::numberItem(v.HP), textItem("cm DE LADO TRANSVERSAL ")},
        common::columnChordLine(E[row(v.MAYOR)]),
        common::columnLatticeLine(D[row(v.Z2)]),
        {textItem("   VACIADO DE HORMIGON 210 A Y1="), hundredthsItem(v.Y1), textItem("m DEL NIVEL RASANTE")},
        {textItem("   INICIO DE VARIACION DE SECCION A Y1A="), hundredthsItem(v.Y1A),
         textItem("m DEL NIVEL RASANTE")},
    });
    common::appendLines(lines, common::materialLines(v));
    common::appendLines(lines, common::portalReportEnd(v));
    return lines;
}

} // namespace miraxold

// The report of MIRAXOLD (blocks 3500-4098), 52 lines.
#include "miraxold.h"

#include <cmath>

namespace miraxold {

using common::hundredthsItem;
using common::textItem;

std::vector<common::ReportLine> reportLines(const Miraxold& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto row = [](float r) { return static_cast<int>(r); };
    const double kneeDepth = std::abs(double(v.M2)) / v.CO;

    auto lines = common::reportHeader(" DIMENSIONAMIENTO DE PORTICO DE SECCION RECTA PERFILES U", v.projectName,
                                      v.CN, v.SEP, v.PE, v.HN, v.VV);
    common::appendLines(lines, common::structuralDataHeading());
    common::appendLines(lines, {
        common::spanLine(v.L),
        common::depthLine(v.HP),
        common::weldSpacingLine(v.LO),
        common::latticeAngleLine(v.ANR, v.PI),
        common::topChordLine(E[row(v.Z1)]),
        common::bottomChordLine(E[row(v.Z3)]),
        common::latticeLine(D[row(v.Z2)]),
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
        common::yieldStressLine(v.FY),
        common::allowableCompressionLine(v.SADMC),
        common::allowableTensionLine(v.SADMT),
        common::baseMomentLine(v.M1),
        common::baseShearLine(v.H1),
        common::verticalReactionLine(v.V1),
        {},
        common::geometricDataHeading(),
    });
    common::appendLines(lines, common::lengthTotalLines(v.F, v.H, v.NARCOS));
    common::appendLines(lines, common::reportClosing());
    return lines;
}

} // namespace miraxold

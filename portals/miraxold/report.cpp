// The report of MIRAXOLD (blocks 3500-4098), 52 lines.
#include "miraxold.h"

#include "common/portal_report.h"

#include <cmath>

namespace miraxold {

namespace {
// The block that writes each line, by the first line of its run: a dialog
// raised while a line is written names its block.
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(4), {
    {17, 4000}, {19, 4010}, {20, 4020}, {21, 4040}, {22, 4050}, {23, 4060},
    {24, 4070}, {25, 4075}, {26, 4076}, {27, 4077}, {28, 4078}, {29, 4079}, {31, 4080}, {32, 4081},
    {33, 4082}, {34, 4083}, {35, 4084}, {36, 4085}, {37, 4086}, {38, 4087}, {39, 4088}, {40, 4090},
    {41, 4091}, {42, 4092}, {44, 4093}, {45, 4094}, {46, 4095}, {47, 4096}, {51, 4097}, {52, 4098},
});
} // namespace

using common::hundredthsItem;
using common::textItem;

// Needs a finished computationPass and then resultsScreen on the same variables. v is const here,
// so MAYOR is only read: without resultsScreen the chord lines name the row left from before, row
// 0 at start.
std::vector<common::ReportLine> reportLines(const Miraxold& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto row = [](float r) { return static_cast<int>(r); };
    // Moment over chord force gives a depth in metres; the sign of M2 is dropped because a depth
    // has none. resultsScreen works out the same quotient, so a change belongs in both.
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

common::Report report(const Miraxold& v) { return {reportPath, reportLines(v), 3502, reportBlocks}; }

} // namespace miraxold

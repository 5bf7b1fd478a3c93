// FENDIKRA's own parts on the shared calculator frame: its screen, its
// computation chain, its result lines and its report lines.
#include "fendikra.h"

#include "common/loads.h"
#include "common/member_design.h"
#include "common/portal_calculator.h"
#include "common/portal_entry.h"
#include "common/portal_report.h"

#include <cmath>

namespace fendikra {

using common::hundredthsItem;
using common::numberItem;
using common::row;
using common::textItem;

namespace {
// The knee haunch: the depth that carries |M2| with the chord force CO (m),
// worked out once in double.
double kneeDepth(const Fendikra& v) { return std::abs(double(v.M2)) / v.CO; }
// How far below the column-to-rafter joint that depth is measured.
double kneeDrop(const Fendikra& v) {
    // AL is in degrees, hence the PI / 180. The sine of 90 degrees less AL is the cosine of AL: a
    // depth of 0.60 m at 20 degrees gives 0.56 m, and a flat roof gives the full depth.
    return kneeDepth(v) * std::sin(double(v.PI) / 2 - double(v.AL) * v.PI / 180);
}
// The same rule as the knee, with the ridge moment M3. The sign of the moment is dropped, so -1200
// over a CO of 4000 gives 0.30. CO must not be zero here.
double ridgeDepth(const Fendikra& v) { return std::abs(double(v.M3)) / v.CO; }
double columnBase(const Fendikra& v) { return kneeDepth(v) / 1.5; }

// The block that prints each result row and writes each report line (by the
// first line of its run): a dialog raised there names it.
const common::RowBlocks rowBlocks = {
    {4, 800},  {5, 820},  {6, 830},  {7, 840},  {8, 841},  {9, 842},
    {10, 845}, {11, 846}, {12, 847}, {13, 848}, {14, 849}, {15, 850},
};
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(4), {
    {17, 4000}, {19, 4010}, {20, 4020}, {21, 4040}, {22, 4050}, {23, 4060},
    {24, 4070}, {25, 4071}, {26, 4072}, {27, 4073}, {28, 4074}, {30, 4075}, {31, 4076}, {32, 4077},
    {33, 4078}, {34, 4079}, {35, 4080}, {36, 4081}, {38, 4090}, {39, 4091}, {40, 4092}, {42, 4093},
    {43, 4094}, {44, 4095}, {45, 4096}, {49, 4097}, {50, 4098},
});
} // namespace

common::DataEntryScreen dataEntryScreen(Fendikra& v) { return common::portalEntryScreen(v, title); }

// Each step reads what the earlier ones left in v, so the order is fixed.
void computationPass(Fendikra& v) {
    haunchCoefficients(v); // 107
    common::LoadSteps steps;
    // The geometry step carries the haunch sums with it, so they are ready before the frame
    // analysis. haunchSums needs this calculator's own Variables, which the base type of p does
    // not offer, so v is captured.
    steps.geometry = [&v](common::PortalVariables& p) {
        common::roofGeometry(p); // 110
        haunchSums(v);           // 115
    };
    common::snowAndWindLoads(v, steps);                      // 110-250
    haunchedFrameAnalysis(v);                                // 270-410
    // The catalogue must be filled before the members are designed from it.
    common::loadProfileCatalogue(v.catalogue, v.table);      // 427-486
    common::designMembers(v, v.catalogue, {}, areaFactor);   // 540-583
}

common::ResultsScreen resultsScreen(Fendikra& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    // MAYOR is stored in v, not kept local, because reportLines reads it from a const v. This
    // screen must therefore be built after each pass and before the report, or the report would
    // name the chord of an earlier pass.
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 841
    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.rowBlocks = rowBlocks;
    screen.lines = {
        {4, {textItem("PERALTE DEL PORTICO:"), numberItem(v.HP), textItem("cm A:"),
             hundredthsItem(std::abs(double(v.X2))), textItem("m HORIZONTALES UNION VIGA-COL")}},
        {5, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {6, {textItem("CORDON SUPERIOR PERFIL U "), textItem(E[row(v.Z1)])}},
        {7, {textItem("CORDON INFERIOR PERFIL U "), textItem(E[row(v.Z3)])}},
        {8, {textItem("RETICULADO PERFIL C      "), textItem(D[row(v.Z2)])}},
        {9, {textItem("ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])}},
        {10, {textItem("ADOPTAR"), hundredthsItem(kneeDepth(v)), textItem("m HORIZONTAL A"),
              hundredthsItem(kneeDrop(v)), textItem(" m DEBAJO DE UNION COL-VIGA")}},
        {11, {textItem("PERALTE EN CUMBRERA:"), hundredthsItem(ridgeDepth(v)), textItem("m")}},
        {12, {textItem("DATOS DE LAS COLUMNAS:")}},
        {13, {textItem("COLUMNA DE"), hundredthsItem(columnBase(v)), textItem("m DE BASE")}},
        {14, {textItem("CORDONES PERFIL U "), textItem(E[row(v.MAYOR)])}},
        {15, {textItem("RETICULADO PERFIL C "), textItem(D[row(v.Z2)])}},
    };
    return screen;
}

// Nothing is designed again here: the lines come from the values left in v, and the depths from
// the same helpers as the screen, so both show the same figures.
std::vector<common::ReportLine> reportLines(const Fendikra& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto lines = common::portalReportOpening(reportTitle, v);
    lines.push_back({textItem("   PERALTE DEL PORTICO:"), numberItem(v.HP), textItem("cm A:"),
                     hundredthsItem(std::abs(double(v.X2))), textItem("m HORIZONTALES UNION VIGA-COL")});
    common::appendLines(lines, common::profileGirderLines(v, v.catalogue));
    // The bare {} is a blank line and counts in the numbering that reportBlocks uses.
    common::appendLines(lines, {
        {textItem("   ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])},
        {textItem("   ADOPTAR"), hundredthsItem(kneeDepth(v)), textItem("m HORIZONTAL A"),
         hundredthsItem(kneeDrop(v)), textItem(" m DEBAJO DE UNION COL-VIGA")},
        {textItem("   PERALTE EN CUMBRERA:"), hundredthsItem(ridgeDepth(v)), textItem("m")},
        {},
        common::columnDataHeading(),
        {textItem("   COLUMNA DE"), hundredthsItem(columnBase(v)), textItem("m DE BASE")},
        common::columnChordLine(E[row(v.MAYOR)]),
        common::columnLatticeLine(D[row(v.Z2)]),
    });
    common::appendLines(lines, common::materialLines(v));
    lines.push_back({});
    common::appendLines(lines, common::portalReportEnd(v));
    return lines;
}

common::Report report(const Fendikra& v) { return {reportPath, reportLines(v), 3503, reportBlocks}; }

common::Calculator calculator(Fendikra& v) {
    // The entry screen is built once, here, while the pass, the results and the report are handed
    // over as functions to run later on v, which must outlive the calculator.
    auto c = common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                      [](const Fendikra& v) { return report(v); });
    c.reportEndBlock = 4199;
    return c;
}

} // namespace fendikra

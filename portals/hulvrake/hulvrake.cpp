// HULVRAKE's own parts on the shared calculator frame: its screen and
// gates, its computation chain, its result lines and its report lines.
#include "hulvrake.h"

#include "common/loads.h"
#include "common/member_design.h"
#include "common/portal_calculator.h"
#include "common/portal_entry.h"
#include "common/portal_report.h"

#include <vector>

namespace hulvrake {

using common::hundredthsCutItem;
using common::nameTest;
using common::numberItem;
using common::row;
using common::textItem;

namespace {
constexpr int hpRow = 13; // the depth's row on the other portal frames' screen

// The block that prints each result row and writes each report line (by the
// first line of its run): a dialog raised there names it.
const common::RowBlocks rowBlocks = {
    {4, 800},  {5, 820},  {6, 830},  {7, 840},  {8, 841},  {9, 842},  {10, 845},
    {11, 846}, {12, 847}, {13, 848}, {14, 849}, {15, 850}, {16, 852},
};
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(4), {
    {17, 4000}, {19, 4010}, {20, 4020}, {21, 4040}, {22, 4050}, {23, 4060},
    {24, 4070}, {25, 4071}, {26, 4072}, {27, 4073}, {28, 4074}, {29, 4075}, {31, 4076}, {32, 4077},
    {33, 4078}, {34, 4079}, {35, 4080}, {36, 4081}, {37, 4090}, {38, 4091}, {39, 4092}, {41, 4093},
    {42, 4094}, {43, 4095}, {44, 4096}, {48, 4097}, {49, 4098},
});
} // namespace

common::DataEntryScreen dataEntryScreen(Hulvrake& v) {
    // The portal frames' screen with its differences: own title and labels
    // of L and AL, no HP row (the depth follows from the span) and the rows
    // below it one higher.
    common::DataEntryScreen screen = common::portalEntryScreen(v, title);
    std::erase_if(screen.rows, [](const common::EntryRow& r) { return r.name == "HP"; });
    for (common::EntryRow& r : screen.rows) {
        if (r.name == "L") r.text = "   LUZ DEL PORTICO (MAXIMO 60 m.)      ............(m)        L =        ";
        if (r.name == "AL") r.text = "   1ra PENDIENTE DE (SOLO 30º) SE ASUME 14º 2da....(grados)  AL =        ";
        if (r.row > hpRow) --r.row;
    }
    // While L is above 60 only "S" and "L" are taken; then, while AL is not
    // 30, only "S", "L" and "AL".
    screen.chain = {
        nameTest("L"),
        common::gate([&v] { return v.L > largestSpan; }),
        nameTest("AL"),
        common::gate([&v] { return v.AL > onlySlope || v.AL < onlySlope; }),
        nameTest("H"),  nameTest("PV"), nameTest("PMC"), nameTest("SEP"), nameTest("NV"),
        nameTest("LO"), nameTest("FY"), nameTest("PP"),  nameTest("PE"),  nameTest("HN"),
        nameTest("VV"),
    };
    // The depth is no input; PE, HN and VV may be 0.
    screen.zeroChecks = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.FY, &v.PP};
    screen.promptRow = 21;
    screen.restoreTableOnEntry = true;
    return screen;
}

void computationPass(Hulvrake& v) {
    common::LoadSteps steps;
    steps.geometry = [&v](common::PortalVariables&) { twoSlopeGeometry(v); }; // 110
    steps.windwardCoefficient = windwardCoefficient;                          // 130
    steps.afterSpanLoad = latticeGeometry;                                    // 250
    common::snowAndWindLoads(v, steps);                                 // 110-250
    twoSlopeFrameAnalysis(v);                                           // 270-371
    common::loadProfileCatalogue(v.catalogue, v.table);                 // 427-486
    common::designMembers(v, v.catalogue, sizingRules, areaFactor);     // 540-583
}

common::ResultsScreen resultsScreen(Hulvrake& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 841
    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.rowBlocks = rowBlocks;
    screen.lines = {
        {4, {textItem("PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO:"), hundredthsCutItem(v.HP), textItem("m")}},
        {5, {textItem("SEPARACION DE PUNTOS SOLDADOS(RETICULADO):"), numberItem(v.LO), textItem("cm")}},
        {6, {textItem("CORDON SUPERIOR PERFIL U "), textItem(E[row(v.Z1)])}},
        {7, {textItem("CORDON INFERIOR PERFIL U "), textItem(E[row(v.Z3)])}},
        {8, {textItem("RETICULADO PERFIL C      "), textItem(D[row(v.Z2)])}},
        {9, {textItem("ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])}},
        {10, {textItem("CORDON INFERIOR ARCO DE DIRECTRIZ CIRCULAR RADIO:"), numberItem(v.L), textItem(" m")}},
        {11, {textItem("ANGULO 1ra CAIDA: 30º, 2DA CAIDA: 14º")}},
        {12, {textItem("DATOS DE LAS COLUMNAS:")}},
        {13, {textItem("ANCHO DE COLUMNA EN LA UNION DINTEL:"), hundredthsCutItem(v.ANCOL), textItem(" m")}},
        {14, {textItem("BASE DE COLUMNA:"), numberItem(v.BACOL), textItem(" m")}},
        {15, {textItem("CORDONES PERFIL U "), textItem(E[row(v.MAYOR)])}},
        {16, {textItem("RETICULADO PERFIL C "), textItem(D[row(v.Z2)])}},
    };
    return screen;
}

std::vector<common::ReportLine> reportLines(const Hulvrake& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto lines = common::portalReportOpening(reportTitle, v);
    lines.push_back({textItem("   PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO:"), hundredthsCutItem(v.HP), textItem("m")});
    common::appendLines(lines, common::profileGirderLines(v, v.catalogue));
    common::appendLines(lines, {
        {textItem("   ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])},
        {textItem("   ADOPTAR"), numberItem(v.ANCOL), textItem("m HORIZONTAL A UNION COLUMNA-VIGA")},
        {},
        common::columnDataHeading(),
        {},
        {textItem("   COLUMNA DE"), numberItem(v.BACOL), textItem("m DE BASE")},
        common::columnChordLine(E[row(v.MAYOR)]),
        common::columnLatticeLine(D[row(v.Z2)]),
    });
    common::appendLines(lines, common::materialLines(v));
    common::appendLines(lines, common::portalReportEnd(v));
    return lines;
}

common::Report report(const Hulvrake& v) { return {reportPath, reportLines(v), 3503, reportBlocks}; }

common::Calculator calculator(Hulvrake& v) {
    return common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                    [](const Hulvrake& v) { return report(v); });
}

} // namespace hulvrake

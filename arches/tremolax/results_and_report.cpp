// TREMOLAX's result lines (blocks 1148-1155) and report lines (3503-4098).
#include "tremolax.h"

#include "common/member_design.h"

namespace tremolax {

using common::formulaItem;
using common::numberItem;
using common::textItem;

using common::row;

// Must run after designMembers and before reportLines in the same pass: it sets MAYOR, which
// reportLines only reads through its const v.
common::ResultsScreen resultsScreen(Tremolax& v) {
    // Z1 and Z3 are both picked by area over the U profiles, so they index E; Z2 is picked over
    // the C profiles and indexes D.
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    // MAYOR is a catalogue row like Z1 and Z3, not a dimension, so it can index E directly.
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 1153
    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.lines = {
        {4, {textItem("PERALTE DEL ARCO: "), numberItem(v.HP), textItem("cm")}},
        {5, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {6, {textItem("CORDON SUPERIOR PERFIL U "), textItem(E[row(v.Z1)])}},
        {7, {textItem("CORDON INFERIOR PERFIL U "), textItem(E[row(v.Z3)])}},
        {8, {textItem("RETICULADO PERFIL C      "), textItem(D[row(v.Z2)])}},
        {9, {textItem("ADOPTAR CORDONES DE:"), textItem(E[row(v.MAYOR)])}},
        {11, {textItem("EL ARCO ESTA APOYADO EN COLUMNAS DE HoAo O METALICAS A CALCULAR")}},
    };
    return screen;
}

std::vector<common::ReportLine> reportLines(const Tremolax& v) {
    using DP = double;
    // D is taken by the C profile names here, which is why the double alias is DP in this
    // function.
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    // The arch is a circular arc of 60 degrees whose radius is the span.
    const DP arch = DP(v.PI) / 3 * v.L;
    auto lines = common::projectDateTimeLines(v.projectName);
    common::appendLines(lines, {{}, {}, {}, {textItem(reportTitle)}, {}, {textItem("   VALORES DE DISEÑO")}, {}});
    common::appendLines(lines, common::designValueLines(v.CN, v.SEP, v.PE, v.HN, v.VV));
    lines.push_back({});
    common::appendLines(lines, common::structuralDataHeading());
    common::appendLines(lines, {
        common::spanLine(v.L),
        common::depthLine(v.HP),
        common::weldSpacingLine(v.LO),
        common::latticeAngleLine(v.ANR, v.PI),
        {textItem("   CORDON SUPERIOR PERFIL U:"), textItem(E[row(v.Z1)])},
        common::bottomChordLine(E[row(v.Z3)]),
        common::latticeLine(D[row(v.Z2)]),
        {textItem("   RECOMENDADO ADOPTAR CORDONES DE:"), textItem(E[row(v.MAYOR)])},
    });
    // MFDIS goes in with its sign, the one that chose the compressed chord; the member design
    // drops it only inside its force formulas.
    common::appendLines(lines, common::columnDesignLines(v.H, v.FCDIS, v.MFDIS));
    // SADMC is the compressed chord's stress, saved before the lattice sizing reuses SADM. The
    // lengths scale one arc by NARCOS: with PI = 3.1416, L = 20 and 3 arches the arc is 20.944 m,
    // giving 62.832 m of upper chord, 59.6904 m of lower chord and 182.2128 m of lattice; NARCOS =
    // 0 gives zero for all three.
    common::appendLines(lines, {
        common::yieldStressLine(v.FY),
        common::allowableCompressionLine(v.SADMC),
        common::allowableTensionLine(v.SADMT),
        {},
        common::geometricDataHeading(),
        {textItem("   LONGITUD TOTAL DE CORDONES SUPERIORES :"), formulaItem(arch * v.NARCOS), textItem("m")},
        {textItem("   LONGITUD TOTAL DE CORDONES INFERIROES :"), formulaItem(arch * 0.95 * v.NARCOS), textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO :"), formulaItem(arch * 2.9 * v.NARCOS), textItem("m")},
    });
    common::appendLines(lines, common::reportClosing());
    return lines;
}

} // namespace tremolax

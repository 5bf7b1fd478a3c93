// TREMOLAX's result lines (blocks 1148-1155) and report lines (3503-4098),
// each with the block that prints or writes it.
#include "tremolax.h"

#include "common/member_design.h"

namespace tremolax {

using common::formulaItem;
using common::numberItem;
using common::textItem;

using common::row;

namespace {

// The block that prints each row (the frame is blocks 1141-1147).
const common::RowBlocks rowBlocks = {
    {4, 1148},  // depth
    {5, 1150},  // spacing of the welded points
    {6, 1151},  // upper chord
    {7, 1152},  // lower chord
    {8, 1153},  // lattice, then MAYOR
    {9, 1154},  // chords to adopt
    {11, 1155}, // the arch rests on columns
};

// The block that writes each report line, from the line given to the next
// entry's.  The opening is block 3502; the hand-over follows at 4099.
const common::LineBlocks reportBlocks = {
    {1, 3503},  // "PROYECTO:"
    {2, 3504},  // "FECHA:"
    {3, 3505},  // "HORA:"
    {4, 3510},  // three empty lines
    {7, 3520},  // the title
    {8, 3550},  // empty
    {9, 3560},  // "   VALORES DE DISEÑO"
    {10, 3570}, // empty
    {11, 3571}, // snow load
    {12, 3575}, // snow weight
    {13, 3580}, // snow height
    {14, 3590}, // wind speed, then an empty line
    {16, 4000}, // "   DATOS ESTRUCTURALES", then an empty line
    {18, 4010}, // span
    {19, 4020}, // depth
    {20, 4040}, // spacing of the welded points
    {21, 4050}, // lattice angle
    {22, 4060}, // upper chord
    {23, 4070}, // lower chord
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
    {35, 4091}, // upper chords' total
    {36, 4092}, // lower chords' total
    {37, 4093}, // lattice total
    {38, 4094}, // empty
    {39, 4095}, // empty
    {40, 4096}, // empty
    {41, 4097}, // empty
    {42, 4098}, // the signature
};

} // namespace

common::ResultsScreen resultsScreen(Tremolax& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 1153
    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.rowBlocks = rowBlocks;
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

common::Report report(const Tremolax& v) {
    common::Report r{reportPath, reportLines(v)};
    r.lineBlocks = reportBlocks;
    return r;
}

} // namespace tremolax

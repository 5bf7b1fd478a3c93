// WENDIXAR's own parts on the shared calculator frame: its screen, its
// computation chain and its member design, its result lines, its report.
#include "wendixar.h"

#include "columns/analysis/column_analysis.h"
#include "columns/analysis/column_entry.h"
#include "common/member_design.h"
#include "common/portal_calculator.h"

namespace wendixar {

using common::numberItem;
using common::textItem;

using common::row;

namespace {

// The block that prints each row.
const common::RowBlocks rowBlocks = {
    {4, 800}, // transverse dimension
    {5, 820}, // spacing of the welded points
    {6, 830}, // exterior chord
    {7, 840}, // interior chord
    {8, 841}, // lattice, then MAYOR
    {9, 842}, // chords to adopt
};

// The block that writes each report line, from the line given to the next
// entry's.  The opening is block 3502; the hand-over follows at 4099.
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(3), {
    {16, 4000}, // "   DATOS ESTRUCTURALES", then an empty line
    {18, 4010}, // span
    {19, 4020}, // transverse dimension
    {20, 4040}, // spacing of the welded points
    {21, 4050}, // lattice angle
    {22, 4060}, // exterior chord
    {23, 4070}, // interior chord
    {24, 4080}, // lattice
    {25, 4081}, // chords to adopt
    {26, 4082}, // yield stress
    {27, 4083}, // allowable compression
    {28, 4084}, // allowable tension, then an empty line
    {30, 4090}, // "   DATOS GEOMETRICOS"
    {31, 4091}, // exterior chords' total
    {32, 4092}, // interior chords' total
    {33, 4093}, // lattice total
    {34, 4094}, // empty
    {35, 4095}, // empty
    {36, 4096}, // empty
    {37, 4097}, // empty
    {38, 4098}, // the signature
});

} // namespace

common::DataEntryScreen dataEntryScreen(Wendixar& v) {
    return columns::columnEntryScreen(v, title, columns::purlinWeightLabel);
}

// Expects the forces and the catalogue to be in v already. The shared routine does the sizing;
// this calculator contributes its row limits and its area factor. When a stop is raised, the
// members not yet sized keep their rows from an earlier pass.
void designMembers(Wendixar& v) {
    common::designMembers(v, v.catalogue, sizingRules, areaFactor); // 540-583
}

// The order is binding: the analysis supplies the forces and the catalogue the rows that the
// design searches. The table must stand at its first item on entry, since nothing here rewinds it;
// runComputationPass does so after a stop, and runCalculator when the user redimensions.
void computationPass(Wendixar& v) {
    columns::columnAnalysis(v);                         // 110-410
    common::loadProfileCatalogue(v.catalogue, v.table); // 426-486
    designMembers(v);                                   // 540-583
}

common::ResultsScreen resultsScreen(Wendixar& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.rowBlocks = rowBlocks;
    screen.lines = {
        {4, {textItem("LONGITUD TRANSVERSAL DE LA COLUMNA: "), numberItem(v.HP), textItem("cm")}},
        {5, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {6, {textItem("CORDON EXTERIOR PERFIL U "), textItem(E[row(v.Z1)])}},
        {7, {textItem("CORDON INTERIOR PERFIL U "), textItem(E[row(v.Z3)])}},
        {8, {textItem("RETICULADO PERFIL C      "), textItem(D[row(v.Z2)])}},
    };
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 841, after the lattice line
    screen.lines.push_back({9, {textItem("SE ACONSEJA ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])}});
    return screen;
}

// Reads MAYOR as resultsScreen left it; before that call it would still be 0 or belong to an
// earlier design.
std::vector<common::ReportLine> reportLines(const Wendixar& v) {
    using D = double;
    // Only E gets a short name here, because D stands for double in this function and the lattice
    // profile is read through v.catalogue.D.
    const auto& E = v.catalogue.E;
    // Three blank lines before the title; the snow load on one column as
    // computed.
    common::ReportHeaderForm header;
    header.leadingBlankLines = 3;
    header.snowLine = {textItem("   CARGA DE NIEVE MAXIMA EN COLUMNA:"), numberItem(v.CN), textItem("Kgf")};
    auto lines = common::reportHeader(reportTitle, v.projectName, v.CN, v.SEP, v.PE, v.HN, v.VV, header);
    common::appendLines(lines, common::structuralDataHeading());
    // D(v.H) widens the height first, so each total is multiplied in double. The empty entry gives
    // the blank line before the geometric data.
    common::appendLines(lines, {
        {textItem("   LUZ DEL PROTICO O CERCHA:"), numberItem(v.L), textItem(" m")},
        {textItem("   LONGITUD TRANSVERSAL DE LA COLUMNA:"), numberItem(v.HP), textItem(" cm")},
        common::weldSpacingLine(v.LO),
        common::latticeAngleLine(v.ANR, v.PI),
        {textItem("   CORDON EXTERIOR PERFIL U "), textItem(E[row(v.Z1)])},
        {textItem("   CORDON INTERIOR PERFIL U "), textItem(E[row(v.Z3)])},
        common::latticeLine(v.catalogue.D[row(v.Z2)]),
        {textItem("   SE RECOMIENDA ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])},
        common::yieldStressLine(v.FY),
        common::allowableCompressionLine(v.SADMC),
        common::allowableTensionLine(v.SADMT),
        {},
        common::geometricDataHeading(),
        {textItem("   LONGITUD TOTAL DE CORDONES EXTERIORES :"), common::formulaItem(2 * D(v.H) * v.NARCOS),
         textItem("m")},
        {textItem("   LONGITUD TOTAL DE CORDONES INTERIORES :"), common::formulaItem(2 * D(v.H) * v.NARCOS),
         textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO :"), common::formulaItem(D(v.H) * 2.9 * v.NARCOS), textItem("m")},
    });
    common::appendLines(lines, common::reportClosing());
    return lines;
}

common::Report report(const Wendixar& v) {
    common::Report r{reportPath, reportLines(v)};
    r.lineBlocks = reportBlocks;
    return r;
}

common::Calculator calculator(Wendixar& v) {
    common::Calculator c = common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                                    [](const Wendixar& v) { return report(v); });
    c.structuresQuestion = structuresQuestion;
    return c;
}

} // namespace wendixar

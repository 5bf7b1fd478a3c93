#include "columns/pravusel/report_lines.h"

#include "common/roundbar_table.h"

namespace pravusel {

using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {

// The block that writes each report line, from the line given to the next
// entry's: the header's blocks, the structural lines as the round-bar
// portal numbers them, the stresses as the other column calculator.  The
// opening is block 3502; the hand-over follows at 4099.
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(3), {
    {16, 4000}, // "   DATOS ESTRUCTURALES", then an empty line
    {18, 4010}, // span
    {19, 4020}, // transverse dimension
    {20, 4030}, // longitudinal dimension
    {21, 4040}, // spacing of the welded points
    {22, 4050}, // lattice angle, then an empty line
    {24, 4060}, // exterior chords
    {25, 4070}, // interior chords
    {26, 4071}, // lattice
    {27, 4072}, // chords to adopt
    {28, 4082}, // yield stress
    {29, 4083}, // allowable compression
    {30, 4084}, // allowable tension
    {31, 4085}, // amplified moment
    {32, 4086}, // largest shear, then an empty line
    {34, 4090}, // "   DATOS GEOMETRICOS"
    {35, 4091}, // exterior chords' total
    {36, 4092}, // interior chords' total
    {37, 4093}, // longitudinal lattice total
    {38, 4094}, // transverse lattice total
    {39, 4095}, // empty
    {40, 4096}, // empty
    {41, 4097}, // empty
    {42, 4098}, // the signature
});

// The shared header with three blank lines before the title (not four) and
// the snow load of one column as it stands, in kgf, for the snow per m2.
std::vector<ReportLine> header(const Variables& v)
{
    common::ReportHeaderForm form;
    form.leadingBlankLines = 3;
    form.snowLine = ReportLine{textItem("   CARGA DE NIEVE EN COLUMNA:"), numberItem(v.CN), textItem(" Kgf")};
    return common::reportHeader(reportTitle, v.projectName, v.CN, v.SEP, v.PE, v.HN, v.VV, form);
}

} // namespace

common::Report report(const Variables& v)
{
    const D total = D(v.H) * v.NARCOS * 8; // exterior chords; the interior ones the same
    common::Report r{reportPath, header(v)};
    r.lineBlocks = reportBlocks;
    auto add = [&](const std::vector<ReportLine>& lines) { common::appendLines(r.lines, lines); };

    add(common::structuralDataHeading());
    add({
        common::spanLine(v.L),
        {textItem("   LONGITUD TRANSVERSAL DE LA COLUMNA:"), numberItem(v.HP), textItem(" cm")},
        {textItem("   MEDIDA LONGITUDINAL DE LA COLUMNA:"), wholeItem(D(v.HP) * 0.4), textItem("cm")},
        common::weldSpacingLine(v.LO),
        common::latticeAngleLine(v.ANR, v.PI),
        {},
        {textItem("   CORDONES EXTERIORES DE:"), numberItem(common::roundBarDiameterShown(v.ACS, v.PI)),
         textItem(" mm")},
        {textItem("   CORDONES INTERIORES DE:"), numberItem(common::roundBarDiameterShown(v.ACI, v.PI)),
         textItem(" mm")},
        {textItem("   RETICULADO DE:"), numberItem(common::roundBarDiameterShown(v.AR, v.PI)), textItem(" mm")},
        {textItem("   SE RECOMIENDA ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")},
        common::yieldStressLine(v.FY),
        common::allowableCompressionLine(v.SADMC),
        common::allowableTensionLine(v.SADMT),
        {textItem("   MOMENTO AMPLIFICADO:"), numberItem(v.MAMP), textItem("Kgf-m")},
        {textItem("   FUERZA CORTANTE MAXIMA:"), numberItem(v.VMAX), textItem("Kgf")},
        {},
        common::geometricDataHeading(),
        {textItem("   LONGITUD TOTAL DE CORDONES EXTERIORES :"), common::formulaItem(total), textItem("m")},
        {textItem("   LONGITUD TOTAL DE CORDONES INTERIORES :"), common::formulaItem(total), textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO LOMGITUDINAL:"), common::formulaItem(D(v.H) * 2.9 * 4 * v.NARCOS),
         textItem("m")},
        {textItem("   LONGITUD TOTAL RETICULADO TRANSVERSAL:"), common::formulaItem(D(v.H) * 1.8 * 4 * v.NARCOS),
         textItem("m")},
    });
    // Three blank lines, then the signature.
    std::vector<ReportLine> closing = common::reportClosing();
    closing.erase(closing.begin());
    add(closing);
    return r;
}

} // namespace pravusel

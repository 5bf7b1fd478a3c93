/*
 * Builds the printed report as a list of lines: header, structural data, geometric data, closing.
 * It only reads the variables, so the forces, areas and PI must already have been set by a
 * computation pass. Member areas are turned back into bar diameters for display, while total
 * lengths are worked out here from the column height and NARCOS.
 */
#include "columns/pravusel/report_lines.h"

#include "common/roundbar_table.h"

namespace pravusel {

using common::numberItem;
using common::ReportLine;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {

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
    // H = 6 and NARCOS = 2 give 6 * 2 * 8 = 96 m, printed once for each kind of chord.
    const D total = D(v.H) * v.NARCOS * 8; // exterior chords; the interior ones the same
    common::Report r{reportPath, header(v)};
    auto add = [&](const std::vector<ReportLine>& lines) { common::appendLines(r.lines, lines); };

    add(common::structuralDataHeading());
    // The longitudinal dimension is derived, not entered: HP = 40 prints 16 cm. With H = 6 and
    // NARCOS = 2 the lattice totals are 139.2 m longitudinal and 86.4 m transversal.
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
    // Dropping the first shared closing line leaves the three blanks; the erase needs that list to
    // be non-empty.
    closing.erase(closing.begin());
    add(closing);
    return r;
}

} // namespace pravusel

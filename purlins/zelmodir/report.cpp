// The report of ZELMODIR (blocks 3500-4087), 33 lines.
#include "purlins/zelmodir/zelmodir.h"

namespace zelmodir {

using common::numberItem;
using common::textItem;
using common::wholeItem;

std::vector<common::ReportLine> reportLines(const Zelmodir& v) {
    const int U = static_cast<int>(v.U);
    const common::ReportHeaderForm form{.leadingBlankLines = 6, .snowPerFrameSpacing = false,
                                        .snowWeightUnit = "KgF/m3"};
    auto lines = common::reportHeader(" DIMENSIONAMIENTO DE VIGUETAS DE PERFIL C", v.projectName, v.CN, v.SEP, v.PE,
                                      v.HN, v.VV, form);
    common::appendLines(lines, common::structuralDataHeading());
    common::appendLines(lines, {
        {textItem("   LONGITUD DE VIGUETA:"), numberItem(v.SEP), textItem(" m")},
        {textItem("   TIPO DE VIGUETA: PERFIL C DE  "), textItem(v.catalogue.D[U])},
        {textItem("   PESO DE LA VIGUETA:"), numberItem(v.catalogue.PT[U]), textItem("Kg/m")},
        {},
        {textItem("   TENSION DE FLUENCIA CONSIDERADA:"), numberItem(v.FY), textItem("Kgf/cm2")},
        // The chosen profile's own stress, not the design stress FY/1.12.
        {textItem("   TENSION ACTUAL:"), wholeItem(v.FB[U]), textItem("Kgf/cm2")},
        {textItem("   FLECHA ACTUAL:"), wholeItem(actualDeflection(v)), textItem("mm")},
        // The purlin lines of one slope times the spans between the frames.
        {textItem("   NUMERO DE VIGUETAS TOTALES:"), common::formulaItem(double(v.NC) * (double(v.NARCOS) - 1))},
    });
    common::appendLines(lines, common::reportClosing(38));
    return lines;
}

namespace {
// The block of each line: the header's as in every calculator, after six
// blank lines; the body numbered in block order around 4081, which works
// the deflection out again; the signature at 4087, where the report ends.
const common::LineBlocks reportBlocks = common::joinBlocks(common::headerBlocks(6), {
    {19, 4000}, // "DATOS ESTRUCTURALES", blank
    {21, 4010}, // span
    {22, 4020}, // profile
    {23, 4030}, // its weight
    {24, 4040}, // blank
    {25, 4050}, // yield stress
    {26, 4060}, // actual stress
    {27, 4081}, // actual deflection
    {28, 4082}, // purlins in all
    {29, 4083}, // four blank lines
    {30, 4084},
    {31, 4085},
    {32, 4086},
    {33, 4087}, // signature
});
} // namespace

common::Report report(const Zelmodir& v) {
    common::Report r{reportPath, reportLines(v)};
    r.lineBlocks = reportBlocks;
    return r;
}

} // namespace zelmodir

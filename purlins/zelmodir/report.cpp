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

} // namespace zelmodir

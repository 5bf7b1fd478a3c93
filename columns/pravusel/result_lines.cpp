/*
 * Turns the bar areas a finished pass left in v into diameters in millimetres, then lays out rows
 * 4 to 10 from them and the spacings. The pass must run first: ACS, ACI, AR and PI are read as it
 * left them.
 */
#include "columns/pravusel/result_lines.h"

#include "common/member_design.h"
#include "common/roundbar_table.h"

namespace pravusel {

using common::numberItem;
using common::textItem;
using common::wholeItem;

common::ResultsScreen resultsScreen(Variables& v)
{
    // With PI 3.1416, an ACS of 3.436 shows as 20.92 mm.
    v.DS = common::roundBarDiameterShown(v.ACS, v.PI);
    v.DI = common::roundBarDiameterShown(v.ACI, v.PI);
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);
    // Needs DS and DI set above; equal diameters give that same value.
    v.MAYOR = common::largerChord(v.DS, v.DI);

    common::ResultsScreen screen;
    screen.questionRow = 20;
    // A spacing too large for a whole number shows none, after its dialog.
    screen.wholeOverflow = common::WholeOverflow::ShowsNothing;
    // Row 5 rounds to a whole number: HP 41.25 gives 16.5, shown as 17.
    screen.lines = {
        {4, {textItem("SEPARACION TRANSVERSAL DE CORDONES: "), numberItem(v.HP), textItem("cm")}},
        {5, {textItem("SEPARACION LONGITUDINAL DE CORDONES :"), wholeItem(double(v.HP) * 0.4), textItem("cm")}},
        {6, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {7, {textItem("CORDONES EXTERIORES DE:"), numberItem(v.DS), textItem("mm")}},
        {8, {textItem("CORDONES INTERIORES DE:"), numberItem(v.DI), textItem("mm")}},
        {9, {textItem("RETICULADO DE:"), numberItem(lattice), textItem("mm")}},
        {10, {textItem("SE ACONSEJA ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")}},
    };
    return screen;
}

} // namespace pravusel

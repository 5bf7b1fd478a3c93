#include "columns/pravusel/result_lines.h"

#include "common/member_design.h"
#include "common/roundbar_table.h"

namespace pravusel {

using common::numberItem;
using common::textItem;
using common::wholeItem;

namespace {

// The block that prints each row, numbered as the round-bar portal's rows
// of the same values.
const common::RowBlocks rowBlocks = {
    {4, 800},  // transverse spacing
    {5, 810},  // longitudinal spacing
    {6, 820},  // spacing of the welded points
    {7, 830},  // exterior chords, then DS
    {8, 840},  // interior chords, then DI
    {9, 841},  // lattice, then MAYOR
    {10, 842}, // chords to adopt
};

} // namespace

common::ResultsScreen resultsScreen(Variables& v)
{
    // Worked out ahead of their rows: a pass that ends leaves areas above 0
    // (the sizing stops on any other), so these roots raise no dialog.
    v.DS = common::roundBarDiameterShown(v.ACS, v.PI);
    v.DI = common::roundBarDiameterShown(v.ACI, v.PI);
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);
    v.MAYOR = common::largerChord(v.DS, v.DI);

    common::ResultsScreen screen;
    screen.questionRow = 20;
    screen.rowBlocks = rowBlocks;
    // A spacing too large for a whole number shows none, after its dialog.
    screen.wholeOverflow = common::WholeOverflow::ShowsNothing;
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

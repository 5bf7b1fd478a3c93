#include "arches/bildavor/result_lines.h"

#include "common/member_design.h"
#include "common/roundbar_table.h"

namespace bildavor {

using common::numberItem;
using common::textItem;
using common::wholeItem;

namespace {

// The block that prints each row; the frame is blocks 1041-1047, and the
// rows of the diameters, 1051-1053, set DS, DI and MAYOR.
const common::RowBlocks rowBlocks = {
    {4, 1048},  // depth
    {5, 1049},  // spacing of the top chords
    {6, 1050},  // spacing of the welded points
    {7, 1051},  // top chords
    {8, 1052},  // bottom chords
    {9, 1053},  // lattice
    {10, 1054}, // chords to adopt
    {12, 1055}, // the arch rests on columns
};

} // namespace

void chordDiameters(Variables& v)
{
    // Needs ACS and ACI from designMembers and PI from lineLoads, so a computation pass must come
    // first.
    v.DS = common::roundBarDiameterShown(v.ACS, v.PI);
    v.DI = common::roundBarDiameterShown(v.ACI, v.PI);
    v.MAYOR = common::largerChord(v.DS, v.DI);
}

common::ResultsScreen resultsScreen(Variables& v)
{
    // Worked out ahead of their rows: a pass that ends leaves areas above 0
    // (the sizing stops on any other), so these roots raise no dialog.
    chordDiameters(v);
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);

    common::ResultsScreen screen;
    screen.questionRow = 19;
    screen.rowBlocks = rowBlocks;
    screen.lines = {
        {4, {textItem("PERALTE DEL ARCO: "), numberItem(v.HP), textItem("cm")}},
        // The top chords stand 0.4 of the depth apart.
        {5, {textItem("SEPARACION DE CORDONES SUPERIORES:"), wholeItem(double(v.HP) * 0.4), textItem("cm")}},
        {6, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {7, {textItem("CORDONES SUPERIORES DE:"), numberItem(v.DS), textItem("mm")}},
        {8, {textItem("CORDON INFERIOR DE:"), numberItem(v.DI), textItem("mm")}},
        {9, {textItem("RETICULADO DE:"), numberItem(lattice), textItem("mm")}},
        {10, {textItem("ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")}},
        {12, {textItem("EL ARCO ESTA APOYADO EN COLUMNAS DE HoAo O METALICAS A CALCULAR")}},
    };
    return screen;
}

} // namespace bildavor

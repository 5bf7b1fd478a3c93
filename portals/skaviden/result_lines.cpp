/*
 * Turns the areas of a completed pass into the rows of the results screen. Diameters are worked
 * out first and the chord ones stored back in the variables, because the larger of them appears on
 * two rows here and again in the report. Each row carries its own screen position, and a separate
 * table maps that position to a block number for dialogs. The rows are only described here;
 * printing them is left to the caller.
 */
#include "portals/skaviden/result_lines.h"

#include "common/member_design.h"
#include "common/roundbar_table.h"

#include <cmath>

namespace skaviden {

using common::hundredthsItem;
using common::numberItem;
using common::textItem;
using common::wholeItem;
using D = double;

namespace {
// The block that prints each row: a dialog raised on a row names it.
const common::RowBlocks rowBlocks = {
    {4, 800},  {5, 810},  {6, 820},  {7, 830},  {8, 840},  {9, 841},  {10, 842}, {11, 843},
    {12, 845}, {13, 846}, {14, 847}, {15, 848}, {16, 849}, {17, 850}, {18, 852}, {19, 853},
};
} // namespace

common::ResultsScreen resultsScreen(Variables& v)
{
    // The areas are those of a pass that reached its end, every one above 0
    // (the sizing stops on any other), so these square roots, worked out
    // before the rows are printed, raise no dialog.
    const float top = common::roundBarDiameterShown(v.ACS, v.PI);
    v.DS = top;
    const float bottom = common::roundBarDiameterShown(v.ACI, v.PI);
    // DS and DI must both be set before largerChord compares them; the worked case has 25.71 and
    // 25.4, so MAYOR becomes 25.71.
    v.DI = bottom;
    // Not stored in the variables, unlike the chord diameters: the report works it out again from
    // AR.
    const float lattice = common::roundBarDiameterShown(v.AR, v.PI);
    v.MAYOR = common::largerChord(v.DS, v.DI);
    const double chordSpacing = D(v.HP) * 0.4;

    common::ResultsScreen screen;
    // The first row below the result lines, which fill rows 4 to 19; one more line would need this
    // moved down.
    screen.questionRow = 20;
    screen.rowBlocks = rowBlocks;
    // Row numbers here must match the keys of rowBlocks. On row 12, |M2| over twice CO gives the
    // depth in m at which two top chords, each carrying CO, balance M2; the pass must leave CO
    // above 0 for the division.
    screen.lines = {
        {4, {textItem("PERALTE DEL PORTICO: "), numberItem(v.HP), textItem("cm")}},
        {5, {textItem("SEPARACION DE CORDONES SUPERIORES:"), wholeItem(chordSpacing), textItem("cm")}},
        {6, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {7, {textItem("CORDONES SUPERIORES DE:"), numberItem(top), textItem("mm")}},
        {8, {textItem("CORDON INFERIOR DE:"), numberItem(bottom), textItem("mm")}},
        {9, {textItem("RETICULADO DE:"), numberItem(lattice), textItem("mm")}},
        {10, {textItem("INVERSION DE MOMENTOS ADOPTAR CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")}},
        {11, {textItem("HASTA :"), hundredthsItem(v.XMAX), textItem("m HORIZONTALES DE UNION COLUMNA DINTEL")}},
        {12, {textItem("MISMOS CORDONES Y RETICULADO ADOPTAR H="), hundredthsItem(std::abs(D(v.M2)) / (D(v.CO) * 2)),
              textItem("m")}},
        {13, {textItem("PERPENDICULAR UNION COLUMNA DINTEL")}},
        {14, {textItem("DATOS DE LAS COLUMNAS:")}},
        {15, {textItem("COLUMNA DE"), numberItem(v.HP), textItem("cm DE LADO TRANSVERSAL x"), wholeItem(chordSpacing),
              textItem("cm DE LADO LONGITUDINAL")}},
        {16, {textItem("CORDONES DE:"), numberItem(v.MAYOR), textItem("mm")}},
        {17, {textItem("RETICULADO DE:"), numberItem(lattice), textItem("mm SEPARADOS:"), numberItem(v.LO),
              textItem("cm")}},
        {18, {textItem("VACIADO DE HORMIGON 210 A Y1="), hundredthsItem(v.Y1), textItem("m DEL NIVEL RASANTE")}},
        {19, {textItem("INICIO DE VARIACION DE SECCION A Y1A="), hundredthsItem(v.Y1A),
              textItem("m DEL NIVEL RASANTE")}},
    };
    return screen;
}

} // namespace skaviden

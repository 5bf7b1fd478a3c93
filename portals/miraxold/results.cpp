// The result lines of MIRAXOLD (blocks 800-853), questions on rows 20 and 21.
#include "miraxold.h"

#include "common/member_design.h"

#include <cmath>

namespace miraxold {

using common::hundredthsItem;
using common::numberItem;
using common::textItem;

namespace {
// The block that prints each row: a dialog raised on a row names it.
const common::RowBlocks rowBlocks = {
    {4, 800},  {5, 820},  {6, 830},  {7, 840},  {8, 841},  {9, 842},  {10, 843}, {11, 845}, {12, 846},
    {13, 847}, {14, 848}, {15, 849}, {16, 850}, {17, 852}, {18, 853},
};
} // namespace

// Call it after computationPass, which chooses Z1, Z2 and Z3. v is not const because MAYOR is
// stored in it for reportLines; a second call works MAYOR out anew from the current chords.
common::ResultsScreen resultsScreen(Miraxold& v) {
    const auto& E = v.catalogue.E;
    const auto& D = v.catalogue.D;
    auto row = [](float r) { return static_cast<int>(r); };
    // Rows 9 and 15 index E with MAYOR, so it is set before the lines are built. Chord rows 16 and
    // 13 give 16.
    v.MAYOR = common::largerChord(v.Z1, v.Z3); // block 841
    const double kneeDepth = std::abs(double(v.M2)) / v.CO;
    common::ResultsScreen screen;
    screen.questionRow = 20;
    screen.rowBlocks = rowBlocks;
    // Each row here needs its entry in rowBlocks. A number item brings its own blanks, one in
    // front of a positive value and one behind, so " m" after XMAX prints as "1.73  m" with two
    // blanks, while "m" in the report leaves one.
    screen.lines = {
        {4, {textItem("PERALTE DEL PORTICO: "), numberItem(v.HP), textItem("cm")}},
        {5, {textItem("SEPARACION DE PUNTOS SOLDADOS:"), numberItem(v.LO), textItem("cm")}},
        {6, {textItem("CORDON SUPERIOR PERFIL U "), textItem(E[row(v.Z1)])}},
        {7, {textItem("CORDON INFERIOR PERFIL U "), textItem(E[row(v.Z3)])}},
        {8, {textItem("RETICULADO PERFIL C      "), textItem(D[row(v.Z2)])}},
        {9, {textItem("INVERSION DE MOMENTOS ADOPTAR CORDONES U "), textItem(E[row(v.MAYOR)])}},
        {10, {textItem("HASTA :"), hundredthsItem(v.XMAX), textItem(" m HORIZONTALES DE UNION COLUMNA DINTEL")}},
        {11, {textItem("MISMOS CORDONES Y RETICULADO ADOPTAR H="), hundredthsItem(kneeDepth), textItem("m")}},
        {12, {textItem("PERPENDICULAR UNION COLUMNA DINTEL")}},
        {13, {textItem("DATOS DE LAS COLUMNAS:")}},
        {14, {textItem("COLUMNA DE"), numberItem(v.HP), textItem("cm DE LADO TRANSVERSAL ")}},
        {15, {textItem("CORDONES PERFIL U "), textItem(E[row(v.MAYOR)])}},
        {16, {textItem("RETICULADO PERFIL C "), textItem(D[row(v.Z2)])}},
        {17, {textItem("VACIADO DE HORMIGON 210 A Y1="), hundredthsItem(v.Y1), textItem("m DEL NIVEL RASANTE")}},
        {18, {textItem("INICIO DE VARIACION DE SECCION A Y1A="), hundredthsItem(v.Y1A),
              textItem("m DEL NIVEL RASANTE")}},
    };
    return screen;
}

} // namespace miraxold

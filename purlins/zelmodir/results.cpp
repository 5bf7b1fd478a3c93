// The result lines of ZELMODIR (blocks 840-856) at column 15 and its own two
// questions on rows 19 and 20 (blocks 857-890).
#include "purlins/zelmodir/zelmodir.h"

namespace zelmodir {

using common::numberItem;
using common::textItem;
using common::wholeItem;

common::ResultsScreen resultsScreen(Zelmodir& v) {
    const int U = static_cast<int>(v.U);
    chosenModulus(v); // 842
    constexpr int column = 15;
    common::ResultsScreen screen;
    screen.lines = {
        {6, {textItem("PERFIL SELECCIONADO: "), textItem(v.catalogue.D[U]), textItem(" LAMIRSTEN RECOMENDADO")}, column},
        {7, {textItem("EL PESO DEL PERFIL ES:   "), numberItem(v.catalogue.PT[U]), textItem("Kg/m")}, column},
        {9,
         {textItem("FLECHA MAXIMA :"), numberItem(allowedDeflection(v)), textItem("mm"), textItem(" FLECHA ACTUAL:"),
          wholeItem(actualDeflection(v)), textItem("mm")},
         column},
    };
    // 840 and 841 print the profile and its weight, 842 sets RESX, 856
    // prints the deflections: the whole actual deflection may overflow.
    screen.rowBlocks = {{6, 840}, {7, 841}, {9, 856}};
    screen.questionRow = 19;
    screen.questionColumn = column;
    screen.redimensionQuestion = "QUIERES REDIMENSIONAR?   S/N";
    screen.printQuestion = "QUIERES IMPRIMIR?        S/N";
    screen.printUnlessN = true; // "N" leaves; every other answer prints
    return screen;
}

} // namespace zelmodir

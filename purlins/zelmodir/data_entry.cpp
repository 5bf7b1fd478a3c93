// The data-entry screen of ZELMODIR (blocks 20-96).
#include "purlins/zelmodir/zelmodir.h"

namespace zelmodir {

using common::headingRow;
using common::inputRow;
using common::nameTest;

// Builds the screen on which the inputs are typed, in three parts that work on the same variables.
// The rows give each input its place, name and label, the chain lists the names that can be typed
// in the order they are tested, and the zero checks list the inputs that may not stay at 0. The
// gate reads AL at the time of the test: at 75 a typed "H" is not taken, at exactly 60 it is.
common::DataEntryScreen dataEntryScreen(Zelmodir& v) {
    common::DataEntryScreen screen;
    screen.title = "   DIMENSIONAMIENTO DE VIGUETAS DE PERFIL C   METODO LRFD            DATOS   ";
    // Each input name here has its name test in the chain below, so a new input needs an entry in
    // both, and one in the zero checks if 0 is not allowed.
    screen.rows = {
        headingRow(5, "   ----------------"),
        inputRow(6, "L",
                 "   LUZ DEL GALPON  ................................(m)        L =        ",
                 v.L),
        inputRow(7, "AL",
                 "   PENDIENTE DE LA CUBIERTA  (DE 0 A 60º)..........(grados)  AL =        ",
                 v.AL),
        inputRow(8, "H",
                 "   ALTURA DE COLUMNAS  ............................(m)        H =        ",
                 v.H),
        inputRow(9, "PMC",
                 "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        ",
                 v.PMC),
        inputRow(10, "SEP",
                 "   SEPARACION ENTRE PORTICOS  .....................(m)      SEP =        ",
                 v.SEP),
        inputRow(11, "SMC",
                 "   SEPARACION DE CORREAS DE ACUERDO A MANUAL  .....(m)      SMC =        ",
                 v.SMC),
        headingRow(12, "   DATOS DEL MATERIAL:"),
        headingRow(13, "   -------------------"),
        inputRow(14, "FY",
                 "   LIMITE DE FLUENCIA DEL MATERIAL  ...............(Kgf/cm2) FY =       ",
                 v.FY),
        headingRow(15, "   CARGAS:"),
        headingRow(16, "   -------"),
        inputRow(17, "PC",
                 "   PESO DE LA CORREA INCLUYENDO ACCESORIOS ........(Kg/m2)   PC =       ",
                 v.PC),
        inputRow(18, "PE",
                 "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      ",
                 v.PE),
        inputRow(19, "HN",
                 "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ",
                 v.HN),
        inputRow(20, "VV",
                 "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      ",
                 v.VV),
        headingRow(21, common::rule75),
    };
    // While AL is above 60 only "S", "L" and "AL" are taken.
    screen.chain = {
        nameTest("L"),   nameTest("AL"), common::gate([&v] { return v.AL > 60; }),
        nameTest("H"),   nameTest("PMC"), nameTest("SEP"), nameTest("SMC"), nameTest("FY"),
        nameTest("PC"),  nameTest("PE"),  nameTest("HN"),  nameTest("VV"),
    };
    // AL, PE, HN and VV may be 0; H is required although nothing uses it.
    screen.zeroChecks = {&v.L, &v.H, &v.PMC, &v.SEP, &v.SMC, &v.FY, &v.PC};
    // The gate and the zero checks refer to v itself, so v must stay in place while the screen is
    // in use.
    return screen;
}

} // namespace zelmodir

/*
 * Builds the data-entry screen of a portal frame as data: the rows to draw, the chain of names to
 * match and the values that must not be zero. All three parts refer to the same PortalInputs, so
 * what is entered through a row is what the slope gate and the zero checks later look at. A new
 * input needs its row and its name test, and a zero check if 0 makes no sense for it.
 */
#include "common/portal_entry.h"

namespace common {

// The gate captures `v` by reference and the zero checks hold addresses inside it, so `v` must
// stay alive and in place for as long as the returned screen is used.
DataEntryScreen portalEntryScreen(PortalInputs& v, std::string_view title) {
    DataEntryScreen screen;
    screen.title = title;
    // Screen rows 5 to 21 are each used once. Headings and the closing rule hold no variable, so
    // 14, 16 and 21 have no counterpart in the chain or the zero checks.
    screen.rows = {
        inputRow(5, "L",
                 "   LUZ DEL PORTICO       ..........................(m)        L =        ",
                 v.L),
        inputRow(6, "AL",
                 "   PENDIENTE DE LA CUBIERTA  (DE 0 A 60º)  ........(grados)  AL =        ",
                 v.AL),
        inputRow(7, "H",
                 "   ALTURA DE COLUMNAS  ............................(m)        H =        ",
                 v.H),
        inputRow(8, "PV",
                 "   PESO DE UNA VIGUETA O CORREA  ..................(kgf)     PV =        ",
                 v.PV),
        inputRow(9, "PMC",
                 "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        ",
                 v.PMC),
        inputRow(10, "SEP",
                 "   SEPARACION ENTRE PORTICOS  .....................(m)      SEP =        ",
                 v.SEP),
        inputRow(11, "NV",
                 "   NUMERO DE VIGUETAS POR VANO  ...................          NV =        ",
                 v.NV),
        inputRow(12, "LO",
                 "   LONGITUD LIBRE DE CORDON .......................(cm)      LO =        ",
                 v.LO),
        inputRow(13, "HP",
                 "   PERALTE DEL PORTICO ENTRE L(cm)/80 Y L(cm)/50  .(cm)      HP =        ",
                 v.HP),
        headingRow(14, "   DATOS DEL MATERIAL:"),
        inputRow(15, "FY",
                 "   TENSION DE FLUENCIA DEL MATERIAL  ..............(Kgf/cm2) FY =       ",
                 v.FY),
        headingRow(16, "   CARGAS:"),
        inputRow(17, "PP",
                 "   PESO DEL PORTICO INCLUYENDO ACCESORIOS .........(Kg/m2)   PP =       ",
                 v.PP),
        inputRow(18, "PE",
                 "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      ",
                 v.PE),
        inputRow(19, "HN",
                 "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ",
                 v.HN),
        inputRow(20, "VV",
                 "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      ",
                 v.VV),
        headingRow(21, rule75),
    };
    // While AL is above 60 only "S", "L" and "AL" are taken.
    screen.chain = {
        nameTest("L"),   nameTest("AL"),  gate([&v] { return v.AL > 60; }),
        nameTest("H"),   nameTest("PV"),  nameTest("PMC"), nameTest("SEP"), nameTest("NV"),
        nameTest("LO"),  nameTest("HP"),  nameTest("FY"),  nameTest("PP"),  nameTest("PE"),
        nameTest("HN"),  nameTest("VV"),
    };
    // AL, PE, HN and VV may be 0.
    screen.zeroChecks = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP, &v.FY, &v.PP};
    // The gate reads AL when it is called, not when the screen is built: 60 passes, 60.5 is held
    // back, and correcting AL opens the later names again.
    return screen;
}

} // namespace common

/*
 * Builds the data-entry screen as data for the frame to run. The rows tie each typed name to a
 * field of v, the chain puts names and gates in the order they are tried, and the zero checks list
 * the fields "OK" tests. Captured references and stored pointers reach into v, so v must outlive
 * the returned screen.
 */
#include "purlins/lattice/entry_screen.h"

namespace purlins {

using namespace common;

namespace {
// The comparison is exact: the 0 a choice starts at, 1.5 and 3 all count as neither and keep the
// gate closed.
bool neitherOneNorTwo(float choice) { return choice != 1 && choice != 2; }
} // namespace

DataEntryScreen latticeEntryScreen(LatticePurlinVariables& v, std::string_view title, std::string_view spacingLabel)
{
    DataEntryScreen screen;
    screen.title = title;
    // TP and TC stand on rows 7 and 8, the numbers the reprint steps in the chain repeat, so a
    // moved row must change in both places. A gate covers just the names after it: with AL = 60.5,
    // L and AL can still be corrected, while exactly 60 passes.
    screen.rows = {
        inputRow(5, "L", "   LUZ DE LA ESTRUCTURA  ..........................(m)        L =        ", v.L),
        inputRow(6, "AL", "   PENDIENTE DE LA CUBIERTA  (DE 0 A 60º)  ........(grados)  AL =        ", v.AL),
        inputRow(7, "TP", "   A DOS AGUAS (1), PARABOLICO (2)  ...............(1 o 2)   TP =        ", v.TP),
        inputRow(8, "TC", "   TIPO DE CORDONES REDONDO(1) , ANGULAR (2)  .....(1 o 2)   TC =        ", v.TC),
        inputRow(9, "PMC", "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        ", v.PMC),
        inputRow(10, "SEP", "   SEPARACION ENTRE PORTICOS  .....................(m)      SEP =        ", v.SEP),
        inputRow(11, "SMC", "   SEPARACION DE CORREAS DE ACUERDO A MANUAL  .....(m)      SMC =        ", v.SMC),
        inputRow(12, "LO", spacingLabel, v.LO),
        inputRow(13, "HV", "   PERALTE DE LA VIGUETA                      .....(cm)      HV =        ", v.HV),
        headingRow(14, "   DATOS DEL MATERIAL:"),
        inputRow(15, "FY", "   TENSION DE FLUENCIA DEL MATERIAL  ..............(Kgf/cm2) FY =       ", v.FY),
        headingRow(16, "   CARGAS:"),
        inputRow(17, "PC", "   PESO DE LA CORREA INCLUYENDO ACCESORIOS ........(Kg/m2)   PC =       ", v.PC),
        inputRow(18, "PE", "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      ", v.PE),
        inputRow(19, "HN", "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ", v.HN),
        inputRow(20, "VV", "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      ", v.VV),
        headingRow(21, rule75),
    };
    // Every answer that gets past a gate also reprints TP and TC.
    screen.chain = {
        nameTest("L"),
        nameTest("AL"),
        gate([&v] { return v.AL > 60; }),
        nameTest("TP"),
        gate([&v] { return neitherOneNorTwo(v.TP); }),
        reprintStep(7, v.TP),
        nameTest("TC"),
        gate([&v] { return neitherOneNorTwo(v.TC); }),
        reprintStep(8, v.TC),
        nameTest("PMC"),
        nameTest("SEP"),
        nameTest("SMC"),
        nameTest("LO"),
        nameTest("HV"),
        nameTest("FY"),
        nameTest("PC"),
        nameTest("PE"),
        nameTest("HN"),
        nameTest("VV"),
    };
    // AL, PE, HN and VV may be 0; TP and TC are 1 or 2 by now.
    screen.zeroChecks = {&v.L, &v.PMC, &v.SEP, &v.HV, &v.LO, &v.SMC, &v.FY, &v.PC};
    return screen;
}

} // namespace purlins

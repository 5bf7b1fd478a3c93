/*
 * Describes the arch data-entry screen as data: the rows to show, the order in which typed names
 * are tested, the inputs that may not be 0 and the menu path. The gate and the zero checks refer
 * to the caller's ArchInputs, so that object must outlive the screen. The zero checks include the
 * later divisors: L in lineLoads, LO in latticeGeometry and HP in designMembers.
 */
#include "arches/analysis/arch_entry.h"

namespace arches {

using common::headingRow;
using common::inputRow;
using common::nameTest;

common::DataEntryScreen archEntryScreen(ArchInputs& v, std::string_view title)
{
    common::DataEntryScreen screen;
    screen.title = title;
    // Units differ between rows: L is in metres, LO and HP in centimetres. For L = 20 the advised
    // depth is 2000/60 to 2000/40, about 33 to 50 cm.
    screen.rows = {
        inputRow(5, "L", "   LUZ DEL ARCO      ..............................(m)        L =        ", v.L),
        inputRow(6, "AL", "   PENDIENTE DE LA CUBIERTA  (SIEMPRE 30º)  .......(grados)  AL =        ", v.AL),
        inputRow(7, "H", "   ALTURA DE COLUMNAS  ............................(m)        H =        ", v.H),
        inputRow(8, "PV", "   PESO DE UNA VIGUETA O CORREA  ..................(kgf)     PV =        ", v.PV),
        inputRow(9, "PMC", "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        ", v.PMC),
        inputRow(10, "SEP", "   SEPARACION ENTRE ARCOS  .......................(m)       SEP =        ", v.SEP),
        inputRow(11, "NV", "   NUMERO DE VIGUETAS POR VANO  ...................          NV =        ", v.NV),
        inputRow(12, "LO", "   LONGITUD LIBRE DE CORDON .......................(cm)      LO =        ", v.LO),
        // The depth range of the label is advice: nothing holds HP to it.
        inputRow(13, "HP", "   PERALTE DEL ARCO ENTRE L(cm)/60 Y L(cm)/40  ....(cm)      HP =        ", v.HP),
        headingRow(14, "   DATOS DEL MATERIAL:"),
        inputRow(15, "FY", "   TENSION DE FLUENCIA DEL MATERIAL  ..............(Kgf/cm2) FY =       ", v.FY),
        headingRow(16, "   CARGAS:"),
        inputRow(17, "PA", "   PESO DEL ARCO INCLUYENDO ACCESORIOS ............(Kg/m2)   PA =       ", v.PA),
        inputRow(18, "PE", "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      ", v.PE),
        inputRow(19, "HN", "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ", v.HN),
        inputRow(20, "VV", "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      ", v.VV),
        headingRow(21, common::rule75),
    };
    // Order matters: the gate stands after L and AL, so those two can still be entered while it
    // holds back the names behind it. It tests for exactly 30, so 29.5 is held back too, and so is
    // the initial 0.
    screen.chain = {
        nameTest("L"),  nameTest("AL"), common::gate([&v] { return v.AL > archSlope || v.AL < archSlope; }),
        nameTest("H"),  nameTest("PV"), nameTest("PMC"), nameTest("SEP"), nameTest("NV"), nameTest("LO"),
        nameTest("HP"), nameTest("FY"), nameTest("PA"),  nameTest("PE"),  nameTest("HN"), nameTest("VV"),
    };
    // AL has passed the gate; PE, HN and VV may be 0.
    screen.zeroChecks = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP, &v.FY, &v.PA};
    screen.menuPath = promptMenuPath;
    return screen;
}

} // namespace arches

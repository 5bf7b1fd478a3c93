#include "wendixar.h"

#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/screen.h"
#include "platform/src/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using common::lineText;

// A drive of its own with the built buckling table, for the members whose
// slenderness falls from 100 to 150.
class WithTable : public ::testing::Test {
protected:
    // The drive member is built before this body runs. copy_file makes no directories, so QUELTARO
    // must already stand on that drive, and QUELTARO_BUILD must be set because its value goes
    // straight into a path.
    WithTable() {
        std::filesystem::copy_file(std::filesystem::path(std::getenv("QUELTARO_BUILD")) / "C" / "QUELTARO" / "TABLAS.DAT",
                                   drive.root() / "QUELTARO" / "TABLAS.DAT");
        // Leaves the table's reading position behind the catalogue items. Tests that call
        // designMembers directly rely on this load; those that run computationPass load again and
        // must restore the table first.
        common::loadProfileCatalogue(v.catalogue, v.table);
    }
    testing_support::TempDrive drive;
    wendixar::Wendixar v;
};

// The forces the column analysis leaves for the worked column (span 20 m,
// slope 15, columns 6 m, HP = LO = 40 cm, wind 100 km/h).
struct Forces {
    float CO, COR, TR, LOR, LO;
    // Comes last so that the cases can leave it out; only the buckling stop gives a sixth value,
    // 400.
    float FY = 2400;
};
// LOR agrees with sqrt(40² + 20²) = 44.72, that is HP with half of LO. The 25 of the stop case
// with HP = 20 and LO = 30 is likewise sqrt(20² + 15²).
constexpr Forces workedForces{4114.22412109375f, 944.270263671875f, 3269.643310546875f, 44.72135925292969f, 40};

// Overwrites every force, so nothing from an earlier case survives on the shared object. HP stays
// 40 even for the case described with HP = 20, which gives its LOR directly.
void setForces(wendixar::Wendixar& v, const Forces& f) {
    v.CO = f.CO, v.COR = f.COR, v.TR = f.TR, v.LOR = f.LOR, v.LO = f.LO, v.FY = f.FY;
    v.HP = 40;
}

TEST_F(WithTable, TheWorkedColumnsMembers) {
    setForces(v, workedForces);
    wendixar::designMembers(v);
    // Exterior chord: U row 0 has the inertia (1.13 against 1.11249), short
    // column; the area picked from row 2 on.
    EXPECT_EQ(v.K, 7);
    // Both inertias scale as force times length squared: 4114.22 x 40² goes with 1.11249 and
    // 944.27 x 44.72² with 0.31916.
    EXPECT_FLOAT_EQ(v.IMIN, 0.31916335f); // the lattice's, the last sizing run
    EXPECT_EQ(v.ACS, 3.49357008934021f);
    EXPECT_EQ(v.SADMC, 1188.6385498046875f);
    EXPECT_EQ(v.Z1, 3);
    EXPECT_EQ(v.AR, 1.3992160558700562f);
    EXPECT_EQ(v.Z2, 0);
    EXPECT_EQ(v.SADMT, 1403.5087890625f);
    // The tension area is TR over SADMT: 3269.64 / 1403.51 = 2.3296 cm2, which row 2 covers.
    EXPECT_EQ(v.ACI, 2.329620838165283f);
    EXPECT_EQ(v.Z3, 2);
}

// The expected rows stand in the order exterior chord, lattice, interior chord, so the lattice
// sits between the two chords.
struct MemberCase {
    const char* name;
    Forces forces;
    int Z1, Z2, Z3, MAYOR;
};

TEST_F(WithTable, ChordsArePickedFromRowTwoAndTheLatticeFromRowZero) {
    // The tension column shows the pick at work: at 1403.51 kgf/cm2, 5000 kgf need 3.56 cm2 and
    // take row 3, while 6000 kgf need 4.28 cm2 and take row 4. Zero or negative forces need no
    // area at all and show the first row each search may pick, 2 for the chords and 0 for the
    // lattice.
    const MemberCase cases[] = {
        {"worked column", workedForces, 3, 0, 2, 3},
        {"no wind: zero forces", {0, 0, 0, 44.72135925292969f, 40}, 2, 0, 2, 2},
        {"negative tension force", {463.0467224121094f, 625.2926635742188f, -96.2319564819336f, 44.72135925292969f, 40},
         2, 0, 2, 2},
        // Slenderness 100 to 150 keeps the row's own area: U row 0 (1.87 cm2)
        // is picked as row 2, C row 0 stays row 0.
        {"buckling band keeps the row's area", {500, 300, 0, 100, 100}, 2, 0, 2, 2},
        // The lattice's inertia row is 80x40x15x2 (row 2) but its short-column
        // area fits the lighter 50x25x15x2: the pick takes it.
        {"lattice lighter than its inertia row", {0, 1000, 0, 150, 40}, 2, 0, 2, 2},
        {"interior chord heavier", {4114.22412109375f, 944.270263671875f, 6000, 44.72135925292969f, 40}, 3, 0, 4, 4},
        {"both chords alike", {4114.22412109375f, 944.270263671875f, 5000, 44.72135925292969f, 40}, 3, 0, 3, 3},
    };
    for (const MemberCase& c : cases) {
        setForces(v, c.forces);
        wendixar::designMembers(v);
        EXPECT_EQ(v.Z1, c.Z1) << c.name;
        EXPECT_EQ(v.Z2, c.Z2) << c.name;
        EXPECT_EQ(v.Z3, c.Z3) << c.name;
        // Called for its side effect: MAYOR is assigned while the result lines are built, not by
        // designMembers.
        wendixar::resultsScreen(v);
        EXPECT_EQ(v.MAYOR, c.MAYOR) << c.name;
    }
    // The fifth case: no C row below row 2 has the inertia, yet the area
    // needed is below that of row 0.
    setForces(v, cases[4].forces);
    // A new run is needed because the loop ended on the last case. IMIN and AR then hold the
    // lattice's figures.
    wendixar::designMembers(v);
    EXPECT_GT(v.IMIN, v.catalogue.JY[1]);
    EXPECT_LT(v.AR, v.catalogue.AC[0]);
}

struct StopCase {
    const char* name;
    Forces forces;
    const char* text;
    // Searched for the words "exterior" and "lattice", so a case names every member that got its
    // row before the stop.
    const char* sized; // the members sized before the stop
};

constexpr const char* noMaterial = "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";

TEST_F(WithTable, AMemberThatCannotBeSizedStopsThePass) {
    // The cases follow the sizing order: exterior chord, lattice, interior chord. A stop in one
    // member therefore also proves that the members before it passed.
    const StopCase cases[] = {
        {"exterior chord: no inertia", {100000, 0, 0, 44.72135925292969f, 40}, noMaterial, ""},
        // The forces of a 8 m column, HP = 20, LO = 30, wind 200 km/h: the
        // exterior chord needs 43.1 cm2, beyond 200x50x4 (11.47).
        {"exterior chord: no area", {26530.5625f, 5769.74267578125f, 53074.546875f, 25, 30}, noMaterial, ""},
        {"exterior chord: buckling", {500, 0, 0, 44.72135925292969f, 100, 400},
         "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", ""},
        {"exterior chord: slender", {100, 0, 0, 44.72135925292969f, 150},
         "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", ""},
        {"lattice: no inertia", {0, 100000, 0, 44.72135925292969f, 40}, noMaterial, "exterior"},
        // 20000 kgf need more than 200x50x15x4 (12.15 cm2) though 80x40x15x2
        // has the inertia.
        {"lattice: no area", {0, 20000, 0, 44.72135925292969f, 40}, noMaterial, "exterior"},
        {"lattice: slender", {0, 100, 0, 200, 40}, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR",
         "exterior"},
        // 20000 kgf in tension need 14.25 cm2.
        {"interior chord: no area", {0, 0, 20000, 44.72135925292969f, 40}, noMaterial, "exterior, lattice"},
        // No number for the forces (the loads CM + CN summed to 0): no
        // comparison holds, so no row has the inertia.
        {"no number", {std::nanf(""), std::nanf(""), std::nanf(""), 44.72135925292969f, 40}, noMaterial, ""},
    };
    for (const StopCase& c : cases) {
        // Rows count from 0, so -1 can't come from a pick and marks a member that was never sized.
        // Without the reset, rows from the previous case would look like results.
        v.Z1 = v.Z2 = v.Z3 = -1;
        setForces(v, c.forces);
        try {
            wendixar::designMembers(v);
            // Reached only when no stop was raised; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.name;
        } catch (const common::StopPass& stop) {
            EXPECT_EQ(stop.message.text, c.text) << c.name;
            EXPECT_EQ(stop.message.row, 5) << c.name;
        }
        const std::string sized = c.sized;
        EXPECT_EQ(v.Z1 != -1, sized.find("exterior") != std::string::npos) << c.name;
        EXPECT_EQ(v.Z2 != -1, sized.find("lattice") != std::string::npos) << c.name;
        // The interior chord is sized last, so any stop, its own included, leaves Z3 untouched.
        EXPECT_EQ(v.Z3, -1) << c.name;
    }
}

TEST_F(WithTable, ResultLinesOfTheWorkedColumn) {
    setForces(v, workedForces);
    wendixar::designMembers(v);
    const auto screen = wendixar::resultsScreen(v);
    EXPECT_EQ(screen.questionRow, 19);
    EXPECT_EQ(screen.questionColumn, 8);
    const char* expected[] = {
        "LONGITUD TRANSVERSAL DE LA COLUMNA:  40 cm",
        "SEPARACION DE PUNTOS SOLDADOS: 40 cm",
        "CORDON EXTERIOR PERFIL U 100x50x2",
        "CORDON INTERIOR PERFIL U 80x40x2",
        "RETICULADO PERFIL C      50x25x15x2",
        "SE ACONSEJA ADOPTAR CORDONES U 100x50x2",
    };
    // Fatal on purpose: the loop below indexes expected by the screen's own line count.
    ASSERT_EQ(screen.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        // The six lines fill rows 4 to 9 without a gap, the advice on the chords being the last.
        EXPECT_EQ(screen.lines[i].row, static_cast<int>(i) + 4);
        EXPECT_EQ(screen.lines[i].column, 8);
        EXPECT_EQ(lineText(screen.lines[i].items), expected[i]) << i;
    }
}

TEST_F(WithTable, ReportLinesOfTheWorkedColumn) {
    setForces(v, workedForces);
    v.L = 20, v.H = 6, v.PE = 400, v.HN = 0.3f, v.VV = 100;
    // ANR agrees with atan(40 / 20), HP over half of LO; 1.1071 x 180 / 3.1416 = 63.4 is printed
    // as 63 degrees.
    v.CN = 6954.6650390625f, v.ANR = 1.1071487665176392f, v.PI = 3.1416f;
    v.projectName = "";
    // With H = 6 each chord total is 2 x 6 x 10 = 120 m and the lattice total 6 x 2.9 x 10 = 174
    // m.
    v.NARCOS = 10;
    wendixar::designMembers(v);
    // Must precede reportLines, which prints the recommended chord from MAYOR but never sets it.
    wendixar::resultsScreen(v);
    // The heading prints date and time, so the clock is pinned while the lines are built.
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    const auto lines = wendixar::reportLines(v);
    platform::detail::setFixedClock("");
    ASSERT_EQ(lines.size(), 38u);
    auto at = [&](int n) { return lineText(lines[n - 1]); };
    EXPECT_EQ(at(4), " DIMENSIONAMIENTO DE COLUMNA DE CORDONES U Y RETICULADO C");
    EXPECT_EQ(at(6), "   PROYECTO:");
    EXPECT_EQ(at(7), "   FECHA:03-07-2026   HORA:09:05:01");
    EXPECT_EQ(at(11), "   CARGA DE NIEVE MAXIMA EN COLUMNA: 6954.665 Kgf");
    EXPECT_EQ(at(13), "   EQUIVALENTE A: 30  cm ACUMULADOS");
    EXPECT_EQ(at(18), "   LUZ DEL PROTICO O CERCHA: 20  m");
    EXPECT_EQ(at(19), "   LONGITUD TRANSVERSAL DE LA COLUMNA: 40  cm");
    EXPECT_EQ(at(21), "   ANGULO DE RETICULADO: 63  Grados");
    EXPECT_EQ(at(22), "   CORDON EXTERIOR PERFIL U 100x50x2");
    EXPECT_EQ(at(23), "   CORDON INTERIOR PERFIL U 80x40x2");
    EXPECT_EQ(at(24), "   RETICULADO PERFIL C      50x25x15x2");
    EXPECT_EQ(at(25), "   SE RECOMIENDA ADOPTAR CORDONES U 100x50x2");
    EXPECT_EQ(at(27), "   TENSION ADMISIBLE EN COMPRESION :  1189 Kgf/cm2");
    EXPECT_EQ(at(28), "   TENSION ADMISIBLE EN TRACCION :  1404 Kgf/cm2");
    EXPECT_EQ(at(31), "   LONGITUD TOTAL DE CORDONES EXTERIORES : 120 m");
    EXPECT_EQ(at(32), "   LONGITUD TOTAL DE CORDONES INTERIORES : 120 m");
    EXPECT_EQ(at(33), "   LONGITUD TOTAL RETICULADO : 174 m");
    EXPECT_EQ(at(38), std::string(50, ' ') + "ENCARGADO O RESPONSABLE");
    for (int n : {1, 2, 3, 5, 8, 10, 15, 17, 29, 34, 35, 36, 37}) EXPECT_TRUE(lines[n - 1].empty()) << n;
}

TEST_F(WithTable, ReportTotalsAndZeroLoads) {
    setForces(v, workedForces);
    v.H = 6, v.PE = 0, v.HN = 0, v.VV = 0, v.CN = 0;
    v.NARCOS = 0;
    // Fills the rows that the profile lines need. MAYOR isn't set in this test, and its line isn't
    // checked.
    wendixar::designMembers(v);
    auto lines = wendixar::reportLines(v);
    EXPECT_EQ(lineText(lines[10]), "   CARGA DE NIEVE MAXIMA EN COLUMNA: 0 Kgf");
    EXPECT_EQ(lineText(lines[11]), "   PESO ESPECIFICO DE LA NIEVE: 0  Kg/m3");
    EXPECT_EQ(lineText(lines[12]), "   EQUIVALENTE A: 0  cm ACUMULADOS");
    EXPECT_EQ(lineText(lines[13]), "   VELOCIDAD MAXIMA DE VIENTOS: 0  Km/hr");
    EXPECT_EQ(lineText(lines[30]), "   LONGITUD TOTAL DE CORDONES EXTERIORES : 0 m");
    EXPECT_EQ(lineText(lines[31]), "   LONGITUD TOTAL DE CORDONES INTERIORES : 0 m");
    EXPECT_EQ(lineText(lines[32]), "   LONGITUD TOTAL RETICULADO : 0 m");
    // The products in the written order, stored once: 2*7.3*3 and 7.3*2.9*3.
    v.H = 7.3f, v.NARCOS = 3;
    // No new sizing is needed: the totals depend on H and NARCOS alone.
    lines = wendixar::reportLines(v);
    EXPECT_EQ(lineText(lines[30]), "   LONGITUD TOTAL DE CORDONES EXTERIORES : 43.8 m");
    EXPECT_EQ(lineText(lines[32]), "   LONGITUD TOTAL RETICULADO : 63.51 m");
}

// The worked column as typed on the data-entry screen.
void setWorkedInputs(wendixar::Wendixar& v) {
    // Together these two lines set all fourteen inputs, so calling this again undoes whatever a
    // case has changed.
    v.L = 20, v.AL = 15, v.H = 6, v.PV = 10, v.PMC = 15, v.SEP = 6, v.NV = 10, v.LO = 40, v.HP = 40;
    v.FY = 2400, v.PP = 20, v.PE = 400, v.HN = 0.3f, v.VV = 100;
}

TEST_F(WithTable, AWholePassFromTheInputs) {
    setWorkedInputs(v);
    v.table.restore(); // the fixture has read the catalogue
    wendixar::computationPass(v);
    // Exact equality ties the constants used by the other tests to what the column analysis really
    // delivers.
    EXPECT_EQ(v.CO, workedForces.CO);
    EXPECT_EQ(v.COR, workedForces.COR);
    EXPECT_EQ(v.TR, workedForces.TR);
    EXPECT_EQ(v.LOR, workedForces.LOR);
    // Agrees with 400 x 0.3 kgf/m2 over 6 m by half the 20 m span, times cos 15°: 7200 x 0.9659 =
    // 6954.67.
    EXPECT_EQ(v.CN, 6954.6650390625f);
    EXPECT_EQ(v.Z1, 3);
    EXPECT_EQ(v.Z2, 0);
    EXPECT_EQ(v.Z3, 2);
    // One load takes 204 items, and the pass doesn't rewind the table itself.
    EXPECT_EQ(v.table.position(), 204u);
}

struct PassStop {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*inputs)(wendixar::Wendixar&);
    const char* text;
};

TEST_F(WithTable, PassesThatEndInAStopMessage) {
    const PassStop cases[] = {
        // H = 8, LO = 30, HP = 20, VV = 200: the exterior chord needs 43.1 cm2.
        {"forces beyond the catalogue",
         [](wendixar::Wendixar& v) { v.H = 8, v.LO = 30, v.HP = 20, v.VV = 200; }, noMaterial},
        // PP = -20 makes the dead load 0 and PE = 0 the snow load: CM + CN = 0
        // leaves the amplification without a number.
        {"no axial load", [](wendixar::Wendixar& v) { v.PP = -20, v.PE = 0; }, noMaterial},
        {"no axial load, no wind", [](wendixar::Wendixar& v) { v.PE = -40, v.HN = 1, v.AL = 0, v.VV = 0; },
         noMaterial},
    };
    for (const PassStop& c : cases) {
        setWorkedInputs(v);
        c.inputs(v);
        // The previous pass stopped in the member design, after the catalogue was read. A second
        // load without this would start behind those items.
        v.table.restore();
        try {
            wendixar::computationPass(v);
            ADD_FAILURE() << c.name;
        } catch (const common::StopPass& stop) {
            EXPECT_EQ(stop.message.text, c.text) << c.name;
        }
    }
}

// Without C:\KORVEN the opening and then every line raise a dialog, each
// naming the block that writes the line.
TEST_F(WithTable, WithoutTheReportDirectoryEachLineNamesItsBlock) {
    setWorkedInputs(v);
    v.table.restore();
    wendixar::computationPass(v);
    wendixar::resultsScreen(v);
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(wendixar::report(v));
    const std::vector<int> expected = {
        3502,                                     // the opening
        3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-7
        3550, 3560, 3560, 3570, 3575, 3580, 3590, // 8-14
        3590, 4000, 4000, 4010, 4020, 4040, 4050, // 15-21
        4060, 4070, 4080, 4081, 4082, 4083, 4084, // 22-28
        4084, 4090, 4091, 4092, 4093, 4094, 4095, // 29-35
        4096, 4097, 4098,                         // 36-38
    };
    EXPECT_EQ(dialogs.statements(), expected);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// Allowable stresses out of a whole number's range name their lines (27,
// 28), not the step that ran before.
TEST_F(WithTable, AnOverflowNamesItsLine) {
    setWorkedInputs(v);
    v.table.restore();
    wendixar::computationPass(v);
    wendixar::resultsScreen(v);
    v.SADMC = 1e6f, v.SADMT = 1e6f;
    testing_support::DialogRecorder dialogs;
    platform::setStatement(5010); // the lookup of a pass
    common::writeReport(wendixar::report(v));
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{4083, 4084}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.code, 6);
}

// Needs neither the drive nor the catalogue, so it runs without the fixture.
TEST(WendixarScreen, TheColumnLabelsOnThePortalRows) {
    wendixar::Wendixar v;
    const auto screen = wendixar::dataEntryScreen(v);
    EXPECT_EQ(screen.title, "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFILES U RETICULADO C     LRFD   DATOS   ");
    struct Row {
        int row;
        const char* name;
        const char* label;
    } rows[] = {
        {5, "L", "   LUZ DEL PORTICO       ..........................(m)        L =        "},
        {6, "AL", "   PENDIENTE DE LA CUBIERTA  (DE 0 A 60º)  ........(grados)  AL =        "},
        {7, "H", "   ALTURA DE COLUMNAS  ............................(m)        H =        "},
        {8, "PV", "   PESO DE UNA VIGUETA O CORREA  ..................(kgf)     PV =        "},
        {9, "PMC", "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        "},
        {10, "SEP", "   SEPARACION ENTRE PORTICOS O CERCHAS  ..........(m)       SEP =        "},
        {11, "NV", "   NUMERO DE VIGUETAS POR VANO  ...................          NV =        "},
        {12, "LO", "   LONGITUD LIBRE DE CORDON DE LA COLUMNA .........(cm)      LO =        "},
        {13, "HP", "   DIMENSION TRANSVERSAL DE LA COLUMNA  ...........(cm)      HP =        "},
        {14, "", "   DATOS DEL MATERIAL:"},
        {15, "FY", "   TENSION DE FLUENCIA DEL MATERIAL  ..............(Kgf/cm2) FY =       "},
        {16, "", "   CARGAS:"},
        {17, "PP", "   PESO DEL PORTICO INCLUYENDO ACCESORIOS .........(Kg/m2)   PP =       "},
        {18, "PE", "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      "},
        {19, "HN", "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      "},
        {20, "VV", "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      "},
    };
    ASSERT_EQ(screen.rows.size(), std::size(rows) + 1); // and the closing rule on row 21
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(screen.rows[i].row, rows[i].row);
        EXPECT_EQ(screen.rows[i].name, rows[i].name);
        EXPECT_EQ(screen.rows[i].text, rows[i].label);
    }
    EXPECT_EQ(screen.rows.back().row, 21);
    // These are addresses of v's own fields, compared in order. AL, PE, HN and VV are absent: a
    // flat roof, no snow and no wind are valid zeros.
    const std::vector<float*> required = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP, &v.FY, &v.PP};
    EXPECT_EQ(screen.zeroChecks, required);
}

} // namespace

/*
 * Checks one computation pass of a portal frame, its results screen and its report against worked
 * values. Each test starts from the same input data and runs the pass, then reads the variables,
 * the screen lines or the report lines. Where the chord named in the report matters, resultsScreen
 * runs in between, because it stores MAYOR. The last two tests go through the calculator and write
 * the report to a temporary drive, with a recorder that collects the dialogs raised on the way.
 */
#include "miraxold.h"

#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/src/clock.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using common::lineText;

// The worked loads with H = 6, LO = 40 and a girder of 60 cm.
miraxold::Miraxold workedFrame() {
    miraxold::Miraxold v;
    // The same values as the default Inputs of the headless test; changing them here alters the
    // members, the texts and the line checks of the tests below.
    v.L = 20, v.AL = 15, v.H = 6, v.PV = 30, v.PMC = 10, v.SEP = 5, v.NV = 10, v.LO = 40, v.HP = 60;
    v.FY = 2530, v.PP = 15, v.PE = 150, v.HN = 0.5f, v.VV = 100;
    v.projectName = "NAVE 1";
    v.NARCOS = 3;
    return v;
}

TEST(MiraxoldPass, ChoosesTheMembersOfTheWorkedFrame) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    EXPECT_EQ(v.Z1, 16); // 9.49 cm2: row 15 holds 9.45
    EXPECT_EQ(v.Z2, 3);
    EXPECT_EQ(v.Z3, 13);
    // K is the areaFactor that computationPass hands to designMembers.
    EXPECT_EQ(v.K, 7);
    EXPECT_EQ(v.table.position(), 204u);
}

TEST(MiraxoldPass, AChordNoProfileCarriesStopsInsteadOfShowingTheHeaviest) {
    auto v = workedFrame();
    // A shallower girder needs more chord force for the same moment: the 9.49 cm2 asked for at 60
    // cm grows to 13.9 at 40.
    v.HP = 40; // the top chord needs 13.9 cm2, more than 200x50x4 has
    try {
        miraxold::computationPass(v);
        // FAIL leaves the test function, so the check on ACS below is reached only after a stop.
        FAIL();
    } catch (const common::StopPass& stop) {
        EXPECT_EQ(stop.message.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    }
    // The frame lives outside the try block, so the area asked for can still be read after the
    // pass was cut short.
    EXPECT_GT(v.ACS, 11.47f);
}

TEST(MiraxoldResults, LinesOfTheWorkedFrame) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    const auto screen = miraxold::resultsScreen(v);
    EXPECT_EQ(v.MAYOR, 16);
    EXPECT_EQ(screen.questionRow, 20);
    EXPECT_EQ(screen.questionColumn, 8);
    const char* expected[] = {
        "PERALTE DEL PORTICO:  60 cm",
        "SEPARACION DE PUNTOS SOLDADOS: 40 cm",
        "CORDON SUPERIOR PERFIL U 200x50x4",
        "CORDON INFERIOR PERFIL U 125x50x4",
        "RETICULADO PERFIL C      100x50x15x2",
        "INVERSION DE MOMENTOS ADOPTAR CORDONES U 200x50x4",
        "HASTA : 1.73  m HORIZONTALES DE UNION COLUMNA DINTEL",
        "MISMOS CORDONES Y RETICULADO ADOPTAR H= 1.34 m",
        "PERPENDICULAR UNION COLUMNA DINTEL",
        "DATOS DE LAS COLUMNAS:",
        "COLUMNA DE 60 cm DE LADO TRANSVERSAL ",
        "CORDONES PERFIL U 200x50x4",
        "RETICULADO PERFIL C 100x50x15x2",
        "VACIADO DE HORMIGON 210 A Y1= 1.23 m DEL NIVEL RASANTE",
        "INICIO DE VARIACION DE SECCION A Y1A= 4.19 m DEL NIVEL RASANTE",
    };
    // An assertion, not an expectation: the loop indexes expected by the line number and would run
    // past its end if the screen had more lines.
    ASSERT_EQ(screen.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        // The fifteen lines fill rows 4 to 18 without a gap, in the order of the list.
        EXPECT_EQ(screen.lines[i].row, static_cast<int>(i) + 4);
        EXPECT_EQ(screen.lines[i].column, 8);
        EXPECT_EQ(lineText(screen.lines[i].items), expected[i]) << i;
    }
}

TEST(MiraxoldResults, TheLargerChordIsTheHeavierRowOfTheTwo) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    // Set after the pass, which would otherwise overwrite both rows. The two orders, 3 with 5 and
    // 5 with 3, show that the result does not depend on which chord is the larger.
    v.Z1 = 3, v.Z3 = 5;
    miraxold::resultsScreen(v);
    EXPECT_EQ(v.MAYOR, 5);
    v.Z1 = 5, v.Z3 = 3;
    const auto screen = miraxold::resultsScreen(v);
    EXPECT_EQ(v.MAYOR, 5);
    // Index 5 is screen row 9, since the lines start at row 4.
    EXPECT_EQ(lineText(screen.lines[5].items), "INVERSION DE MOMENTOS ADOPTAR CORDONES U 80x40x3");
}

TEST(MiraxoldReport, FiftyTwoLinesWithTheirOwnTexts) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    miraxold::resultsScreen(v);
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    const auto lines = miraxold::reportLines(v);
    platform::detail::setFixedClock("");
    ASSERT_EQ(lines.size(), 52u);
    // Counts from 1, as the block table of the report does.
    auto at = [&](int n) { return lineText(lines[n - 1]); };
    EXPECT_EQ(at(5), " DIMENSIONAMIENTO DE PORTICO DE SECCION RECTA PERFILES U");
    EXPECT_EQ(at(22), "   ANGULO DE RETICULADO: 72  Grados");
    EXPECT_EQ(at(26), "   INVERSION DE MOMENTOS ADOPTAR CORDONES U 200x50x4");
    EXPECT_EQ(at(27), "   HASTA : 1.73 m  DE UNION COLUMNA DINTEL");
    EXPECT_EQ(at(29), "   MEDIDOS PERPEDICULARMENTE A LA UNION COLUMNA DINTEL");
    EXPECT_EQ(at(32), "   COLUMNA DE 60 cm DE LADO TRANSVERSAL ");
    EXPECT_EQ(at(38), "   TENSION ADMISIBLE EN COMPRESION :  1390 Kgf/cm2");
    // The allowable stress follows FY: 35088 for 60000 in the overflow test below means about
    // 1479.5 for 2530, shown as 1480.
    EXPECT_EQ(at(39), "   TENSION ADMISIBLE EN TRACCION :  1480 Kgf/cm2");
    for (int n : {30, 43, 48, 49, 50, 51}) EXPECT_TRUE(lines[n - 1].empty()) << n;
}

TEST(MiraxoldReport, HalvesOfTheRoundedLinesGoUp) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    // Overwritten after the pass. 0.125 is exact in binary, so both values are true halves: 12.5
    // hundredths goes up to 13, and -12.5 goes up to -12, not away from zero.
    v.XMAX = 0.125f;
    v.Y1 = -0.125f;
    const auto lines = miraxold::reportLines(v);
    EXPECT_EQ(lineText(lines[26]), "   HASTA : .13 m  DE UNION COLUMNA DINTEL");
    EXPECT_EQ(lineText(lines[34]), "   VACIADO DE HORMIGON 210 A Y1=-.12 m DEL NIVEL RASANTE");
}

// Without C:\KORVEN the opening fails and every line raises a dialog of
// its own: each names the block of its line in the report's table.
TEST(MiraxoldReport, EachDialogNamesTheBlockOfItsLine) {
    auto v = workedFrame();
    miraxold::computationPass(v);
    const common::Calculator calculator = miraxold::calculator(v);
    // Run for its effect on v, as the frame would do before asking for the report.
    calculator.results();
    testing_support::TempDrive drive;
    // std::filesystem::remove takes away only a file or an empty directory, so this must come
    // before anything is written there.
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(calculator.report());
    const std::vector<int> blocks = {
        3502,                                           // the opening
        3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-8
        3550, 3560, 3560, 3570, 3575, 3580, 3590, 3590, // 9-16
        4000, 4000, 4010, 4020, 4040, 4050, 4060, 4070, // 17-24
        4075, 4076, 4077, 4078, 4079, 4079, 4080, 4081, // 25-32
        4082, 4083, 4084, 4085, 4086, 4087, 4088, 4090, // 33-40
        4091, 4092, 4092, 4093, 4094, 4095, 4096, 4096, // 41-48
        4096, 4096, 4097, 4098,                         // 49-52
    };
    // One dialog for the opening and one for each of the 52 lines, 53 in all and in writing order.
    EXPECT_EQ(dialogs.statements(), blocks);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// A yield stress of 60000 puts the allowable tension stress (35088) past a
// whole number's range: its Overflow names the tension line's block.
TEST(MiraxoldReport, AnOverflowNamesItsLine) {
    auto v = workedFrame();
    v.FY = 60000;
    // The pass itself completes with this stress; the overflow comes only with the report.
    miraxold::computationPass(v);
    const common::Calculator calculator = miraxold::calculator(v);
    calculator.results();
    testing_support::TempDrive drive;
    testing_support::DialogRecorder dialogs;
    common::writeReport(calculator.report());
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 6);
    EXPECT_EQ(dialogs.dialogs[0].statement, 4088);
}

} // namespace

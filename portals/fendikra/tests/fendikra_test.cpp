// FENDIKRA's own tables on the shared frame: its title, its computation
// chain, its result lines and its 50 report lines.
#include "portals/fendikra/fendikra.h"
#include "worked_case.h"

#include "common/stop.h"
#include "common/tests/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using common::lineText;
using fendikra::Fendikra;

// The worked case of the loads with H = 6, LO = 40 and a girder depth HP of
// 150 cm, so that every member finds its row.
void setDeepGirder(Fendikra& v) {
    fendikra_test::setWorkedData(v, 15, 150);
    v.NARCOS = 2;
    v.projectName = "NAVE";
}

// The 77 characters include the blanks at both ends of the title. The zero check is compared by
// address: the screen refers to the caller's own HP, so v has to live as long as the screen.
TEST(FendikraDataEntry, PortalScreenWithItsOwnTitle) {
    Fendikra v;
    const common::DataEntryScreen s = fendikra::dataEntryScreen(v);
    EXPECT_EQ(s.title, "   DIMENSIONAMIENTO DE PORTICOS DE SECCION VARIABLE PERFILES   LRFD  DATOS   ");
    EXPECT_EQ(s.title.size(), 77u);
    EXPECT_EQ(s.promptRow, 22);
    EXPECT_FALSE(s.restoreTableOnEntry);
    ASSERT_EQ(s.zeroChecks.size(), 10u);
    EXPECT_EQ(s.zeroChecks[7], &v.HP);
}

// The haunched frame under the worked case needs a top chord of about 25.9
// cm2, more than the heaviest U row: a stop message, never row 16 shown as
// the design.
TEST(FendikraDesign, TopChordBeyondTheCatalogueIsAStop) {
    // Only the depth differs from the case that finds all its rows: 40 cm in place of 150.
    Fendikra v;
    setDeepGirder(v);
    v.HP = 40;
    try {
        fendikra::computationPass(v);
        FAIL() << "no stop message; Z1 = " << v.Z1;
    } catch (const common::StopPass& stop) {
        EXPECT_EQ(stop.message.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
        EXPECT_EQ(stop.message.row, 5);
        EXPECT_EQ(stop.message.column, 15);
        EXPECT_EQ(stop.message.beeps, common::Beeps::BeforeCursor);
    }
    // The required area stays in v after the stop, and it exceeds the last U row, which is why no
    // row was chosen.
    EXPECT_GT(v.ACS, v.catalogue.ACU[16]);
}

TEST(FendikraDesign, PassRunsTheHaunchedFrameBeforeTheDesign) {
    Fendikra v;
    setDeepGirder(v);
    fendikra::computationPass(v);
    // 2.89 + 1.6 + 2 * 1.1 = 6.69, summed in double and rounded once to single, so an exact
    // comparison holds. The value also proves that the geometry step passed to the loads was run.
    EXPECT_EQ(v.THE12, 6.69f);
    EXPECT_EQ(v.K, 7) << "the member design sets the area factor after the frame used K";
    // The catalogue load must use up the whole table; items left over would mean that rows and
    // data had slipped against each other.
    EXPECT_EQ(v.table.position(), v.table.size());
    EXPECT_EQ(v.Z1, 12);
    EXPECT_EQ(v.Z2, 12);
    EXPECT_EQ(v.Z3, 10);
}

TEST(FendikraResults, LinesOfTheDeepGirder) {
    Fendikra v;
    setDeepGirder(v);
    fendikra::computationPass(v);
    const common::ResultsScreen screen = fendikra::resultsScreen(v);
    EXPECT_EQ(screen.questionRow, 19);
    EXPECT_EQ(screen.questionColumn, 8);
    std::vector<std::string> texts;
    // The row number goes in front of the text, so one comparison covers both wording and place.
    for (const common::ResultLine& line : screen.lines)
        texts.push_back(std::to_string(line.row) + ":" + lineText(line.items));
    // On row 10 the second figure is followed by two blanks, one from the number and one from the
    // text after it. A hundredths figure drops its closing zero, hence 1.5 and not 1.50.
    const std::vector<std::string> expected = {
        "4:PERALTE DEL PORTICO: 150 cm A: 8.68 m HORIZONTALES UNION VIGA-COL",
        "5:SEPARACION DE PUNTOS SOLDADOS: 40 cm",
        "6:CORDON SUPERIOR PERFIL U 100x50x4",
        "7:CORDON INFERIOR PERFIL U 125x50x3",
        "8:RETICULADO PERFIL C      100x50x15x4",
        "9:ADOPTAR CORDONES U 100x50x4",
        "10:ADOPTAR 1.55 m HORIZONTAL A 1.5  m DEBAJO DE UNION COL-VIGA",
        "11:PERALTE EN CUMBRERA: 1.43 m",
        "12:DATOS DE LAS COLUMNAS:",
        "13:COLUMNA DE 1.04 m DE BASE",
        "14:CORDONES PERFIL U 100x50x4",
        "15:RETICULADO PERFIL C 100x50x15x4",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(v.MAYOR, 12);
}

// The larger chord is the heavier of the two U rows.
TEST(FendikraResults, LargerChordNamesTheHeavierRow) {
    Fendikra v;
    setDeepGirder(v);
    fendikra::computationPass(v);
    // In the worked case the top chord has the larger row, 12 against 10. Overwriting both after
    // the pass makes the bottom chord the larger, so the choice is tested the other way round.
    // Index 5 is the line on screen row 9.
    v.Z1 = 3;
    v.Z3 = 14;
    EXPECT_EQ(lineText(fendikra::resultsScreen(v).lines[5].items), "ADOPTAR CORDONES U 200x50x3");
    EXPECT_EQ(v.MAYOR, 14);
}

TEST(FendikraReport, FiftyLinesWithItsOwnLines) {
    Fendikra v;
    setDeepGirder(v);
    fendikra::computationPass(v);
    fendikra::resultsScreen(v);
    const auto lines = fendikra::reportLines(v);
    // Has to stop the test on a wrong count, since the loop below indexes up to the fiftieth line.
    ASSERT_EQ(lines.size(), 50u);
    const std::vector<std::pair<int, std::string>> expected = {
        {5, " DIMENSIONAMIENTO DE PORTICO DE SECCION U VARIABLE "},
        {19, "   LUZ DEL PORTICO: 20  m"},
        {20, "   PERALTE DEL PORTICO: 150 cm A: 8.68 m HORIZONTALES UNION VIGA-COL"},
        {22, "   ANGULO DE RETICULADO: 82  Grados"},
        {25, "   RETICULADO PERFIL C      100x50x15x4"},
        {26, "   ADOPTAR CORDONES U 100x50x4"},
        {27, "   ADOPTAR 1.55 m HORIZONTAL A 1.5  m DEBAJO DE UNION COL-VIGA"},
        {28, "   PERALTE EN CUMBRERA: 1.43 m"},
        {29, ""},
        {30, "   DATOS DE LAS COLUMNAS:"},
        {31, "   COLUMNA DE 1.04 m DE BASE"},
        {32, "   CORDONES PERFIL U 100x50x4"},
        {33, "   RETICULADO PERFIL C 100x50x15x4"},
        {34, "   TENSION DE FLUENCIA DEL MATERIAL:  2400  Kgf / cm2"},
        {37, ""},
        {38, "   MOMENTO MAXIMO EN LA BASE: 7885.136 Kgf m"},
        {42, "   DATOS GEOMETRICOS"},
        {50, std::string(50, ' ') + "ENCARGADO O RESPONSABLE"},
    };
    // The expected numbers count from 1 as on paper, the vector from 0.
    for (const auto& [number, text] : expected) EXPECT_EQ(lineText(lines[number - 1]), text) << "line " << number;
}

// Without C:\KORVEN the opening (block 3503) fails and every line raises a
// dialog of its own: each names the block of its line in the report's table.
TEST(FendikraReport, EachDialogNamesTheBlockOfItsLine) {
    Fendikra v;
    setDeepGirder(v);
    fendikra::computationPass(v);
    const common::Calculator calculator = fendikra::calculator(v);
    calculator.results();
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(calculator.report());
    const std::vector<int> blocks = {
        3503,                                           // the opening
        3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-8
        3550, 3560, 3560, 3570, 3575, 3580, 3590, 3590, // 9-16
        4000, 4000, 4010, 4020, 4040, 4050, 4060, 4070, // 17-24
        4071, 4072, 4073, 4074, 4074, 4075, 4076, 4077, // 25-32
        4078, 4079, 4080, 4081, 4081, 4090, 4091, 4092, // 33-40
        4092, 4093, 4094, 4095, 4096, 4096, 4096, 4096, // 41-48
        4097, 4098,                                     // 49-50
    };
    EXPECT_EQ(dialogs.statements(), blocks);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
}

} // namespace

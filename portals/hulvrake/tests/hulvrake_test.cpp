// HULVRAKE's own tables on the shared frame: its data-entry screen and
// gates, its sizing from row 2 with its stop texts, its result lines with the
// hundredths cut and its 49 report lines.
#include "portals/hulvrake/hulvrake.h"
#include "worked_case.h"

#include "common/stop.h"
#include "common/tests/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::lineText;
using hulvrake::Hulvrake;

// Sets inputs only: every computed field stays 0 until a test runs computationPass or
// twoSlopeGeometry, and MAYOR stays 0 until resultsScreen is called.
void setWorkedCase(Hulvrake& v) {
    hulvrake_test::setWorkedData(v);
    v.NARCOS = 2;
    v.projectName = "NAVE";
}

TEST(HulvrakeDataEntry, RowsWithoutDepthAndPromptOnRow21) {
    Hulvrake v;
    // The screen keeps addresses of v's fields and its gates capture v by reference, so v has to
    // outlive s.
    const common::DataEntryScreen s = hulvrake::dataEntryScreen(v);
    EXPECT_EQ(s.title, "   PORTICOS DE DOBLE CAIDA Y ARCO DE DIRECTRIZ CIRCULAR      LRFD    DATOS   ");
    std::vector<std::pair<int, std::string>> rows;
    // A row with a value pointer is an input and is compared by name; a row without one is a
    // heading or rule and is compared by its text. Rows that stood below the removed depth row 13
    // have moved up by one, so FY is expected on 14 rather than 15.
    for (const common::EntryRow& r : s.rows) rows.emplace_back(r.row, r.value ? std::string(r.name) : std::string(r.text));
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "L"},   {6, "AL"},  {7, "H"},  {8, "PV"},  {9, "PMC"},  {10, "SEP"}, {11, "NV"},
        {12, "LO"}, {13, "   DATOS DEL MATERIAL:"}, {14, "FY"}, {15, "   CARGAS:"},
        {16, "PP"}, {17, "PE"}, {18, "HN"}, {19, "VV"},
        {20, "   ---------------------------------------------------------------------------"},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(s.rows[0].text, "   LUZ DEL PORTICO (MAXIMO 60 m.)      ............(m)        L =        ");
    EXPECT_EQ(s.rows[1].text, "   1ra PENDIENTE DE (SOLO 30º) SE ASUME 14º 2da....(grados)  AL =        ");
    // H stands for the rows whose label comes unchanged from the shared portal screen; only the
    // labels of L and AL are replaced.
    EXPECT_EQ(s.rows[2].text, "   ALTURA DE COLUMNAS  ............................(m)        H =        ");
    EXPECT_EQ(s.promptRow, 21);
    EXPECT_EQ(s.answerColumn, 68);
    EXPECT_TRUE(s.restoreTableOnEntry);
    // Compares addresses, so both the fields and their order are pinned. AL is absent because the
    // slope gate already holds at 0, and PE, HN and VV because 0 is a valid entry for them.
    const std::vector<float*> zero = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.FY, &v.PP};
    EXPECT_EQ(s.zeroChecks, zero);
}

// The chain: "L", the span gate, "AL", the slope gate, then the other names.
TEST(HulvrakeDataEntry, SpanGateBeforeSlopeAndBothStrict) {
    Hulvrake v;
    const common::DataEntryScreen s = hulvrake::dataEntryScreen(v);
    // Stops the test here if the chain is too short, since the lines below index up to step 3.
    ASSERT_GE(s.chain.size(), 4u);
    EXPECT_EQ(s.chain[0].name, "L");
    EXPECT_EQ(s.chain[1].kind, common::ChainStep::Kind::Gate);
    EXPECT_EQ(s.chain[2].name, "AL");
    EXPECT_EQ(s.chain[3].kind, common::ChainStep::Kind::Gate);
    for (const common::ChainStep& step : s.chain) EXPECT_NE(step.name, "HP");
    struct Case { float L, AL; bool spanHolds, slopeHolds; };
    // The limits themselves pass: 60 does not hold the span gate but 60.001 does. The slope is
    // tried just under and just over 30, because the gate is built from two strict comparisons.
    // With 70 and 0 both gates hold, which shows that neither depends on the other's field.
    const Case cases[] = {
        {60, 30, false, false}, {60.001f, 30, true, false}, {70, 0, true, true},
        {20, 0, false, true},   {20, 29.99f, false, true},  {20, 30.01f, false, true},
    };
    for (const Case& c : cases) {
        // Changing v after the screen was built is enough, as the gates read the fields at the
        // moment they are called.
        v.L = c.L;
        v.AL = c.AL;
        EXPECT_EQ(s.chain[1].gate(), c.spanHolds) << c.L;
        EXPECT_EQ(s.chain[3].gate(), c.slopeHolds) << c.AL;
    }
}

// The noFit stop is taken over from the shared profile stops, while the other two are HULVRAKE's
// own. A change to the shared text or position therefore shows up here as well.
TEST(HulvrakeSizing, StopTextsNameTheDepthHpAndMessage3StandsOnRow3) {
    const common::SizingRules& r = hulvrake::sizingRules;
    EXPECT_EQ(r.firstRow, 2);
    EXPECT_EQ(r.stops.noFit.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(r.stops.noFit.row, 5);
    EXPECT_EQ(r.stops.noFit.beeps, common::Beeps::BeforeCursor);
    EXPECT_EQ(r.stops.buckling.text, "REVISA EN DATOS HP , LO o FY, ENTER PARA SEGUIR");
    EXPECT_EQ(r.stops.buckling.row, 5);
    EXPECT_EQ(r.stops.buckling.beeps, common::Beeps::None);
    EXPECT_EQ(r.stops.slender.text, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HP Y LO, ENTER PARA SEGUIR");
    EXPECT_EQ(r.stops.slender.row, 3);
    EXPECT_EQ(r.stops.slender.column, 15);
    EXPECT_EQ(r.stops.slender.beeps, common::Beeps::AfterCursor);
}

TEST(HulvrakeDesign, WorkedCaseChoosesFromRow2) {
    Hulvrake v;
    setWorkedCase(v);
    hulvrake::computationPass(v);
    // The pass reads the built-in table to its end, so a further pass on the same object needs the
    // reading position put back first. The data-entry screen asks for that with
    // restoreTableOnEntry.
    EXPECT_EQ(v.table.position(), v.table.size());
    for (float z : {v.Z1, v.Z2, v.Z3}) {
        EXPECT_GE(z, 2);
        EXPECT_LE(z, 16);
    }
    // Each pick reaches its area, and the row before it does not.
    EXPECT_GE(v.catalogue.ACU[int(v.Z1)], v.ACS);
    // Holds only while the pick lies above row 2. The search never looks at rows 0 and 1, so a
    // pick of 2 could have a preceding row that is also large enough.
    EXPECT_LT(v.catalogue.ACU[int(v.Z1) - 1], v.ACS);
    EXPECT_GE(v.catalogue.AC[int(v.Z2)], v.AR);
    EXPECT_GE(v.catalogue.ACU[int(v.Z3)], v.ACI);
}

// A member that row 0 would carry is still sized on row 2.
TEST(HulvrakeDesign, LightMembersTakeRow2) {
    Hulvrake v;
    setWorkedCase(v);
    v.PV = 1;
    v.PMC = 1;
    v.PP = 1;
    v.SEP = 0.2f;
    v.PE = 0;
    v.VV = 0;
    v.L = 6;
    hulvrake::computationPass(v);
    // Proves the case is light enough for row 0 to carry the top chord; without this, a pick of 2
    // could come from the area needed and not from the starting row.
    EXPECT_LT(v.ACS, v.catalogue.ACU[0]);
    EXPECT_EQ(v.Z1, 2);
    EXPECT_EQ(v.Z2, 2);
    EXPECT_EQ(v.Z3, 2);
}

// A top chord beyond the heaviest U row is a stop, not the last row.
TEST(HulvrakeDesign, NoRowWithTheAreaIsAStop) {
    Hulvrake v;
    setWorkedCase(v);
    // Raises the frame spacing from the worked case's 5 m to 12 m, which pushes the top chord's
    // area past the last U row.
    v.SEP = 12;
    try {
        hulvrake::computationPass(v);
        // Reached only if the pass returns normally; Z1 in the message then tells which row was
        // wrongly accepted.
        FAIL() << "no stop message; Z1 = " << v.Z1;
    } catch (const common::StopPass& stop) {
        EXPECT_EQ(stop.message.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
        EXPECT_EQ(stop.message.row, 5);
        EXPECT_EQ(stop.message.column, 15);
    }
}

std::vector<std::string> resultTexts(Hulvrake& v) {
    std::vector<std::string> texts;
    // The loop keeps the returned temporary screen alive while its lines are read. Building the
    // screen also sets v.MAYOR.
    for (const common::ResultLine& line : hulvrake::resultsScreen(v).lines)
        texts.push_back(std::to_string(line.row) + ":" + lineText(line.items));
    return texts;
}

TEST(HulvrakeResults, LinesOfTheWorkedCase) {
    Hulvrake v;
    setWorkedCase(v);
    hulvrake::computationPass(v);
    const common::ResultsScreen screen = hulvrake::resultsScreen(v);
    EXPECT_EQ(screen.questionRow, 19);
    EXPECT_EQ(screen.questionColumn, 8);
    // Profile names are looked up through the chosen rows, so this test pins which row goes to
    // which label and leaves the choice of row to the design tests.
    const std::string top = v.catalogue.E[int(v.Z1)], bottom = v.catalogue.E[int(v.Z3)];
    const std::string lattice = v.catalogue.D[int(v.Z2)];
    const std::string larger = v.catalogue.E[int(std::max(v.Z1, v.Z3))];
    // A printed number brings its own blank on both sides, so a unit text of " m" gives two blanks
    // and "m" gives one. The column base is not cut to hundredths and shows as .4666667.
    const std::vector<std::string> expected = {
        "4:PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO: 1 m",
        "5:SEPARACION DE PUNTOS SOLDADOS(RETICULADO): 40 cm",
        "6:CORDON SUPERIOR PERFIL U " + top,
        "7:CORDON INFERIOR PERFIL U " + bottom,
        "8:RETICULADO PERFIL C      " + lattice,
        "9:ADOPTAR CORDONES U " + larger,
        "10:CORDON INFERIOR ARCO DE DIRECTRIZ CIRCULAR RADIO: 20  m",
        "11:ANGULO 1ra CAIDA: 30º, 2DA CAIDA: 14º",
        "12:DATOS DE LAS COLUMNAS:",
        "13:ANCHO DE COLUMNA EN LA UNION DINTEL: .7  m",
        "14:BASE DE COLUMNA: .4666667  m",
        "15:CORDONES PERFIL U " + larger,
        "16:RETICULADO PERFIL C " + lattice,
    };
    EXPECT_EQ(resultTexts(v), expected);
}

// The ridge depth and the knee width are cut to the hundredth below unless
// within a twentieth of a hundredth of the next.
TEST(HulvrakeResults, HundredthsCutOfDepthAndWidth) {
    struct Case { float L; const char* depth; const char* width; };
    // For 15.12 m the depth 0.756 is cut to .75, not rounded to .76. For 23 m the float lies a
    // hair under 1.15, so a bare cut would give 1.14; the tolerance lifts it to 1.15, while 0.805
    // is too far from .81 and falls to .8.
    const Case cases[] = {
        {15.12f, " .75 ", " .52 "},  // HP 0.756, ANCOL 0.5292
        {12.5f, " .62 ", " .43 "},   // HP 0.625, ANCOL 0.4375
        {17, " .85 ", " .59 "},      // ANCOL 0.595
        {23, " 1.15 ", " .8 "},      // HP held just below 1.15, ANCOL 0.805
    };
    for (const Case& c : cases) {
        Hulvrake v;
        v.L = c.L;
        v.AL = 30;
        v.SEP = 1;
        // Geometry alone fills the depth and the knee width. No catalogue is loaded and the chosen
        // rows are still 0, so only those two lines are worth reading.
        hulvrake::twoSlopeGeometry(v);
        const auto lines = hulvrake::resultsScreen(v).lines;
        EXPECT_EQ(lineText(lines[0].items), std::string("PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO:") + c.depth + "m") << c.L;
        // Index 9 is screen row 13, as the lines start at row 4.
        EXPECT_EQ(lineText(lines[9].items), std::string("ANCHO DE COLUMNA EN LA UNION DINTEL:") + c.width + " m") << c.L;
        // Only the depth is compared in the report, because the report prints the knee width
        // without the cut.
        EXPECT_EQ(lineText(hulvrake::reportLines(v)[19]),
                  std::string("   PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO:") + c.depth + "m") << c.L;
    }
}

TEST(HulvrakeReport, FortyNineLinesWithItsOwnLines) {
    Hulvrake v;
    setWorkedCase(v);
    hulvrake::computationPass(v);
    hulvrake::resultsScreen(v); // sets MAYOR, as the report follows the results screen
    const auto lines = hulvrake::reportLines(v);
    // Must stop the test on a mismatch, since the checks below index up to 48. Report line n is at
    // index n - 1.
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lineText(lines[4]), " PORTICO DE DOBLE CAIDA Y ARCO DE DIRECTRIZ CIRCULAR ");
    EXPECT_EQ(lineText(lines[18]), "   LUZ DEL PORTICO: 20  m");
    EXPECT_EQ(lineText(lines[19]), "   PERALTE CENTRAL (EN CUMBRERA) DEL PORTICO: 1 m");
    EXPECT_EQ(lineText(lines[21]), "   ANGULO DE RETICULADO: 79  Grados");
    EXPECT_EQ(lineText(lines[25]), "   ADOPTAR CORDONES U " + v.catalogue.E[int(v.MAYOR)]);
    EXPECT_EQ(lineText(lines[26]), "   ADOPTAR .7 m HORIZONTAL A UNION COLUMNA-VIGA");
    EXPECT_TRUE(lines[27].empty());
    EXPECT_EQ(lineText(lines[28]), "   DATOS DE LAS COLUMNAS:");
    EXPECT_TRUE(lines[29].empty());
    EXPECT_EQ(lineText(lines[30]), "   COLUMNA DE .4666667 m DE BASE");
    EXPECT_EQ(lineText(lines[33]), "   TENSION DE FLUENCIA DEL MATERIAL:  2400  Kgf / cm2");
    // A search anchored at position 0 tests the beginning of the line only, leaving the moment's
    // value open.
    EXPECT_EQ(lineText(lines[36]).rfind("   MOMENTO MAXIMO EN LA BASE:", 0), 0u);
    EXPECT_TRUE(lines[39].empty());
    EXPECT_EQ(lineText(lines[40]), "   DATOS GEOMETRICOS");
    EXPECT_EQ(lineText(lines[48]),
              std::string(50, ' ') + "ENCARGADO O RESPONSABLE");
}

// Without C:\KORVEN the opening (block 3503) fails and every line raises a
// dialog of its own: each names the block of its line in the report's table.
TEST(HulvrakeReport, EachDialogNamesTheBlockOfItsLine) {
    Hulvrake v;
    setWorkedCase(v);
    hulvrake::computationPass(v);
    const common::Calculator calculator = hulvrake::calculator(v);
    // Has to run before the report is built: it sets MAYOR, which the chord lines use.
    calculator.results();
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    // Has to exist before writeReport so that the dialogs are recorded.
    testing_support::DialogRecorder dialogs;
    common::writeReport(calculator.report());
    const std::vector<int> blocks = {
        3503,                                           // the opening
        3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-8
        3550, 3560, 3560, 3570, 3575, 3580, 3590, 3590, // 9-16
        4000, 4000, 4010, 4020, 4040, 4050, 4060, 4070, // 17-24
        4071, 4072, 4073, 4074, 4075, 4075, 4076, 4077, // 25-32
        4078, 4079, 4080, 4081, 4090, 4091, 4092, 4092, // 33-40
        4093, 4094, 4095, 4096, 4096, 4096, 4096, 4097, // 41-48
        4098,                                           // 49
    };
    EXPECT_EQ(dialogs.statements(), blocks);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
}

} // namespace

// TREMOLAX's own steps with the arch analysis's values set directly: the
// entry screen's table, the member design on either sign of the design
// moment, its stop messages, the result lines and the report lines.
#include "tremolax.h"

#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/screen.h"
#include "platform/src/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using common::lineText;

// An arch whose analysis left FCDIS and MFDIS, with the catalogue loaded.
struct Arch : tremolax::Tremolax {
    Arch(float HP_, float LO_, float FY_, float FCDIS_, float MFDIS_) {
        HP = HP_, LO = LO_, FY = FY_, FCDIS = FCDIS_, MFDIS = MFDIS_;
        common::loadProfileCatalogue(catalogue, table);
    }
};

TEST(TremolaxEntry, ArchRowsGateAndZeroChecks) {
    tremolax::Tremolax v;
    const auto screen = tremolax::dataEntryScreen(v);
    EXPECT_EQ(screen.title, "   DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE PERFILES U   LRFD   DATOS  ");
    EXPECT_EQ(screen.promptRow, 22);
    EXPECT_EQ(screen.menuPath, "C:\\QUELTARO\\MENU.exe");
    const struct {
        int row;
        const char* name;
        float* value;
    } inputs[] = {{5, "L", &v.L},    {6, "AL", &v.AL}, {7, "H", &v.H},   {8, "PV", &v.PV},   {9, "PMC", &v.PMC},
                  {10, "SEP", &v.SEP}, {11, "NV", &v.NV}, {12, "LO", &v.LO}, {13, "HP", &v.HP}, {15, "FY", &v.FY},
                  {17, "PA", &v.PA}, {18, "PE", &v.PE}, {19, "HN", &v.HN}, {20, "VV", &v.VV}};
    std::size_t inputRows = 0;
    for (const auto& row : screen.rows) {
        if (!row.value) continue;
        ASSERT_LT(inputRows, std::size(inputs));
        EXPECT_EQ(row.row, inputs[inputRows].row);
        EXPECT_EQ(row.name, inputs[inputRows].name);
        EXPECT_EQ(row.value, inputs[inputRows].value);
        ++inputRows;
    }
    EXPECT_EQ(inputRows, std::size(inputs));
    // The gate stands right after "AL" and holds for every slope but 30.
    ASSERT_EQ(screen.chain.size(), 15u);
    EXPECT_EQ(screen.chain[1].name, "AL");
    ASSERT_EQ(screen.chain[2].kind, common::ChainStep::Kind::Gate);
    for (float AL : {0.0f, 29.99f, 30.01f, -30.0f, 60.0f}) {
        v.AL = AL;
        EXPECT_TRUE(screen.chain[2].gate()) << AL;
    }
    v.AL = 30;
    EXPECT_FALSE(screen.chain[2].gate());
    const std::vector<float*> zeroChecks = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP, &v.FY, &v.PA};
    EXPECT_EQ(screen.zeroChecks, zeroChecks);
}

// HP = 40 and LO = 60: ANR = atan(4/3), LOR = 50; with FCDIS = 1000 the
// lattice carries 1250 kgf over 50 cm and the shear term of the tension
// chord is 750 kgf.
struct DesignCase {
    float MFDIS;
    float ACS, ACI, SADMC, T;
    float Z1, Z3;
};

TEST(TremolaxMemberDesign, TheSignOfTheDesignMomentChoosesTheCompressedChord) {
    const DesignCase cases[] = {
        // Upper chord compressed by 5000 kgf over 60 cm, lower in tension by
        // 4250 kgf; short columns (slenderness 47.5), picked by the computed area.
        {2000, 4.53961802f, 2.87252975f, 1278.93896f, 4250, 6, 2},
        // The same forces with the chords' roles exchanged.
        {-2000, 2.87252975f, 4.53961802f, 1278.93896f, 4250, 2, 6},
        // 0 belongs to the upper chord: compressed by 0, the lower chord's
        // tension is the shear term alone, negative, and takes row 0.
        {0, 0.815087318f, -0.506917f, 950.782898f, -750, 0, 0},
        // Just below 0 the lower chord is the compressed one.
        {-0.001f, -0.506915331f, 0.815088987f, 950.782898f, -749.997498f, 0, 0},
    };
    for (const DesignCase& c : cases) {
        Arch v(40, 60, 2530, 1000, c.MFDIS);
        tremolax::designMembers(v);
        EXPECT_EQ(v.ANR, 0.927295208f) << c.MFDIS;
        EXPECT_EQ(v.LOR, 50) << c.MFDIS;
        EXPECT_EQ(v.K, 6) << c.MFDIS;
        EXPECT_EQ(v.ACS, c.ACS) << c.MFDIS;
        EXPECT_EQ(v.ACI, c.ACI) << c.MFDIS;
        EXPECT_EQ(v.SADMC, c.SADMC) << c.MFDIS;
        EXPECT_EQ(v.Z1, c.Z1) << c.MFDIS;
        EXPECT_EQ(v.Z3, c.Z3) << c.MFDIS;
        // The lattice is the same in every case: 1250 kgf over LOR.
        EXPECT_EQ(v.AR, 1.63042569f) << c.MFDIS;
        EXPECT_EQ(v.Z2, 0) << c.MFDIS;
        EXPECT_EQ(v.T, c.T) << c.MFDIS;
        EXPECT_EQ(v.SADMT, 1479.53210f) << c.MFDIS;
    }
}

TEST(TremolaxMemberDesign, TheChainedDesignValuesOfTheWorkedArch) {
    // FCDIS and MFDIS as the arch analysis leaves them for the worked inputs
    // (562.66 and -1002.77 rounded).
    Arch v(45, 60, 2530, 562.660706f, -1002.76611f);
    tremolax::designMembers(v);
    EXPECT_EQ(v.ANR, 0.982793748f);
    EXPECT_EQ(v.LOR, 54.083271f);
    // Lower chord: 2228.369 kgf, found by inertia at row 1, slenderness 78.7.
    EXPECT_EQ(v.ACI, 2.2912426f);
    EXPECT_EQ(v.SADMC, 930.05365f);
    EXPECT_EQ(v.Z3, 1);
    // Lattice: 676.234 kgf over 54.08 cm.
    EXPECT_EQ(v.P, 676.234009f);
    EXPECT_EQ(v.AR, 1.34821582f);
    EXPECT_EQ(v.Z2, 0);
    // Upper chord in tension: 1853.262 kgf.
    EXPECT_EQ(v.T, 1853.26208f);
    EXPECT_EQ(v.ACS, 1.25260007f);
    EXPECT_EQ(v.Z1, 0);
}

// A short compressed chord is picked by its computed area, which may name a
// row lighter than the one its inertia needed.
TEST(TremolaxMemberDesign, AShortChordMayTakeALighterRowThanItsInertiaRow) {
    // 1300 kgf over 150 cm needs the inertia of row 3 ("100x50x2"); its
    // slenderness 94.6 makes it a short column of 2.7022 cm2, just above
    // row 1's 2.70: row 2.
    Arch v(40, 150, 2530, 1, 520);
    tremolax::designMembers(v);
    EXPECT_EQ(v.ACS, 2.70215058f);
    EXPECT_EQ(v.SADMC, 684.451355f);
    EXPECT_EQ(v.Z1, 2);
}

// A chord that no U row can carry stops the pass with message 1 where its
// pick stands; the members picked later keep what they held.
struct StopCase {
    const char* what;
    float FY, FCDIS, MFDIS;
    bool latticeSized;
    std::optional<float> Z1; // set by this pass, or kept
};

TEST(TremolaxMemberDesign, AChordWithoutARowStopsWhereItIsPicked) {
    const StopCase cases[] = {
        // Upper chord compressed, 12.70 cm2: stops before the lattice.
        {"upper compressed", 2530, 1000, 6800, false, std::nullopt},
        // Upper chord compressed, 10.76 cm2 at a low yield stress (row 16);
        // the lower chord's tension needs 11.73 cm2.
        {"lower in tension", 600, 10, 1650, true, 16.0f},
        // Lower chord compressed, 12.70 cm2; the upper chord's 10.98 cm2 of
        // tension is picked first (row 16), then the lower chord stops.
        {"lower compressed", 2530, 1000, -6800, true, 16.0f},
        // Both chords beyond the largest U row: the upper chord stops first.
        {"both", 2530, 10, -6800, true, std::nullopt},
    };
    for (const StopCase& c : cases) {
        Arch v(40, 60, c.FY, c.FCDIS, c.MFDIS);
        v.Z1 = v.Z2 = v.Z3 = v.AR = 99;
        try {
            tremolax::designMembers(v);
            ADD_FAILURE() << c.what;
        } catch (const common::StopPass& stop) {
            EXPECT_EQ(stop.message.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR") << c.what;
            EXPECT_EQ(stop.message.beeps, common::Beeps::BeforeCursor) << c.what;
        }
        EXPECT_EQ(v.AR != 99, c.latticeSized) << c.what;
        EXPECT_EQ(v.Z2 != 99, c.latticeSized) << c.what;
        EXPECT_EQ(v.Z1, c.Z1.value_or(99)) << c.what;
        EXPECT_EQ(v.Z3, 99) << c.what; // never the heaviest row in silence
    }
}

Arch workedArch() {
    Arch v(45, 60, 2530, 562.660706f, -1002.76611f);
    v.L = 20, v.AL = 30, v.H = 6, v.PV = 20, v.PMC = 10, v.SEP = 5, v.NV = 10, v.PA = 15, v.PE = 100, v.HN = 0.5f;
    v.VV = 100, v.PI = 3.1416f, v.CN = 250;
    v.projectName = "ARCO 1";
    v.NARCOS = 3;
    tremolax::designMembers(v);
    return v;
}

TEST(TremolaxResults, SevenLinesAndTheQuestionsOnRow19) {
    auto v = workedArch();
    const auto screen = tremolax::resultsScreen(v);
    EXPECT_EQ(v.MAYOR, 1);
    EXPECT_EQ(screen.questionRow, 19);
    const struct {
        int row;
        const char* text;
    } expected[] = {
        {4, "PERALTE DEL ARCO:  45 cm"},
        {5, "SEPARACION DE PUNTOS SOLDADOS: 60 cm"},
        {6, "CORDON SUPERIOR PERFIL U 50x25x2"},
        {7, "CORDON INFERIOR PERFIL U 50x25x3"},
        {8, "RETICULADO PERFIL C      50x25x15x2"},
        {9, "ADOPTAR CORDONES DE:50x25x3"},
        {11, "EL ARCO ESTA APOYADO EN COLUMNAS DE HoAo O METALICAS A CALCULAR"},
    };
    ASSERT_EQ(screen.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        EXPECT_EQ(screen.lines[i].row, expected[i].row);
        EXPECT_EQ(screen.lines[i].column, 8);
        EXPECT_EQ(lineText(screen.lines[i].items), expected[i].text);
    }
}

TEST(TremolaxResults, TheChordsToAdoptAreTheHeavierRowATieKeepsTheUpper) {
    const struct {
        float Z1, Z3, MAYOR;
    } cases[] = {{3, 5, 5}, {5, 3, 5}, {4, 4, 4}};
    for (const auto& c : cases) {
        auto v = workedArch();
        v.Z1 = c.Z1, v.Z3 = c.Z3;
        const auto screen = tremolax::resultsScreen(v);
        EXPECT_EQ(v.MAYOR, c.MAYOR);
        EXPECT_EQ(lineText(screen.lines[5].items), "ADOPTAR CORDONES DE:" + v.catalogue.E[static_cast<int>(c.MAYOR)]);
    }
}

TEST(TremolaxReport, FortyTwoLinesOfTheWorkedArch) {
    auto v = workedArch();
    tremolax::resultsScreen(v);
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    const auto lines = tremolax::reportLines(v);
    platform::detail::setFixedClock("");
    ASSERT_EQ(lines.size(), 42u);
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {1, "PROYECTO:ARCO 1"},
        {2, "FECHA:03-07-2026"},
        {3, "HORA:09:05:01"},
        {7, "DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE PERFILES U"},
        {9, "   VALORES DE DISEÑO"},
        {11, "   CARGA DE NIEVE MAXIMA: 50  Kg/m2"},
        {12, "   PESO ESPECIFICO DE LA NIEVE: 100  Kg/m3"},
        {13, "   EQUIVALENTE A: 50  cm ACUMULADOS"},
        {14, "   VELOCIDAD MAXIMA DE VIENTOS: 100  Km/hr"},
        {16, "   DATOS ESTRUCTURALES"},
        {18, "   LUZ DEL PORTICO: 20  m"},
        {19, "   PERALTE DEL PORTICO: 45  cm"},
        {20, "   SEPARACION DE PUNTOS SOLDADOS: 60  cm."},
        {21, "   ANGULO DE RETICULADO: 56  Grados"},
        {22, "   CORDON SUPERIOR PERFIL U:50x25x2"},
        {23, "   CORDON INFERIOR PERFIL U 50x25x3"},
        {24, "   RETICULADO PERFIL C      50x25x15x2"},
        {25, "   RECOMENDADO ADOPTAR CORDONES DE:50x25x3"},
        {26, "   DATOS PARA DISEÑO DE COLUMNAS:"},
        {27, "   ALTURA DE COLUMNA CONSIDERADO: 6 m"},
        {28, "   CARGA SOPORTADA POR UNA COLUMNA: 562.6607 Kgf"},
        {29, "   MOMENTO SOBRE LA COLUMNA:-1002.77 Kgf m"},
        {30, "   TENSION DE FLUENCIA DEL MATERIAL:  2530  Kgf / cm2"},
        {31, "   TENSION ADMISIBLE EN COMPRESION :  930 Kgf/cm2"},
        {32, "   TENSION ADMISIBLE EN TRACCION :  1480 Kgf/cm2"},
        {34, "   DATOS GEOMETRICOS"},
        {35, "   LONGITUD TOTAL DE CORDONES SUPERIORES : 62.832 m"},
        {36, "   LONGITUD TOTAL DE CORDONES INFERIROES : 59.6904 m"},
        {37, "   LONGITUD TOTAL RETICULADO : 182.2128 m"},
        {42, "                                                  ENCARGADO O RESPONSABLE"},
    };
    for (const auto& e : expected) EXPECT_EQ(lineText(lines[e.line - 1]), e.text) << e.line;
    for (int n : {4, 5, 6, 8, 10, 15, 17, 33, 38, 39, 40, 41}) EXPECT_TRUE(lines[n - 1].empty()) << n;
}

TEST(TremolaxReport, TheMomentWithItsSignAndTheLatticeAngleOfTheSteeperLattice) {
    const struct {
        float MFDIS;
        const char* line;
    } cases[] = {
        {1234.567f, "   MOMENTO SOBRE LA COLUMNA: 1234.57 Kgf m"},
        {-1234.567f, "   MOMENTO SOBRE LA COLUMNA:-1234.57 Kgf m"},
    };
    for (const auto& c : cases) {
        auto v = workedArch();
        v.MFDIS = c.MFDIS, v.FCDIS = 2345.678f, v.HP = 40, v.LO = 60;
        tremolax::latticeGeometry(v);
        const auto lines = tremolax::reportLines(v);
        EXPECT_EQ(lineText(lines[20]), "   ANGULO DE RETICULADO: 53  Grados") << c.MFDIS;
        EXPECT_EQ(lineText(lines[27]), "   CARGA SOPORTADA POR UNA COLUMNA: 2345.678 Kgf") << c.MFDIS;
        EXPECT_EQ(lineText(lines[28]), c.line) << c.MFDIS;
    }
}

// Without C:\KORVEN the opening and then every line raise a dialog, each
// naming the block that writes the line.
TEST(TremolaxDialogs, WithoutTheReportDirectoryEachLineNamesItsBlock) {
    auto v = workedArch();
    tremolax::resultsScreen(v);
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(tremolax::report(v));
    const std::vector<int> expected = {
        3502,                                     // the opening
        3503, 3504, 3505, 3510, 3510, 3510, 3520, // lines 1-7
        3550, 3560, 3570, 3571, 3575, 3580, 3590, // 8-14
        3590, 4000, 4000, 4010, 4020, 4040, 4050, // 15-21
        4060, 4070, 4080, 4081, 4082, 4083, 4084, // 22-28
        4085, 4086, 4087, 4088, 4089, 4090, 4091, // 29-35
        4092, 4093, 4094, 4095, 4096, 4097, 4098, // 36-42
    };
    EXPECT_EQ(dialogs.statements(), expected);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// Whole numbers out of range name their lines: the column height (27) and
// the two allowable stresses (31, 32), not the step that ran before.
TEST(TremolaxDialogs, AnOverflowNamesItsLine) {
    auto v = workedArch();
    tremolax::resultsScreen(v);
    v.H = 1e6f, v.SADMC = 1e6f, v.SADMT = -1e6f;
    testing_support::TempDrive drive;
    testing_support::DialogRecorder dialogs;
    platform::setStatement(5010); // the lookup of the pass
    common::writeReport(tremolax::report(v));
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{4083, 4087, 4088}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.code, 6);
}

} // namespace

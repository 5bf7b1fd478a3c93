#include "common/roundbar_member_design.h"
#include "columns/pravusel/pravusel.h"
#include "columns/pravusel/report_lines.h"
#include "columns/pravusel/result_lines.h"
#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/screen.h"
#include "platform/src/hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pravusel {
namespace {

// The worked case: L = 20, AL = 15, H = 6, PV = 10, PMC = 15, SEP = 6,
// NV = 10, LO = 40, HP = 40, FY = 2400, PP = 20, PE = 400, HN = 0.3,
// VV = 100; two trusses.
void workedCase(Pravusel& v)
{
    v.L = 20, v.AL = 15, v.H = 6, v.PV = 10, v.PMC = 15, v.SEP = 6, v.NV = 10;
    v.LO = 40, v.HP = 40, v.FY = 2400, v.PP = 20, v.PE = 400, v.HN = 0.3f, v.VV = 100;
    v.projectName = "NAVE 1";
    v.NARCOS = 2;
}

std::optional<common::StopMessage> pass(Pravusel& v)
{
    try {
        computationPass(v);
    } catch (const common::StopPass& stop) {
        return stop.message;
    } catch (const common::AbandonPass&) {
        return common::StopMessage{"(abandoned)"};
    }
    return std::nullopt;
}

// Answers every error dialog with Yes and counts them.
struct YesToDialogs {
    YesToDialogs()
    {
        platform::detail::setDialogAnswer([this](int, const std::string& message) {
            messages.push_back(message);
            return true;
        });
    }
    ~YesToDialogs() { platform::detail::setDialogAnswer(nullptr); }
    std::vector<std::string> messages;
};

// Member design of the worked case (CO = 4114.22412, COR = 944.270264,
// TR = 3269.64331, LOR = 44.7213593), K = 4*PI = 12.5664 and a bar of area
// A the inertia A^2/(4*PI):
//   exterior chords: LON = 20, IMIN = 0.04*(4.11422412*1.69) = 0.278121;
//   the 1.979 bar (0.311658) is the first stiff enough; LA = 50.3979;
//   SADM = 1403.50877 - 0.0811509*LA^2 = 1197.38965; the computed area
//   0.04*((SADM-592)/SADM*12.5664) + 4114.22412*1.71/2400 = 3.18552 falls
//   short of P/SADM: ACS = 4114.22412/1197.38965 = 3.43599463;
//   lattice: LON = 44.7213593, IMIN = 0.319163; the 2.850 bar (0.646366);
//   LA = 93.9070; SADM = 687.877686; computed 1.02310 and P/SADM 1.37273
//   fall short of the bar: AR = 2.850;
//   interior chords: AT = 3269.64331/1403.50879 = 2.32962, the 2.850 bar.
TEST(Pravusel, WorkedCaseMembers)
{
    Pravusel v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    EXPECT_EQ(v.K, 12.5664f);
    EXPECT_EQ(v.ACS, 3.43599463f);
    EXPECT_EQ(v.SADMC, 1197.38965f);
    EXPECT_EQ(v.AR, 2.85f);
    EXPECT_EQ(v.SADMT, 1403.50879f);
    EXPECT_EQ(v.ACI, 2.85f);
}

TEST(Pravusel, WorkedCaseResultLines)
{
    Pravusel v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    const common::ResultsScreen screen = resultsScreen(v);
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "SEPARACION TRANSVERSAL DE CORDONES:  40 cm"},
        {5, "SEPARACION LONGITUDINAL DE CORDONES : 16 cm"},
        {6, "SEPARACION DE PUNTOS SOLDADOS: 40 cm"},
        {7, "CORDONES EXTERIORES DE: 20.92 mm"},
        {8, "CORDONES INTERIORES DE: 19.05 mm"},
        {9, "RETICULADO DE: 19.05 mm"},
        {10, "SE ACONSEJA ADOPTAR CORDONES DE: 20.92 mm"},
    };
    ASSERT_EQ(screen.lines.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(screen.lines[k].row, expected[k].first);
        EXPECT_EQ(screen.lines[k].column, 8);
        EXPECT_EQ(common::lineText(screen.lines[k].items, screen.wholeOverflow), expected[k].second);
    }
    EXPECT_EQ(screen.questionRow, 20);
    EXPECT_EQ(v.DS, 20.92f);
    EXPECT_EQ(v.DI, 19.05f);
    EXPECT_EQ(v.MAYOR, 20.92f);
}

// Row 5 rounds HP*0.4 halves away from zero; a spacing beyond a whole
// number shows none after its Overflow dialog, and the row goes on.
TEST(Pravusel, LongitudinalSpacingRow)
{
    const struct {
        float HP;
        const char* text;
        size_t dialogs;
    } cases[] = {
        {41.25f, "SEPARACION LONGITUDINAL DE CORDONES : 17 cm", 0},
        {38.75f, "SEPARACION LONGITUDINAL DE CORDONES : 16 cm", 0},
        {40, "SEPARACION LONGITUDINAL DE CORDONES : 16 cm", 0},
        {-41.25f, "SEPARACION LONGITUDINAL DE CORDONES :-17 cm", 0},
        {100000, "SEPARACION LONGITUDINAL DE CORDONES :cm", 1},
    };
    for (const auto& c : cases) {
        Pravusel v;
        v.HP = c.HP;
        YesToDialogs dialogs;
        const common::ResultsScreen screen = resultsScreen(v);
        EXPECT_EQ(common::lineText(screen.lines[1].items, screen.wholeOverflow), c.text) << c.HP;
        EXPECT_EQ(dialogs.messages.size(), c.dialogs) << c.HP;
    }
}

// Row 10 and the report recommend the thicker chord; a tie keeps DS.
TEST(Pravusel, RecommendedChordIsTheThicker)
{
    const struct {
        float ACS, ACI, MAYOR;
    } cases[] = {
        {3.43599463f, 2.85f, 20.92f},
        {1.267f, 2.85f, 19.05f},
        {2.85f, 2.85f, 19.05f},
    };
    for (const auto& c : cases) {
        Pravusel v;
        v.PI = 3.1416f;
        v.ACS = c.ACS, v.ACI = c.ACI, v.AR = 1.267f;
        resultsScreen(v);
        EXPECT_EQ(v.MAYOR, c.MAYOR) << c.ACS << " " << c.ACI;
    }
}

// Passes away from the worked case: no wind, a negative tension force, a
// tension too large for any bar, no axial load.
TEST(Pravusel, EdgePasses)
{
    const std::string noFit(common::noMaterialText);
    const std::string slender = "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR";
    const struct {
        const char* what;
        float L, AL, H, LO, HP, VV, PP;
        std::string stop; // "" when the pass goes through
        float ACS, AR, ACI;
    } cases[] = {
        // No wind, no forces: the smallest bar everywhere.
        {"no wind, short panels", 20, 15, 6, 20, 10, 0, 20, "", 0.317f, 0.317f, 0.317f},
        // A deep column: the smallest bar is too slender for the lattice
        // once its inertia is A^2/(4*PI).
        {"no wind, deep column", 20, 15, 6, 20, 40, 0, 20, slender, 0.317f, 0, 0},
        // A negative tension force gets the smallest bar.
        {"negative tension", 40, 10, 1, 40, 10, 100, 20, "", 1.71251512f, 1.267f, 0.317f},
        // TR = 7383.87 needs more than the largest bar: stop message 1, and
        // the interior chords keep nothing from this pass.
        {"tension beyond the bars", 20, 15, 6, 20, 20, 100, 20, noFit, 6.08622503f, 1.267f, 0},
        // CM + CN = 0 leaves the forces without a number.
        {"no axial load", 20, 15, 6, 40, 40, 100, -20, noFit, 0, 0, 0},
    };
    YesToDialogs noBucklingLookup; // every member here is a short column or stops
    for (const auto& c : cases) {
        Pravusel v;
        workedCase(v);
        v.L = c.L, v.AL = c.AL, v.H = c.H, v.LO = c.LO, v.HP = c.HP, v.VV = c.VV, v.PP = c.PP;
        if (std::string(c.what) == "no axial load") v.HN = 0;
        const auto stop = pass(v);
        EXPECT_EQ(stop ? std::string(stop->text) : std::string(), c.stop) << c.what;
        EXPECT_EQ(v.ACS, c.ACS) << c.what;
        EXPECT_EQ(v.AR, c.AR) << c.what;
        EXPECT_EQ(v.ACI, c.ACI) << c.what;
    }
    EXPECT_TRUE(noBucklingLookup.messages.empty());
}

// The report of the worked case, line by line (line 7 holds the clock).
TEST(Pravusel, WorkedCaseReportLines)
{
    Pravusel v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    resultsScreen(v);
    const common::Report r = report(v);
    EXPECT_EQ(r.path, "C:\\KORVEN\\COLUMNA DE 4 CORDONES Y RETICULADO .TXT");
    ASSERT_EQ(r.lines.size(), 42u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, ""},
        {3, ""},
        {4, " DIMENSIONAMIENTO DE COLUMNA DE 4 CORDONES Y RETICULADO"},
        {5, ""},
        {6, "   PROYECTO:NAVE 1"},
        {9, "   VALORES DE DISEÑO"},
        {11, "   CARGA DE NIEVE EN COLUMNA: 6954.665  Kgf"},
        {12, "   PESO ESPECIFICO DE LA NIEVE: 400  Kg/m3"},
        {13, "   EQUIVALENTE A: 30  cm ACUMULADOS"},
        {14, "   VELOCIDAD MAXIMA DE VIENTOS: 100  Km/hr"},
        {15, ""},
        {16, "   DATOS ESTRUCTURALES"},
        {18, "   LUZ DEL PORTICO: 20  m"},
        {19, "   LONGITUD TRANSVERSAL DE LA COLUMNA: 40  cm"},
        {20, "   MEDIDA LONGITUDINAL DE LA COLUMNA: 16 cm"},
        {21, "   SEPARACION DE PUNTOS SOLDADOS: 40  cm."},
        {22, "   ANGULO DE RETICULADO: 63  Grados"},
        {23, ""},
        {24, "   CORDONES EXTERIORES DE: 20.92  mm"},
        {25, "   CORDONES INTERIORES DE: 19.05  mm"},
        {26, "   RETICULADO DE: 19.05  mm"},
        {27, "   SE RECOMIENDA ADOPTAR CORDONES DE: 20.92 mm"},
        {28, "   TENSION DE FLUENCIA DEL MATERIAL:  2400  Kgf / cm2"},
        {29, "   TENSION ADMISIBLE EN COMPRESION :  1197 Kgf/cm2"},
        {30, "   TENSION ADMISIBLE EN TRACCION :  1404 Kgf/cm2"},
        {31, "   MOMENTO AMPLIFICADO: 3291.379 Kgf-m"},
        {32, "   FUERZA CORTANTE MAXIMA: 1689.162 Kgf"},
        {33, ""},
        {34, "   DATOS GEOMETRICOS"},
        {35, "   LONGITUD TOTAL DE CORDONES EXTERIORES : 96 m"},
        {36, "   LONGITUD TOTAL DE CORDONES INTERIORES : 96 m"},
        {37, "   LONGITUD TOTAL RETICULADO LOMGITUDINAL: 139.2 m"},
        {38, "   LONGITUD TOTAL RETICULADO TRANSVERSAL: 86.4 m"},
        {39, ""},
        {41, ""},
        {42, std::string(50, ' ') + "ENCARGADO O RESPONSABLE"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(common::lineText(r.lines[line - 1]), text) << line;
}

// The totals for the trusses of the name screen, none or a fraction.
TEST(Pravusel, ReportTotals)
{
    const struct {
        float NARCOS;
        const char *chords, *longitudinal, *transverse;
    } cases[] = {
        {0, " 0 m", " 0 m", " 0 m"},
        {2.5f, " 120 m", " 174 m", " 108 m"},
        {3, " 144 m", " 208.8 m", " 129.6 m"},
    };
    for (const auto& c : cases) {
        Pravusel v;
        v.H = 6, v.NARCOS = c.NARCOS, v.PI = 3.1416f;
        const common::Report r = report(v);
        const auto line = [&](int n) { return common::lineText(r.lines[n - 1]); };
        EXPECT_EQ(line(35), std::string("   LONGITUD TOTAL DE CORDONES EXTERIORES :") + c.chords) << c.NARCOS;
        EXPECT_EQ(line(36), std::string("   LONGITUD TOTAL DE CORDONES INTERIORES :") + c.chords) << c.NARCOS;
        EXPECT_EQ(line(37), std::string("   LONGITUD TOTAL RETICULADO LOMGITUDINAL:") + c.longitudinal) << c.NARCOS;
        EXPECT_EQ(line(38), std::string("   LONGITUD TOTAL RETICULADO TRANSVERSAL:") + c.transverse) << c.NARCOS;
    }
}

// Without C:\KORVEN the opening and then every line raise a dialog, each
// naming the block that writes the line.
TEST(PravuselDialogs, WithoutTheReportDirectoryEachLineNamesItsBlock)
{
    Pravusel v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    resultsScreen(v);
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(report(v));
    const std::vector<int> expected = {
        3502,                                     // the opening
        3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-7
        3550, 3560, 3560, 3570, 3575, 3580, 3590, // 8-14
        3590, 4000, 4000, 4010, 4020, 4030, 4040, // 15-21
        4050, 4050, 4060, 4070, 4071, 4072, 4082, // 22-28
        4083, 4084, 4085, 4086, 4086, 4090, 4091, // 29-35
        4092, 4093, 4094, 4095, 4096, 4097, 4098, // 36-42
    };
    EXPECT_EQ(dialogs.statements(), expected);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// A whole number out of range: the Overflow names the row or the line that
// rounds it, not the step that ran before.
TEST(PravuselDialogs, AnOverflowNamesItsRowOrItsLine)
{
    Pravusel v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    v.HP = 1e6f, v.SADMC = 1e6f, v.SADMT = 1e6f;
    testing_support::TempDrive drive;
    testing_support::DialogRecorder dialogs;
    platform::setStatement(5010); // the lookup of a pass
    const common::ResultsScreen screen = resultsScreen(v);
    common::printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
    EXPECT_EQ(dialogs.statements(), std::vector<int>{810}); // row 5, the longitudinal spacing
    dialogs.dialogs.clear();
    common::writeReport(report(v));
    // Lines 20 (the longitudinal dimension) and 29-30 (the stresses).
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{4030, 4083, 4084}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.code, 6);
}

} // namespace
} // namespace pravusel

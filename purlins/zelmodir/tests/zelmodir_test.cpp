#include "purlins/zelmodir/zelmodir.h"

#include "common/tests/fixtures.h"

#include "platform/src/clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zelmodir::Zelmodir;

// The value to `digits` significant digits, as the worked cases give them.
double significant(double value, int digits) {
    // Printing and reading back yields the double nearest to the rounded decimal, so results can
    // be compared exactly with the literals in the tables: 2530/1.12 = 2258.9286 becomes 2258.93
    // at six digits.
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return std::strtod(text, nullptr);
}

void workedCase(Zelmodir& v, float SEP) {
    v.L = 20, v.AL = 15, v.H = 6, v.SMC = 1.5f, v.PC = 5, v.PMC = 10, v.PE = 100, v.HN = 0.3f, v.VV = 100;
    v.SEP = SEP, v.FY = 2530;
}

// The pass as the frame runs it: true when a profile was chosen.
bool pass(Zelmodir& v) {
    // A Zelmodir can go through several passes, and each must read the catalogue items from the
    // first one again.
    v.table.restore();
    try {
        zelmodir::computationPass(v);
        return true;
    } catch (const common::StopPass& stop) {
        EXPECT_EQ(stop.message.text, "NO EXISTE PERFIL ADECUADO REVISA ENTER PARA SEGUIR");
        EXPECT_EQ(stop.message.beeps, common::Beeps::AfterCursor);
        return false;
    }
}

TEST(ProfileSelection, WorkedCasesTheLightestProfileBelowTheDesignStress) {
    struct Case {
        float SEP;
        double MY, MX; // to five digits
        int U;
        const char* name;
        double FB; // of the chosen row, five digits
        float allowed;
        int actual;
    } cases[] = {
        {3, 104.91, 28.112, 2, "80x40x15x2", 2074.9, 12, 6},
        {6, 419.66, 112.45, 16, "200x50x15x4", 2018.9, 24, 5}, // only the heaviest row passes
    };
    // Doubling the spacing quadruples both moments, 104.91 to 419.66 and 28.112 to 112.45, which
    // moves the choice from row 2 to row 16. The allowed deflection only doubles: 3000/250 = 12
    // mm, 6000/250 = 24 mm.
    for (const Case& c : cases) {
        Zelmodir v;
        workedCase(v, c.SEP);
        ASSERT_TRUE(pass(v)) << c.SEP;
        EXPECT_EQ(significant(v.MY, 5), c.MY) << c.SEP;
        EXPECT_EQ(significant(v.MX, 5), c.MX) << c.SEP;
        EXPECT_EQ(significant(v.AD, 6), 2258.93) << c.SEP;
        EXPECT_EQ(v.U, c.U) << c.SEP;
        EXPECT_EQ(v.catalogue.D[c.U], c.name) << c.SEP;
        EXPECT_EQ(significant(v.FB[c.U], 5), c.FB) << c.SEP;
        for (int u = 0; u < c.U; ++u) EXPECT_GE(v.FB[u], v.AD) << c.SEP << " row " << u;
        // RESX starts at 0 and the deflection divides by it, so it must be set first.
        zelmodir::chosenModulus(v);
        EXPECT_EQ(v.RESX, v.catalogue.WX[c.U]);
        EXPECT_EQ(zelmodir::allowedDeflection(v), c.allowed) << c.SEP;
        EXPECT_EQ(std::lround(zelmodir::actualDeflection(v)), c.actual) << c.SEP;
    }
    Zelmodir v;
    workedCase(v, 3);
    ASSERT_TRUE(pass(v));
    EXPECT_EQ(significant(v.FB[0], 5), 5681.3);
    EXPECT_EQ(significant(v.FB[1], 5), 4184.4);
    zelmodir::chosenModulus(v);
    EXPECT_EQ(significant(zelmodir::actualDeflection(v), 3), 5.56);
}

TEST(ProfileSelection, NoProfileStopsAndTheNextPassReadsTheSameCatalogue) {
    Zelmodir v;
    workedCase(v, 12);
    EXPECT_FALSE(pass(v));
    // The equality is exact, so this repeats the arithmetic in double and narrows only the sum to
    // float.
    EXPECT_EQ(v.FB[16], static_cast<float>(double(v.MY) * 100 / 65.14f + double(v.MX) * 100 / 8.18f));
    EXPECT_GE(v.FB[16], v.AD);
    // Back with the frame spacing corrected: the same choice as a first pass.
    v.SEP = 3;
    ASSERT_TRUE(pass(v));
    EXPECT_EQ(v.catalogue.D[static_cast<int>(v.U)], "80x40x15x2");
    EXPECT_EQ(v.catalogue.PT[2], 2.78f);
}

TEST(ProfileSelection, AStressEqualToTheDesignStressDoesNotPass) {
    Zelmodir v;
    workedCase(v, 3);
    v.AL = 0; // no load along the roof: FB is MY*100/WX alone
    ASSERT_TRUE(pass(v));
    EXPECT_EQ(v.MX, 0);
    const float FB0 = v.FB[0];
    EXPECT_EQ(FB0, static_cast<float>(double(v.MY) * 100 / 3.20f));
    // A yield stress whose design stress is exactly row 0's stress.
    float FY = static_cast<float>(double(FB0) * 1.12);
    while (static_cast<float>(double(FY) / 1.12) < FB0) FY = std::nextafter(FY, 1e9f);
    while (static_cast<float>(double(FY) / 1.12) > FB0) FY = std::nextafter(FY, 0.f);
    // The rounded product may not divide back to FB0, hence the search one float at a time, first
    // up, then down.
    ASSERT_EQ(static_cast<float>(double(FY) / 1.12), FB0);
    v.FY = FY;
    ASSERT_TRUE(pass(v));
    EXPECT_EQ(v.AD, v.FB[0]);
    EXPECT_EQ(v.U, 1); // row 0 fails on the tie; row 1 is far below
    // The smallest increase in yield stress turns the tie into a pass.
    v.FY = std::nextafter(FY, 1e9f);
    ASSERT_TRUE(pass(v));
    EXPECT_EQ(v.U, 0);
}

TEST(DeflectionEstimate, TheDepthIsTheNumberTheNameBeginsWith) {
    struct Case {
        int U;
        double depth; // mm
    } cases[] = {{0, 50}, {1, 50}, {2, 80}, {4, 125}, {8, 200}, {14, 200}, {16, 200}, {12, 100}};
    // Depth does not follow row order: row 8 is 200 mm deep, row 12 only 100. Row 2 gives 0.415 *
    // 100 / 8 = 5.1875 mm.
    for (const Case& c : cases) {
        Zelmodir v;
        v.table.restore();
        common::loadCProfileCatalogue(v.catalogue, v.table);
        v.U = static_cast<float>(c.U);
        zelmodir::chosenModulus(v);
        v.MY = v.RESX; // MY / RESX = 1
        v.SEP = 10;
        EXPECT_NEAR(zelmodir::actualDeflection(v), 0.415 * 100 / (c.depth / 10), 1e-12) << c.U;
    }
}

TEST(ZelmodirReport, TheStressIsTheChosenProfilesAndTheCountSpansTheFrames) {
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    struct Case {
        float NARCOS;
        const char* count;
    } cases[] = {{5, "   NUMERO DE VIGUETAS TOTALES: 32 "}, {1, "   NUMERO DE VIGUETAS TOTALES: 0 "},
                 {0, "   NUMERO DE VIGUETAS TOTALES:-8 "}};
    // Five frames leave four bays of 8 purlins, 32 in all; one frame leaves none, and zero counts
    // as minus one bay.
    for (const Case& c : cases) {
        Zelmodir v;
        workedCase(v, 3);
        v.NARCOS = c.NARCOS;
        ASSERT_TRUE(pass(v));
        zelmodir::resultsScreen(v);
        const auto lines = zelmodir::reportLines(v);
        ASSERT_EQ(lines.size(), 33u);
        EXPECT_EQ(common::lineText(lines[25]), "   TENSION ACTUAL: 2075 Kgf/cm2"); // FB(U), not FY/1.12 = 2259
        EXPECT_EQ(common::lineText(lines[27]), c.count) << c.NARCOS;
    }
    platform::detail::setFixedClock("");
}

// Without C:\KORVEN: the opening's "Path not found", then one "Bad file name
// or number" per line, each naming the block that writes its line.
TEST(ZelmodirReport, EachDialogNamesTheBlockOfItsLine) {
    Zelmodir v;
    workedCase(v, 3);
    ASSERT_TRUE(pass(v));
    zelmodir::resultsScreen(v);
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(zelmodir::report(v));
    const std::vector<int> expected = {3502, 3510, 3510, 3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, 3550,
                                       3560, 3560, 3570, 3575, 3580, 3590, 3590, 4000, 4000, 4010, 4020, 4030,
                                       4040, 4050, 4060, 4081, 4082, 4083, 4084, 4085, 4086, 4087};
    EXPECT_EQ(dialogs.statements(), expected);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// A very strong steel over a long span: row 0 passes, and neither its stress
// nor its deflection fits a whole number; each Overflow names its line, the
// deflection's the block that works it out again.
TEST(ZelmodirReport, AnOverflowNamesItsLine) {
    Zelmodir v;
    workedCase(v, 100);
    v.FY = 1e8f;
    ASSERT_TRUE(pass(v));
    ASSERT_EQ(v.U, 0);
    zelmodir::resultsScreen(v);
    testing_support::TempDrive drive;
    testing_support::DialogRecorder dialogs;
    common::writeReport(zelmodir::report(v));
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{4060, 4081}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.message, "Overflow");
}

} // namespace

#include "purlins/nostarel/nostarel.h"

#include "common/line_items.h"
#include "common/tests/fixtures.h"
#include "purlins/lattice/member_design.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace nostarel {
namespace {

std::string text(const common::LineItems& items) { return common::lineText(items); }

class NostarelPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("QUELTARO_BUILD");
        ASSERT_TRUE(build);
        setenv("QUELTARO_C", (std::string(build) + "/C").c_str(), 1);
        v.L = 20, v.AL = 15, v.TP = 1, v.TC = 1, v.PMC = 10, v.SEP = 6, v.SMC = 1.5f, v.LO = 30, v.HV = 30;
        v.FY = 2530, v.PC = 5, v.PE = 100, v.HN = 0.3f, v.VV = 100;
    }
    void TearDown() override { unsetenv("QUELTARO_C"); }
    Nostarel v;
};

// The triangle's lattice and the top chords over LO/2: with LO = 30 the
// top chords (CO = 699.4) find row 3, a short column at LA = 62.97 whose
// SADM is 1128; sized over LO they would need row 4 (DORPELIN's 1.267).
// The uplift check is sized last, over the whole LO.
TEST_F(NostarelPass, TopChordsBuckleOverHalfTheWeldSpacing)
{
    computationPass(v);
    EXPECT_EQ(v.ACS, 0.713f);
    EXPECT_EQ(static_cast<int>(v.SADMC + 0.5f), 1128);
    EXPECT_EQ(v.sizing.LON, 30);
    EXPECT_EQ(v.AN2, static_cast<float>(std::atan(0.305)));
    EXPECT_EQ(v.LOR, static_cast<float>(double(v.SMV) / (2 * std::sin(double(v.ANR)) * std::sin(double(v.AN2)))));
    EXPECT_EQ(v.DM, 0); // no rungs

    Nostarel overLO = v;
    overLO.table.restore();
    purlins::designTopChords(overLO, overLO.LO);
    EXPECT_EQ(overLO.ACS, 1.267f);
}

// Rows 6 to 12 from column 15; the deflection on row 12 as a whole number
// with either chord type (12.5 shows as 13, 12.49 as 12).
TEST_F(NostarelPass, ResultRows)
{
    const struct {
        float TC, IX;
        const char *top, *bottom, *deflection;
    } cases[] = {
        {1, 642.85f, "CORDONES SUPERIORES DE: 9.53 mm", "CORDON INFERIOR DE: 12.7 mm",
         "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 13 "},
        {2, 643.4f, "CORDONES SUPERIORES DE: .713  cm2", "CORDON INFERIOR DE: 1.267 cm2",
         "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 12 "},
    };
    for (const auto& c : cases) {
        Nostarel w;
        w.PI = 3.1416f, w.TC = c.TC, w.HV = 30, w.SMV = 18.3f, w.LO = 30, w.SEP = 6, w.MAY = 100, w.IX = c.IX;
        w.ACS = 0.713f, w.ACI = 1.267f, w.AR = 0.713f;
        const common::ResultsScreen screen = resultsScreen(w);
        ASSERT_EQ(screen.lines.size(), 7u);
        EXPECT_EQ(screen.lines.back().row, 12);
        EXPECT_EQ(screen.lines.back().column, 15);
        EXPECT_EQ(text(screen.lines[2].items), "SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR: 30 cm");
        EXPECT_EQ(text(screen.lines[3].items), c.top);
        EXPECT_EQ(text(screen.lines[4].items), c.bottom);
        EXPECT_EQ(text(screen.lines[5].items), "RETICULADO DE: 9.53 mm");
        EXPECT_EQ(text(screen.lines[6].items), c.deflection);
        EXPECT_EQ(screen.questionRow, 15);
    }
}

// The report: the title first, the weld-point spacing, the deflection
// line without a unit, no total of purlins; the round-bar body with its
// lengths and the signature after 37 blanks, the angle body with seven
// empty lines and the signature after 38.
TEST_F(NostarelPass, ReportBodies)
{
    for (float TC : {1.0f, 2.0f}) {
        v.TC = TC;
        v.table.restore();
        computationPass(v);
        v.NARCOS = 3;
        const common::Report r = report(v);
        EXPECT_EQ(r.path, "C:\\KORVEN\\CORREAS TRIANGULARES .TXT");
        ASSERT_EQ(r.lines.size(), TC == 2 ? 35u : 36u);
        auto line = [&](int n) { return text(r.lines[n - 1]); };
        EXPECT_EQ(line(1), " DIMENSIONAMIENTO DE VIGUETAS ESCALERILLA Y RETICULADO");
        EXPECT_EQ(line(18), "   SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR: 30  cm.");
        EXPECT_EQ(line(27).substr(0, 21), "   FLECHA ACTUAL:(mm)");
        EXPECT_EQ(line(27).back(), ' ');
        for (const auto& items : r.lines)
            EXPECT_EQ(text(items).find("VIGUETAS TOTALES"), std::string::npos);
        if (TC == 2) {
            for (int n = 28; n <= 34; ++n)
                EXPECT_EQ(line(n), "") << n;
            EXPECT_EQ(line(35), std::string(38, ' ') + "ENCARGADO O RESPONSABLE");
        } else {
            EXPECT_EQ(line(28), "");
            EXPECT_EQ(line(29), "   LONGITUD TOTAL DE CORDONES SUPERIORES: 192 m");
            EXPECT_EQ(line(31), "   LONGITUD TOTAL DE RETICULADO: 278.4 m");
            for (int n = 32; n <= 35; ++n)
                EXPECT_EQ(line(n), "") << n;
            EXPECT_EQ(line(36), std::string(37, ' ') + "ENCARGADO O RESPONSABLE");
        }
    }
}

// A purlin as the member design leaves it, its values set by hand.
Nostarel designed(float TC)
{
    Nostarel v;
    v.PI = 3.1416f, v.TC = TC, v.HV = 30, v.SMV = 18.3f, v.LO = 30, v.SEP = 6, v.MAY = 100, v.IX = 642.85f;
    v.ACS = 0.713f, v.ACI = 1.267f, v.AR = 0.713f, v.FY = 2530, v.SADMC = 1128, v.sizing.SADMT = 2108.333f;
    v.NC = 8, v.NARCOS = 3;
    return v;
}

std::vector<int> joined(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Without C:\KORVEN: the opening's "Path not found", then one "Bad file name
// or number" per line, each naming the DORPELIN step that writes its line;
// each body hands over where DORPELIN's does.
TEST(NostarelReport, EachDialogNamesTheBlockOfItsLine)
{
    const std::vector<int> opening = {3502, 3520, 3520, 3540, 3542, 3550, 3560, 3560, 3570, 3575,
                                      3580, 3590, 3590, 4000, 4000, 4010, 4020, 4030, 4040, 4050};
    const struct {
        float TC;
        std::vector<int> body;
        int handOver;
    } cases[] = {
        {1, {4060, 4070, 4080, 4081, 4082, 4084, 4086, 4087, 4088, 4089, 4090, 4091, 4091, 4092, 4093, 4094, 4095},
         4099},
        {2, {4100, 4105, 4110, 4111, 4112, 4114, 4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123, 4124, 4125}, 4130},
    };
    for (const auto& c : cases) {
        const common::Report r = report(designed(c.TC));
        testing_support::TempDrive drive;
        std::filesystem::remove(drive.root() / "KORVEN");
        testing_support::DialogRecorder dialogs;
        common::writeReport(r);
        EXPECT_EQ(dialogs.statements(), joined(opening, c.body)) << c.TC;
        EXPECT_EQ(dialogs.dialogs.front().code, 76);
        EXPECT_EQ(dialogs.dialogs.back().code, 52);
        EXPECT_EQ(r.handOverBlock, c.handOver) << c.TC;
    }
}

// Whole numbers out of range: the chord spacing (row 7) and the deflection
// (row 12) on the screen, the same and the two allowable stresses in the
// report, each Overflow named by its own row or line, never 0.
TEST(NostarelOverflow, EachNamesItsRowOrLine)
{
    const struct {
        float TC;
        std::vector<int> lines;
    } cases[] = {{1, {4030, 4084, 4086, 4087}}, {2, {4030, 4114, 4116, 4117}}};
    for (const auto& c : cases) {
        Nostarel v = designed(c.TC);
        v.SMV = 1e6f, v.SADMC = 1e6f, v.sizing.SADMT = 1e6f, v.IX = 1e-6f;
        testing_support::TempDrive drive;
        testing_support::DialogRecorder dialogs;
        platform::setStatement(0); // the triangle's pass sets none
        const common::ResultsScreen screen = resultsScreen(v);
        common::printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
        EXPECT_EQ(dialogs.statements(), (std::vector<int>{805, 840})) << c.TC;
        dialogs.dialogs.clear();
        common::writeReport(report(v));
        EXPECT_EQ(dialogs.statements(), c.lines) << c.TC;
        for (const auto& d : dialogs.dialogs)
            EXPECT_EQ(d.message, "Overflow");
    }
}

} // namespace
} // namespace nostarel

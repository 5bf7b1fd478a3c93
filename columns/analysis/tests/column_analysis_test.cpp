#include "columns/analysis/column_analysis.h"
#include "columns/analysis/column_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace columns {
namespace {

// L = 20, AL = 15, H = 6, PV = 10, PMC = 15, SEP = 6, NV = 10, LO = 40,
// HP = 40, FY = 2400, PP = 20, PE = 400, HN = 0.3, VV = 100.
ColumnVariables workedCase()
{
    ColumnVariables v;
    v.L = 20, v.AL = 15, v.H = 6, v.PV = 10, v.PMC = 15, v.SEP = 6, v.NV = 10;
    v.LO = 40, v.HP = 40, v.FY = 2400, v.PP = 20, v.PE = 400, v.HN = 0.3f, v.VV = 100;
    return v;
}

std::optional<common::StopMessage> analyse(ColumnVariables& v)
{
    try {
        columnAnalysis(v);
    } catch (const common::StopPass& stop) {
        return stop.message;
    }
    return std::nullopt;
}

struct Value {
    const char* name;
    float ColumnVariables::*member;
    float expected;
};

// Every value of the worked case, step by step:
//   HC = tan(15 deg)*10, F = sqrt(HC^2 + 100)
//   CM = (15*20 + 10*10 + 20*20)*6/2, CN = cos(15 deg)*120*6*20/2
//   MMAXB = (38.642002*13/48*6*6 + -1.1178517*10.352763*6/2)*6
//   MMAXS = (19.321001*11/48*6*6 + 5.0006542*10.352763*6/2)*6
//   IM = 36*(9354.665/1000*1.69), AE = IM*12/1600, LAC = 600/sqrt(IM/AE)
//   MU = PI^2*AE*2100000/(LAC^2*9354.665), KF = (MU+0.03)/(MU-1.3)
//   MAMP = 2052.2458*KF, VMAX = MAMP*3/6 + |-19.321*6*6|/16
//   ANR = atan(2), CO = MAMP/80*100, COR = VMAX/(2 sin ANR),
//   TR = CO - VMAX/tan ANR, LOR = sqrt(1600 + 400)
TEST(ColumnAnalysis, WorkedCaseStepByStep)
{
    const std::vector<Value> values = {
        {"PI", &ColumnVariables::PI, 3.1416f},
        {"HC", &ColumnVariables::HC, 2.67949843f},
        {"F", &ColumnVariables::F, 10.3527632f},
        {"CM", &ColumnVariables::CM, 2400.0f},
        {"CN", &ColumnVariables::CN, 6954.66504f},
        {"CB", &ColumnVariables::CB, -0.0894164443f},
        {"CBC", &ColumnVariables::CBC, 0.8f},
        {"VB", &ColumnVariables::VB, 38.6420021f},
        {"VBT", &ColumnVariables::VBT, -4.31903791f},
        {"VBX", &ColumnVariables::VBX, -1.11785173f},
        {"CS", &ColumnVariables::CS, -0.4f},
        {"VS", &ColumnVariables::VS, -19.3210011f},
        {"VSX", &ColumnVariables::VSX, -5.00065422f},
        {"MMAXB", &ColumnVariables::MMAXB, 2052.24585f},
        {"MMAXS", &ColumnVariables::MMAXS, 1888.26013f},
        {"MFDIS", &ColumnVariables::MFDIS, 2052.24585f},
        {"IM", &ColumnVariables::IM, 569.137817f},
        {"AE", &ColumnVariables::AE, 4.26853371f},
        {"LAC", &ColumnVariables::LAC, 51.961525f},
        {"MU", &ColumnVariables::MU, 3.50273871f},
        {"KF", &ColumnVariables::KF, 1.60379386f},
        {"MAMP", &ColumnVariables::MAMP, 3291.37939f},
        {"VMAX", &ColumnVariables::VMAX, 1689.16199f},
        {"ANR", &ColumnVariables::ANR, 1.10714877f},
        {"CO", &ColumnVariables::CO, 4114.22412f},
        {"COR", &ColumnVariables::COR, 944.270264f},
        {"TR", &ColumnVariables::TR, 3269.64331f},
        {"LOR", &ColumnVariables::LOR, 44.7213593f},
    };
    ColumnVariables v = workedCase();
    ASSERT_FALSE(analyse(v));
    for (const Value& value : values) EXPECT_EQ(v.*value.member, value.expected) << value.name;
}

struct Inputs {
    const char* name;
    float L, AL, H, SEP, LO, HP, VV, PE = 400, HN = 0.3f;
};

ColumnVariables withInputs(const Inputs& in)
{
    ColumnVariables v = workedCase();
    v.L = in.L, v.AL = in.AL, v.H = in.H, v.SEP = in.SEP, v.LO = in.LO, v.HP = in.HP, v.VV = in.VV;
    v.PE = in.PE, v.HN = in.HN;
    return v;
}

// The factor comes out the same whatever the loads, the geometry or the
// wind; the slenderness is 100*sqrt(12)*H/HP.
TEST(ColumnAnalysis, AmplificationFactorIsTheSameForEveryInput)
{
    const std::vector<Inputs> cases = {
        {"worked case", 20, 15, 6, 6, 40, 40, 100},
        {"flat wide roof", 40, 10, 1, 6, 40, 40, 100},
        {"steep, no snow", 12, 60, 9, 4.5f, 25, 30, 140, 0, 0},
        {"no wind", 20, 15, 6, 6, 40, 40, 0},
        {"tall, slender", 30, 5, 14, 7, 60, 20, 80, 90, 1.5f},
    };
    for (const Inputs& in : cases) {
        ColumnVariables v = withInputs(in);
        ASSERT_FALSE(analyse(v)) << in.name;
        // Six significant digits: the stored steps may differ in their last bit.
        EXPECT_NEAR(v.MU, 3.50274, 5e-6) << in.name;
        EXPECT_NEAR(v.KF, 1.60379, 5e-6) << in.name;
        EXPECT_NEAR(v.LAC, 346.410162 * in.H / in.HP, 1e-5 * v.LAC) << in.name;
        EXPECT_EQ(v.MAMP, static_cast<float>(std::abs(double(v.MFDIS)) * v.KF)) << in.name;
    }
}

// The design moment is the base moment of larger magnitude, with its sign.
TEST(ColumnAnalysis, DesignMomentIsTheLargerBaseMoment)
{
    struct Case {
        Inputs in;
        float MMAXB, MMAXS, MFDIS;
    };
    const std::vector<Case> cases = {
        // The windward base governs.
        {{"worked case", 20, 15, 6, 6, 40, 40, 100}, 2052.24585f, 1888.26013f, 2052.24585f},
        // 0 < sin(slope) < 1/3 on a wide roof over short columns: the
        // windward moment turns negative and the leeward one governs.
        {{"flat wide roof", 40, 10, 1, 6, 40, 40, 100}, -35.1299019f, 230.975708f, 230.975708f},
        // No wind, no moments.
        {{"no wind", 20, 15, 6, 6, 40, 40, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ColumnVariables v = withInputs(c.in);
        ASSERT_FALSE(analyse(v)) << c.in.name;
        EXPECT_EQ(v.MMAXB, c.MMAXB) << c.in.name;
        EXPECT_EQ(v.MMAXS, c.MMAXS) << c.in.name;
        EXPECT_EQ(v.MFDIS, c.MFDIS) << c.in.name;
    }
}

// A level roof: no rise, the face is half the span, no horizontal roof
// pressures; the moments are the walls' shares of their wind over H^2.
TEST(ColumnAnalysis, LevelRoofLoadsOnlyTheWalls)
{
    ColumnVariables v = withInputs({"level", 20, 0, 6, 6, 40, 40, 100});
    ASSERT_FALSE(analyse(v));
    EXPECT_EQ(v.HC, 0);
    EXPECT_EQ(v.F, 10);
    EXPECT_EQ(v.CB, -0.4f);
    EXPECT_EQ(v.VBX, 0);
    EXPECT_EQ(v.VSX, 0);
    EXPECT_EQ(v.CM, 2400);
    EXPECT_EQ(v.MMAXB, static_cast<float>(double(v.VB) * (13.0 / 48) * 6 * 6 * 6));
    EXPECT_EQ(v.MMAXS, static_cast<float>(std::abs(double(v.VS)) * (11.0 / 48) * 6 * 6 * 6));
    EXPECT_EQ(v.MFDIS, v.MMAXB);
}

// The forces of the column's members.  No wind leaves only the geometry;
// a short column under strong shear has a negative tension chord force.
TEST(ColumnAnalysis, MemberForces)
{
    struct Case {
        Inputs in;
        float MAMP, VMAX, ANR, CO, COR, TR, LOR;
    };
    const std::vector<Case> cases = {
        {{"worked case", 20, 15, 6, 6, 40, 40, 100},
         3291.37939f, 1689.16199f, 1.10714877f, 4114.22412f, 944.270264f, 3269.64331f, 44.7213593f},
        {{"no wind", 20, 15, 6, 6, 40, 40, 0}, 0, 0, 1.10714877f, 0, 0, 0, 44.7213593f},
        {{"flat wide roof", 40, 10, 1, 6, 40, 40, 100},
         370.437378f, 1118.5575f, 1.10714877f, 463.046722f, 625.292664f, -96.2319565f, 44.7213593f},
        // LO = 4 HP: atan(0.5); LO = 2 HP: 45 degrees.
        {{"long panels", 20, 15, 6, 6, 160, 40, 100},
         3291.37939f, 1689.16199f, 0.463647604f, 4114.22412f, 1888.54053f, 735.900085f, 89.4427185f},
        {{"square panels", 20, 15, 6, 6, 80, 40, 100},
         3291.37939f, 1689.16199f, 0.785398185f, 4114.22412f, 1194.41785f, 2425.06226f, 56.5685425f},
    };
    for (const Case& c : cases) {
        ColumnVariables v = withInputs(c.in);
        ASSERT_FALSE(analyse(v)) << c.in.name;
        EXPECT_EQ(v.MAMP, c.MAMP) << c.in.name;
        EXPECT_EQ(v.VMAX, c.VMAX) << c.in.name;
        EXPECT_EQ(v.ANR, c.ANR) << c.in.name;
        EXPECT_EQ(v.CO, c.CO) << c.in.name;
        EXPECT_EQ(v.COR, c.COR) << c.in.name;
        EXPECT_EQ(v.TR, c.TR) << c.in.name;
        EXPECT_EQ(v.LOR, c.LOR) << c.in.name;
    }
}

// Negative inputs that cancel the axial load leave the amplification
// without a number: the pass stops with message 1 instead of sizing
// members for forces that are no numbers.
TEST(ColumnAnalysis, NoAxialLoadStopsThePass)
{
    struct Case {
        const char* name;
        float PP, PE, HN, AL;
    };
    const std::vector<Case> cases = {
        {"frame weight cancels covering and purlins, no snow", -20, 400, 0, 15},
        {"negative snow cancels the dead load", 20, -40, 1, 0},
    };
    for (const Case& c : cases) {
        ColumnVariables v = workedCase();
        v.PP = c.PP, v.PE = c.PE, v.HN = c.HN, v.AL = c.AL;
        const auto stop = analyse(v);
        ASSERT_TRUE(stop) << c.name;
        EXPECT_EQ(float(double(v.CM) + v.CN), 0) << c.name;
        EXPECT_EQ(stop->text, common::noMaterialText) << c.name;
        EXPECT_EQ(stop->beeps, common::Beeps::BeforeCursor) << c.name;
        EXPECT_TRUE(std::isnan(v.KF)) << c.name;
    }
}

// The column screen is the portal frames' with the column's own labels.
TEST(ColumnEntry, ColumnLabelsOnThePortalScreen)
{
    ColumnVariables v;
    const common::DataEntryScreen screen = columnEntryScreen(v, "TITLE", purlinWeightPerMetreLabel);
    EXPECT_EQ(screen.title, "TITLE");
    std::vector<std::string> names;
    for (const common::EntryRow& row : screen.rows) {
        if (row.name == "PV") {
            EXPECT_EQ(row.row, 8);
            EXPECT_EQ(row.text, purlinWeightPerMetreLabel);
        }
        if (row.name == "SEP") {
            EXPECT_EQ(row.row, 10);
            EXPECT_EQ(row.text, spacingLabel);
        }
        if (row.name == "LO") {
            EXPECT_EQ(row.row, 12);
            EXPECT_EQ(row.text, chordLengthLabel);
        }
        if (row.name == "HP") {
            EXPECT_EQ(row.row, 13);
            EXPECT_EQ(row.text, transverseLabel);
        }
        if (!row.name.empty()) names.emplace_back(row.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"L", "AL", "H", "PV", "PMC", "SEP", "NV", "LO", "HP", "FY", "PP",
                                               "PE", "HN", "VV"}));
    EXPECT_EQ(screen.zeroChecks, (std::vector<float*>{&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP,
                                                      &v.FY, &v.PP}));
}

} // namespace
} // namespace columns

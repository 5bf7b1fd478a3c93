#include "common/roundbar_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace common {
namespace {

const float PI = 3.1416f;
const float K = PI * 4; // 12.5664f, as the member design sets it

// A drive whose TABLAS.DAT gives slenderness s the coefficient
// 1 + (s - 100)/4: 125 has 7.25, 129 has 8.25.
class RoundBarSizing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        drive = std::filesystem::temp_directory_path() / ("roundbar_sizing_" + std::to_string(getpid()));
        std::filesystem::create_directories(drive / "QUELTARO");
        std::ofstream out(drive / "QUELTARO" / "TABLAS.DAT", std::ios::binary);
        for (int s = 100; s <= 150; ++s)
            out << s << "," << 1 + (s - 100) / 4.0 << "\r\n";
        if (const char* old = std::getenv("QUELTARO_C"))
            oldDrive = old;
        setenv("QUELTARO_C", drive.string().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        if (oldDrive)
            setenv("QUELTARO_C", oldDrive->c_str(), 1);
        else
            unsetenv("QUELTARO_C");
        std::filesystem::remove_all(drive);
    }

    void SetUp() override
    {
        BuiltInTable items(roundBarTableItems());
        loadRoundBarTable(table, items);
    }

    // Sizes a compression member; the stop message it raised, if any.
    std::optional<StopMessage> compress(float P, float LON, float FY, SectionRows rows = SectionRows::Bars,
                                        const RoundBarRules& rules = {})
    {
        v.P = P;
        v.LON = LON;
        v.K = K;
        try {
            roundBarCompressionSizing(v, A, FY, PI, table, rows, rules);
        } catch (const StopPass& stop) {
            return stop.message;
        }
        return std::nullopt;
    }

    std::optional<StopMessage> tension(float T, float FY, float TC = 0, const RoundBarRules& rules = {})
    {
        v.T = T;
        try {
            roundBarTensionSizing(v, FY, TC, table, rules);
        } catch (const StopPass& stop) {
            return stop.message;
        }
        return std::nullopt;
    }

    static inline std::filesystem::path drive;
    static inline std::optional<std::string> oldDrive;
    RoundBarTable table;
    SizingVariables v;
    float A = 0;
};

// The search by inertia, with I = A^2/(4*PI) for the bars and I() for the
// angles: the first row with I >= IMIN.
TEST_F(RoundBarSizing, FindsTheFirstRowStiffEnough)
{
    const struct {
        SectionRows rows;
        float IMIN;
        bool found;
        float X, A, I;
    } cases[] = {
        {SectionRows::Bars, 0.338f, true, 6, 2.850f, 0.646366477f},   // row 5 has 0.311659753
        {SectionRows::Bars, 0.0f, true, 1, 0.317f, 0.00799664203f},
        {SectionRows::Bars, 0.646366477f, true, 6, 2.850f, 0.646366477f}, // a tie fits
        {SectionRows::Bars, 42.25f, false, 8, 5.067f, 2.04310608f},   // row 7 is the last tried
        {SectionRows::Angles, 1.46016002f, true, 11, 1.935f, 1.665f},
        {SectionRows::Angles, 4.7f, false, 14, 3.419f, 4.6f},
    };
    for (const auto& c : cases) {
        float X = 0, rowA = 0, rowI = 0;
        EXPECT_EQ(findStiffRow(table, c.rows, c.IMIN, PI, X, rowA, rowI), c.found) << c.IMIN;
        EXPECT_EQ(X, c.X) << c.IMIN;
        EXPECT_EQ(rowA, c.A) << c.IMIN;
        EXPECT_EQ(rowI, c.I) << c.IMIN;
    }
}

// P = 5000, LON = 20, FY = 2400:
//   IMIN = (20/100)^2 * (5000/1000*1.69) = 0.338; rows 1-5 fall short, row 6
//   (2.850 cm2, I = 2.85^2/12.5664 = 0.646366477) fits;
//   LA = 20/sqrt(0.646366477/2.85) = 41.9964905 < 100, a short column;
//   ALFA = (2400/1.71 - 592)/100^2 = 0.0811508745;
//   SADM = 2400/1.71 - 41.9964905^2*0.0811508745 = 1260.38257;
//   A = 0.04*((1260.38257-592)/1260.38257*12.5664) + 5000*1.71/2400 = 3.82905912,
//   which would carry 4826 kgf at SADM: the member takes P/SADM = 3.96704936, one single
//   place short of carrying 5000 kgf, so 3.9670496.
TEST_F(RoundBarSizing, ShortColumnCarriesItsForceAtTheAllowableStress)
{
    EXPECT_FALSE(compress(5000, 20, 2400));
    EXPECT_EQ(v.IMIN, 0.338f);
    EXPECT_EQ(v.X, 6);
    EXPECT_EQ(v.I, 0.646366477f);
    EXPECT_EQ(v.LA, 41.9964905f);
    EXPECT_EQ(v.ALFA, 0.0811508745f);
    EXPECT_EQ(v.SADM, 1260.38257f);
    EXPECT_EQ(A, 3.9670496f);
}

// Below slenderness 100 the member's area is the largest of the computed
// area, the area of the row found and P/SADM (FY = 2400); without the rule
// the computed area stands alone.
//   bars, P = 100, LON = 10: row 1 (0.317), LA = 62.9616089, SADM =
//   1081.81335; computed 0.128146976, P/SADM 0.0924373865: the bar decides.
//   bars, the lattice of the portal worked case: row 7 (5.067), LA =
//   99.6001434, SADM = 598.476807; computed 1.35667706 (own slenderness
//   192), P/SADM 3.05401969: the bar decides.
//   angles, P = 1000, LON = 50: row 9 (1.484, I = 0.83), LA = 66.8571548,
//   SADM = 1040.77417; computed 0.0025*((1040.77417-592)/1040.77417*12.5664)
//   + 1000*1.71/2400 = 2.06713486 above both: the computed area decides.
TEST_F(RoundBarSizing, ShortColumnTakesTheLargestOfItsThreeAreas)
{
    const struct {
        float P, LON;
        SectionRows rows;
        float X, computed, kept;
    } cases[] = {
        {5000, 20, SectionRows::Bars, 6, 3.82905912f, 3.9670496f},
        {100, 10, SectionRows::Bars, 1, 0.128146976f, 0.317f},
        {1827.75989f, 63.2455521f, SectionRows::Bars, 7, 1.35667706f, 5.067f},
        {1000, 50, SectionRows::Angles, 9, 2.06713486f, 2.06713486f},
    };
    RoundBarRules asComputed;
    asComputed.shortColumnCarriesForce = false;
    for (const auto& c : cases) {
        EXPECT_FALSE(compress(c.P, c.LON, 2400, c.rows)) << c.P;
        EXPECT_LT(v.LA, 100) << c.P;
        EXPECT_EQ(v.X, c.X) << c.P;
        EXPECT_EQ(A, c.kept) << c.P;
        EXPECT_FALSE(compress(c.P, c.LON, 2400, c.rows, asComputed)) << c.P;
        EXPECT_EQ(A, c.computed) << c.P;
    }
}

// The purlins' angle rows take K = 7 in the short-column branch; a search of
// the bars keeps the caller's K.  Angles, P = 1000, LON = 50, FY = 2400:
// row 9 (1.484), SADM = 1040.77417; with K = 7 the computed area is
// 0.25*((1040.77417-592)/1040.77417*7) + 0.7125 = 1.46708715, below the
// row's own area, which is kept.  A band call (P = 600, LON = 120) never
// reaches the branch and leaves K as it was.
TEST_F(RoundBarSizing, AngleShortColumnsTakeTheirOwnAreaFactor)
{
    RoundBarRules purlin;
    purlin.angleShortColumnK = 7;
    purlin.shortColumnCarriesForce = false;
    EXPECT_FALSE(compress(1000, 50, 2400, SectionRows::Angles, purlin));
    EXPECT_EQ(v.K, 7.0f);
    EXPECT_EQ(A, 1.46708715f);
    purlin.shortColumnCarriesForce = true;
    EXPECT_FALSE(compress(1000, 50, 2400, SectionRows::Angles, purlin));
    EXPECT_EQ(A, 1.484f);

    const struct {
        float P, LON;
        SectionRows rows;
    } keepK[] = {{5000, 20, SectionRows::Bars}, {100, 10, SectionRows::Bars}, {600, 120, SectionRows::Angles}};
    purlin.pickByArea = true;
    for (const auto& c : keepK) {
        compress(c.P, c.LON, 2400, c.rows, purlin);
        EXPECT_EQ(v.K, K) << c.P;
    }
    EXPECT_FALSE(compress(5000, 20, 2400, SectionRows::Bars, purlin));
    EXPECT_EQ(A, 3.9670496f); // as without the factor
}

// The buckling band keeps the bar found.  With P = 0 or 40, LON = 20, FY =
// 2400: IMIN = 0 or 0.002704, row 1 fits; LA = 20/sqrt(0.00799664203/0.317)
// = 125.923218, so the pair of 125 (7.25) decides; SADM = 2400/1.2 = 2000;
// AR = 7.25*P/2000 = 0 or 0.145 <= 0.317: the bar itself.  P = 100 needs
// AR = 0.3625 > 0.317: stop message 2, without trying a larger bar.
TEST_F(RoundBarSizing, BucklingBandKeepsTheBarOrStops)
{
    for (float P : {0.0f, 40.0f}) {
        EXPECT_FALSE(compress(P, 20, 2400)) << P;
        EXPECT_EQ(v.LA, 125.923218f);
        EXPECT_EQ(v.LDA, 125.923218f);
        EXPECT_EQ(v.OM, 7.25f);
        EXPECT_EQ(v.SADM, 2000.0f);
        EXPECT_EQ(v.AR, P == 0 ? 0.0f : 0.145f);
        EXPECT_EQ(A, 0.317f);
    }
    const auto stop = compress(100, 20, 2400);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR");
    EXPECT_EQ(stop->beeps, Beeps::None);
    EXPECT_EQ(v.AR, 0.3625f);
    EXPECT_EQ(A, 0.317f);
}

// The stops of the inertia search and of the slenderness.  P = 100000,
// LON = 50: IMIN = 42.25 above row 7's 2.04310608.  P = 100, LON = 70:
// IMIN = 0.08281, row 4 fits (0.127744541), LA = 70/sqrt(0.127744541/1.267)
// = 220.452576.  P = 50, LON = 80: row 4 again, LA = 251.945801.
TEST_F(RoundBarSizing, StopsWhenNoBarIsStiffEnoughOrTheBarIsTooSlender)
{
    const struct {
        float P, LON;
        std::string_view text;
        Beeps beeps;
        float LA;
    } cases[] = {
        {100000, 50, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", Beeps::BeforeCursor, 0},
        {100, 70, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", Beeps::AfterCursor,
         220.452576f},
        {50, 80, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", Beeps::AfterCursor,
         251.945801f},
    };
    for (const auto& c : cases) {
        v.LA = 0;
        const auto stop = compress(c.P, c.LON, 2400);
        ASSERT_TRUE(stop) << c.P;
        EXPECT_EQ(stop->text, c.text);
        EXPECT_EQ(stop->beeps, c.beeps);
        EXPECT_EQ(stop->row, 5);
        EXPECT_EQ(stop->column, 15);
        EXPECT_EQ(v.LA, c.LA);
    }
    compress(100000, 50, 2400);
    EXPECT_EQ(A, 5.067f); // the last bar tried
}

// FY = 500 lies below 592*1.71: ALFA < 0 and the slenderness term of the
// area is negative.  P = 10, LON = 10: row 1, LA = 62.9616089,
// ALFA = -0.0299602337, SADM = 411.164948,
// A = 0.01*((411.164948-592)/411.164948*12.5664) + 10*1.71/500 = -0.021068465:
// no bar has that area, so the sizing stops (message 2) unless told not to
// (and the short-column rule left off, which would raise it to row 1's).
TEST_F(RoundBarSizing, ANonPositiveShortColumnAreaIsNoMember)
{
    const auto stop = compress(10, 10, 500);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR");
    EXPECT_EQ(A, -0.021068465f);
    // A yield stress that is no number gives an area that is none either:
    // the stop comes before the area could be raised to a bar's.
    const auto nanStop = compress(10, 10, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(nanStop);
    EXPECT_EQ(nanStop->text, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR");
    EXPECT_TRUE(std::isnan(A));

    RoundBarRules asComputed;
    asComputed.stopOnNoArea = false;
    asComputed.shortColumnCarriesForce = false;
    EXPECT_FALSE(compress(10, 10, 500, SectionRows::Bars, asComputed));
    EXPECT_EQ(v.LA, 62.9616089f);
    EXPECT_EQ(v.ALFA, -0.0299602337f);
    EXPECT_EQ(v.SADM, 411.164948f);
    EXPECT_EQ(A, -0.021068465f);
}

// Angle rows: P = 600, LON = 120: IMIN = 1.46016002, row 11 (1.665 cm4);
// LA = 120/sqrt(1.665/1.935) = 129.364349, pair 129 (8.25), AR = 2.475 >
// 1.935: message 2.  P = 2000: IMIN = 4.8672 above every angle.
TEST_F(RoundBarSizing, AngleRowsUseTheirStoredInertias)
{
    auto stop = compress(600, 120, 2400, SectionRows::Angles);
    ASSERT_TRUE(stop);
    EXPECT_EQ(v.X, 11);
    EXPECT_EQ(v.LA, 129.364349f);
    EXPECT_EQ(v.AR, 2.475f);
    EXPECT_EQ(stop->text, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR");

    stop = compress(2000, 120, 2400, SectionRows::Angles);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(stop->beeps, Beeps::BeforeCursor);
}

// The purlins' pick by area in the buckling band: the angle of row 11 falls
// short of AR = 2.475; the first angle in row order that reaches it is
// row 13 (3.419), as rows 8-12 hold at most 2.323.  Among the bars, P = 100 and
// LON = 20 need AR = 0.3625 and take row 2 (0.495) in place of row 1.
TEST_F(RoundBarSizing, PickByAreaReplacesARowThatFallsShort)
{
    RoundBarRules purlin;
    purlin.pickByArea = true;
    EXPECT_FALSE(compress(600, 120, 2400, SectionRows::Angles, purlin));
    EXPECT_EQ(v.X, 13);
    EXPECT_EQ(A, 3.419f);
    EXPECT_EQ(v.SADM, 2000.0f);

    EXPECT_FALSE(compress(100, 20, 2400, SectionRows::Bars, purlin));
    EXPECT_EQ(v.X, 2);
    EXPECT_EQ(A, 0.495f);
}

// SADMT = 2400/1.71 = 1403.50879; AT = T/SADMT; the first row strictly
// above AT, bars first unless TC = 2.
TEST_F(RoundBarSizing, TensionTakesTheFirstRowAboveTheRequiredArea)
{
    const struct {
        float T, TC, X, AT;
    } cases[] = {
        {3000, 0, 6, 2.850f},        // needs 2.1375
        {7000, 0, 7, 5.067f},        // needs 4.9875
        {0, 0, 1, 0.317f},
        {-50, 0, 1, 0.317f},
        {1000.70178f, 0, 4, 1.267f}, // needs exactly 0.713: equality takes the next bar
        {2600, 2, 10, 2.194f},       // needs 1.8525: row 10 comes before row 11 (1.935)
        {0, 2, 8, 1.032f},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(tension(c.T, 2400, c.TC)) << c.T;
        EXPECT_EQ(v.SADMT, 1403.50879f);
        EXPECT_EQ(v.X, c.X) << c.T;
        EXPECT_EQ(v.AT, c.AT) << c.T;
    }
}

// T = 7112 needs 5.0673, above the largest bar (and so above every angle);
// with TC = 2, T = 5000 needs 3.5625, above every angle.  No member can be
// chosen: stop message 1 with its beeps, never a silent last row.
TEST_F(RoundBarSizing, TensionWithoutAFittingRowStops)
{
    // Slots 0, 14 and 15 are never read, whatever they would hold.
    for (int slot : {0, 14, 15})
        table.A[slot] = 100;
    for (float TC : {0.0f, 2.0f}) {
        const auto stop = tension(TC == 2 ? 5000.0f : 7112.0f, 2400, TC);
        ASSERT_TRUE(stop) << TC;
        EXPECT_EQ(stop->text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
        EXPECT_EQ(stop->beeps, Beeps::BeforeCursor);
        EXPECT_EQ(v.AT, TC == 2 ? 3.5625f : 5.0673f);
    }
}

// The purlins divide by 1.2: FY = 2530, T = 1408.655 give SADMT =
// 2108.33325 and AT = 0.668136775 before the search; row 3 among the bars,
// row 8 among the angles.
TEST_F(RoundBarSizing, TensionTakesTheCallersAllowableStress)
{
    RoundBarRules purlin;
    purlin.tensionDivisor = 1.2;
    for (float TC : {1.0f, 2.0f}) {
        EXPECT_FALSE(tension(1408.655f, 2530, TC, purlin));
        EXPECT_EQ(v.SADMT, 2108.33325f);
        EXPECT_EQ(v.X, TC == 2 ? 8 : 3);
        EXPECT_EQ(v.AT, TC == 2 ? 1.032f : 0.713f);
    }
}

} // namespace
} // namespace common

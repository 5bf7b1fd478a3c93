#include "purlins/lattice/forces.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace purlins {
namespace {

using V = LatticePurlinVariables;

// The value to `digits` significant digits, as the worked cases give them.
double significant(float value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    return std::strtod(text, nullptr);
}

struct Expected {
    const char* name;
    float V::*member;
    double value;
    int digits;
};

void expectAll(const V& v, std::initializer_list<Expected> expected, const char* which)
{
    for (const Expected& e : expected)
        EXPECT_EQ(significant(v.*e.member, e.digits), e.value) << which << " " << e.name;
}

// The loads' worked inputs (L = 20, SMC = 1.5, PC = 5, PMC = 10, PE = 100,
// HN = 0.3, VV = 100, SEP = 3) at a slope and roof type.
V loadsCase(float AL, float TP)
{
    V v;
    v.L = 20, v.AL = AL, v.SMC = 1.5f, v.PC = 5, v.PMC = 10, v.PE = 100, v.HN = 0.3f, v.VV = 100, v.SEP = 3;
    v.TP = TP;
    return v;
}

// The windward coefficient by roof type; the rest of the loads as the
// single-profile purlins have them.
TEST(LatticeLoads, WindwardCoefficientByRoofType)
{
    const struct {
        float AL;
        double twoSlopes, parabolic;
    } cases[] = {
        {0, -0.40000, -0.39995}, {10, -0.19162, -0.20302}, {20, 0.01043, 0.00008},
        {30, 0.20000, 0.20317},  {40, 0.37135, 0.40010},   {60, 0.63923, 0.75186},
    };
    for (const auto& c : cases) {
        for (float TP : {1.0f, 2.0f}) {
            V v = loadsCase(c.AL, TP);
            latticePurlinLoads(v);
            const double expected = TP == 1 ? c.twoSlopes : c.parabolic;
            // Five decimals, as the table gives them.
            EXPECT_NEAR(v.CB, expected, 0.5e-5) << c.AL << " TP " << TP;
            EXPECT_EQ(v.VB, static_cast<float>(std::abs(common::sq(100 * 0.278) * v.CB / 16))) << c.AL;
            EXPECT_GE(v.VB, 0);
        }
    }
    // A flat two-slope roof: both faces take the leeward coefficient.
    V flat = loadsCase(0, 1);
    latticePurlinLoads(flat);
    EXPECT_EQ(flat.CB, flat.CS);
    EXPECT_EQ(flat.VB, flat.VS);

    // The two-slope roof is the single-profile purlins' own.
    V own = loadsCase(15, 1);
    PurlinVariables single = own;
    latticePurlinLoads(own);
    purlinLoads(single);
    EXPECT_EQ(own.CB, single.CB);
    EXPECT_EQ(own.MAY, single.MAY);
    EXPECT_EQ(own.MY, single.MY);
}

// The uplift moment takes the absolute value of C4Y*SEP^2/12.
TEST(LatticeLoads, UpliftMomentIsNeverNegative)
{
    const struct {
        float C4Y, SEP, MIY;
    } cases[] = {{-9.2768f, 6, 27.8304f}, {9.2768f, 6, 27.8304f}, {0, 6, 0}, {-18.116f, 3, 13.587f}};
    for (const auto& c : cases) {
        V v;
        v.C4Y = c.C4Y, v.SEP = c.SEP;
        upliftMoment(v);
        EXPECT_EQ(significant(v.MIY, 6), significant(c.MIY, 6)) << c.C4Y;
    }
    V v = loadsCase(15, 1);
    latticePurlinLoads(v);
    EXPECT_EQ(v.MIY, static_cast<float>(std::abs(double(v.C4Y) * 9 / 12)));
}

// MAY = 117.3879, C4Y = -9.2768, SEP = 6, HV = 30, LO = 60.
V forcesCase()
{
    V v;
    v.PI = 3.1416f;
    v.MAY = 117.3879f, v.C4Y = -9.2768f, v.SEP = 6, v.HV = 30, v.LO = 60;
    designMoments(v);
    upliftMoment(v);
    return v;
}

TEST(LatticeForces, LadderWorkedCase)
{
    V v = forcesCase();
    ladderForces(v);
    expectAll(v,
              {
                  {"MY", &V::MY, 528.2455, 7},   {"MIY", &V::MIY, 27.8304, 6},  {"ANR", &V::ANR, 0.785398, 6},
                  {"FC", &V::FC, 352.1637, 7},   {"CO", &V::CO, 880.4092, 7},   {"COR", &V::COR, 498.0347, 7},
                  {"TR", &V::TR, 1408.655, 7},   {"LOR", &V::LOR, 42.42641, 7}, {"COI", &V::COI, 92.76801, 7},
                  {"SMV", &V::SMV, 18.3, 7},     {"DM", &V::DM, 1.320403, 7},
              },
              "ladder");
    // LO = 2*HV: 45 degrees, COR = sqrt(2)*FC, TR = MY/HV*100 - FC.
    EXPECT_EQ(significant(v.COR, 6), significant(static_cast<float>(1.41421356 * v.FC), 6));
    EXPECT_EQ(significant(v.TR, 6), significant(static_cast<float>(double(v.MY) / 30 * 100 - v.FC), 6));
}

// The triangle's side lattices: the faces lean AN2 = atan(0.305) whatever
// the depth; the bar is longer and carries half the shear over cos(AN2).
TEST(LatticeForces, TriangleSideLattices)
{
    const struct {
        float HV, LO, FC;
        double ANR, SMV, LOR, COR;
    } cases[] = {
        {20, 40, 1000, 0.78540, 12.2, 29.5706, 739.265},
        {25, 60, 1000, 0.69474, 15.25, 40.8272, 816.545},
        {30, 60, 352.1637f, 0.78540, 18.3, 44.35589, 260.3422},
    };
    for (const auto& c : cases) {
        V v = forcesCase();
        v.HV = c.HV, v.LO = c.LO;
        triangleForces(v);
        v.FC = c.FC; // the shear of the case, then the lattice again
        sideLattices(v);
        EXPECT_EQ(significant(v.ANR, 5), c.ANR) << c.HV;
        EXPECT_EQ(significant(v.SMV, 5), c.SMV) << c.HV;
        EXPECT_EQ(significant(v.AN2, 5), 0.29604) << c.HV;
        EXPECT_EQ(significant(v.LOR, 6), significant(static_cast<float>(c.LOR), 6)) << c.HV;
        EXPECT_EQ(significant(v.COR, 6), significant(static_cast<float>(c.COR), 6)) << c.HV;
    }
    // The triangle keeps the ladder's chord forces and has no rungs.
    V ladder = forcesCase(), triangle = forcesCase();
    ladderForces(ladder);
    triangleForces(triangle);
    EXPECT_EQ(triangle.CO, ladder.CO);
    EXPECT_EQ(triangle.TR, ladder.TR);
    EXPECT_EQ(triangle.COI, ladder.COI);
    EXPECT_EQ(triangle.SMV, ladder.SMV);
    EXPECT_EQ(triangle.DM, 0);
    EXPECT_EQ(ladder.AN2, 0);
}

// IX from the chord areas; the allowed deflection SEP/250 in mm; the
// actual one 62.004*SEP^4*(MAY/1000)/IX: 1296*62.004*0.1173879/1015.42456
// = 9.29 mm, shown as 9 (the cube of the span would give 1.55, shown as 2).
TEST(LatticeForces, SectionInertiaAndDeflection)
{
    V v = forcesCase();
    v.ACS = 1.267f, v.ACI = 1.979f;
    sectionInertia(v);
    EXPECT_EQ(significant(v.IX, 7), 1015.425);
    EXPECT_EQ(allowedDeflection(v), 24);
    EXPECT_NEAR(actualDeflection(v), 9.2897, 0.5e-4);
    EXPECT_EQ(common::wholeRound(actualDeflection(v)), 9);
    // The fourth power of the span: doubling it gives 16 times the deflection.
    V twice = v;
    twice.SEP = 12;
    EXPECT_DOUBLE_EQ(actualDeflection(twice), 16 * actualDeflection(v));
    EXPECT_EQ(allowedDeflection(twice), 48);
}

} // namespace
} // namespace purlins

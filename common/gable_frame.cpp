/*
 * Solves the frame in closed form, from stiffness coefficients to moments, shears, bar forces and
 * the points where the moment reaches set values. Steps read fields stored by earlier ones, so
 * their order matters. Arithmetic runs in double, but a result is rounded to float when it is
 * stored.
 */
#include "common/gable_frame.h"

#include "common/numbers.h"

#include "platform/screen.h"

#include <cmath>

namespace common {

using D = double;

namespace {
// A negative radicand raises "Illegal function call" (0 when the user goes
// on); a not-a-number one flows on without a dialog.
double rootOf(double radicand) {
    if (radicand < 0) return platform::squareRoot(radicand);
    return std::sqrt(radicand);
}
} // namespace

// A flat roof with HC = 0 and F = H has FIM = 1 and FI = 0, which gives A = 1.5, B = 12, FF = 30,
// G = 2 and J = 3. H must not be 0.
void frameCoefficients(PortalVariables& v) {
    v.FIM = static_cast<float>(D(v.F) / v.H);
    v.FI = static_cast<float>(D(v.HC) / v.H);
    v.A = static_cast<float>((1 - D(v.FIM) * v.FI) * 3 / ((sq(v.FI) * v.FIM + 1) * 2));
    v.B = static_cast<float>((D(v.FIM) + 1) * 6 / (sq(v.FI) * v.FIM + 1));
    v.FF = static_cast<float>((2 * D(v.FIM) + 2 - D(v.A) * (1 - D(v.FIM) * v.FI)) * 12);
    v.G = static_cast<float>(D(v.A) * 5 * v.FI / 4 + 2);
    v.J = static_cast<float>(2 * D(v.A) + D(v.B) * 5 * v.FI / 8);
}

void kneeAndBaseMoments(PortalVariables& v) {
    v.M2 = static_cast<float>(-D(v.CD) * v.L * v.G * v.FIM / v.FF);
    v.M1 = static_cast<float>(D(v.CD) * v.L * v.FIM * (D(v.J) - v.G) / v.FF);
}

void thrustAndRidgeMoment(PortalVariables& v) {
    v.H1 = static_cast<float>(D(v.CD) * v.L * v.J * v.FIM / (D(v.FF) * v.H));
    // The knee moment is formed again here, not read from M2.
    v.M3 = static_cast<float>(-D(v.CD) * v.L * v.G * v.FIM / v.FF + D(v.CD) * v.L / 8 - D(v.H1) * v.HC);
}

void verticalReaction(PortalVariables& v) { v.V1 = static_cast<float>(D(v.CD) / 2); }

// With x measured from the knee, the rafter moment runs from M2 at x = 0 to M3 at x = L/2, plus
// the bulge of the spread load; X2 is where its slope is zero. CD = 120, L = 10, M2 = -80, M3 = 70
// gives X2 = 5, the ridge, and MX2 = 70.
void largestRafterMoment(PortalVariables& v) {
    v.X2 = static_cast<float>(D(v.L) / v.CD * (2 * D(v.M3) / v.L + D(v.CD) / 4 - 2 * D(v.M2) / v.L));
    v.MX2 = static_cast<float>((D(v.M2) + D(v.CD) * v.X2 / 4) * (1 - 2 * D(v.X2) / v.L) +
                               2 * D(v.M3) * v.X2 / v.L);
}

void zeroMomentShear(PortalVariables& v) {
    platform::setStatement(350);
    const double root =
        rootOf(sq(2 * D(v.M2) / v.L - D(v.CD) / 4 - 2 * D(v.M3) / v.L) + 2 * D(v.CD) * v.M2 / v.L);
    // The minus before the root picks the zero nearer the knee. With the numbers of X2 the root of
    // 3600 - 1920 is 40.99, so XM = 1.58 and VMAX = 40.99.
    v.XM = static_cast<float>(((2 * D(v.M3) + D(v.CD) * v.L / 4 - 2 * D(v.M2)) - D(v.L) * root) / v.CD);
    v.VMAX = static_cast<float>(2 * D(v.M3) / v.L - 2 * D(v.M2) / v.L + D(v.CD) / 4 - D(v.CD) * v.XM / v.L);
}

void latticeGirderForces(PortalVariables& v) {
    v.ANR = static_cast<float>(std::atan(2 * D(v.HP) / v.LO));
    v.CO = static_cast<float>(D(v.MX2) / v.HP * 100);
    v.COR = static_cast<float>(D(v.VMAX) / std::sin(D(v.ANR)));
    v.TR = static_cast<float>(D(v.MX2) / v.HP * 100 - D(v.VMAX) / std::tan(D(v.ANR)));
    v.LOR = static_cast<float>(std::sqrt(sq(D(v.LO) / 2) + sq(v.HP)));
}

void momentReversalZone(PortalVariables& v) {
    platform::setStatement(420);
    const double root = rootOf(sq(2 * D(v.M3) / v.L + D(v.CD) / 4 - 2 * D(v.M2) / v.L) +
                               2 * D(v.CD) * (D(v.M2) + v.MX2) / v.L);
    // The same quadratic as for XM, solved for a moment of -MX2 instead of 0.
    v.XMAX = static_cast<float>(((2 * D(v.M3) + D(v.CD) * v.L / 4 - 2 * D(v.M2)) - D(v.L) * root) / v.CD);
}

void columnHeights(PortalVariables& v) {
    // The column moment runs straight from M1 at the base to M2 at height H, so M1 and M2 must
    // differ. M1 = 40, M2 = -80, MX2 = 70, H = 5 gives Y1 = -1.25, outside the column, and Y1A =
    // 4.58.
    v.Y1 = static_cast<float>((D(v.MX2) - v.M1) / (D(v.M2) - v.M1) * v.H);
    v.Y1A = static_cast<float>((-D(v.MX2) - v.M1) / (D(v.M2) - v.M1) * v.H);
}

void gableFrameAnalysis(PortalVariables& v) {
    frameCoefficients(v);
    kneeAndBaseMoments(v);
    thrustAndRidgeMoment(v);
    verticalReaction(v);
    largestRafterMoment(v);
    zeroMomentShear(v);
    latticeGirderForces(v);
    momentReversalZone(v);
    columnHeights(v);
}

} // namespace common

#include "purlins/lattice/forces.h"

#include "common/numbers.h"

#include "platform/screen.h"

#include <cmath>

namespace purlins {

using common::sq;
using D = double;

namespace {
// The slope in radians, AL*PI first, then /180.
double slope(const LatticePurlinVariables& v) { return D(v.AL) * v.PI / 180; }
} // namespace

void windwardCoefficientByRoofType(LatticePurlinVariables& v)
{
    if (v.TP == 2)
        v.CB = static_cast<float>(std::sin(slope(v) - 0.349) / 0.342 * 0.4);
    else
        windwardCoefficient(v);
}

void upliftMoment(LatticePurlinVariables& v) { v.MIY = static_cast<float>(std::abs(D(v.C4Y) * sq(v.SEP) / 12)); }

void latticePurlinLoads(LatticePurlinVariables& v)
{
    PurlinLoadSteps steps;
    steps.windwardCoefficient = [&v](PurlinVariables&) { windwardCoefficientByRoofType(v); };
    steps.afterDesignMoments = [&v](PurlinVariables&) { upliftMoment(v); };
    purlinLoads(v, steps);
}

void chordForces(LatticePurlinVariables& v)
{
    // A lattice bar rises HV over half a rung spacing.
    v.ANR = static_cast<float>(std::atan(2 * D(v.HV) / v.LO));
    v.FC = static_cast<float>(D(v.MAY) * v.SEP / 2);
    // The two top chords share the moment over the lever arm HV (cm to m).
    v.CO = static_cast<float>(D(v.MY) / (2 * D(v.HV)) * 100);
}

void bottomChordForces(LatticePurlinVariables& v)
{
    v.TR = static_cast<float>(D(v.MY) / v.HV * 100 - D(v.FC) / std::tan(D(v.ANR)));
    v.COI = static_cast<float>(D(v.MIY) / v.HV * 100);
}

void topChordSpacing(LatticePurlinVariables& v) { v.SMV = static_cast<float>(D(v.HV) * 0.61); }

void ladderLattice(LatticePurlinVariables& v)
{
    v.COR = static_cast<float>(D(v.FC) / std::sin(D(v.ANR)));
    v.LOR = static_cast<float>(std::sqrt(sq(v.HV) + sq(D(v.LO) / 2)));
}

void rungDiameter(LatticePurlinVariables& v)
{
    // A negative base (negative weights typed) raises "Illegal function call",
    // which names block 225.
    platform::setStatement(225);
    v.DM = static_cast<float>(0.9 * platform::power(D(v.FC) / 2 * 0.0098 * v.SMV / 10, 1.0 / 3));
}

void sideLattices(LatticePurlinVariables& v)
{
    // SMV is 0.61*HV, so the faces always lean the same 16.96 degrees.
    v.AN2 = static_cast<float>(std::atan(D(v.SMV) / (2 * D(v.HV))));
    v.LOR = static_cast<float>(D(v.SMV) / (2 * std::sin(D(v.ANR)) * std::sin(D(v.AN2))));
    // The end shear shared by the two side lattices.
    v.COR = static_cast<float>(D(v.FC) / (2 * std::sin(D(v.ANR)) * std::cos(D(v.AN2))));
}

void ladderForces(LatticePurlinVariables& v)
{
    chordForces(v);
    ladderLattice(v);
    bottomChordForces(v);
    topChordSpacing(v);
    rungDiameter(v);
}

void triangleForces(LatticePurlinVariables& v)
{
    chordForces(v);
    bottomChordForces(v);
    topChordSpacing(v);
    sideLattices(v);
}

void sectionInertia(LatticePurlinVariables& v)
{
    // Two top chords and the bottom chord, each half the depth from the middle.
    v.IX = static_cast<float>(sq(D(v.HV) / 2) * 2 * v.ACS + sq(D(v.HV) / 2) * v.ACI);
}

float allowedDeflection(const LatticePurlinVariables& v) { return static_cast<float>(D(v.SEP) * 1000 / 250); }

double actualDeflection(const LatticePurlinVariables& v)
{
    // 62.004 = 5E10/(384*2.1E6): with SEP in m, MAY in kgf/m and IX in cm4
    // the span enters to the fourth power.
    return sq(sq(D(v.SEP))) * 62.004 * (D(v.MAY) / 1000) / v.IX;
}

} // namespace purlins

#include "columns/analysis/column_analysis.h"

#include "common/numbers.h"

#include <cmath>

namespace columns {

using common::sq;
using D = double;

namespace {
// The slope in radians, formed afresh at each use from the stored AL and PI.
double slope(const ColumnVariables& v) { return D(v.AL) * v.PI / 180; }

// The wall's share of the wind force at the base, windward and leeward,
// held as exact fractions.
constexpr double windwardWallShare = 13.0 / 48.0;
constexpr double leewardWallShare = 11.0 / 48.0;
} // namespace

void roofGeometry(ColumnVariables& v)
{
    v.PI = 3.1416f;
    v.HC = static_cast<float>(std::tan(slope(v)) * (D(v.L) / 2));
    v.F = static_cast<float>(std::sqrt(sq(v.HC) + sq(D(v.L) / 2)));
}

void columnLoads(ColumnVariables& v)
{
    // Covering and frame over the span, the NV purlins, half of it all per column.
    v.CM = static_cast<float>((D(v.PMC) * v.L + D(v.PV) * v.NV + D(v.PP) * v.L) * v.SEP / 2);
    v.CN = static_cast<float>(std::cos(slope(v)) * (D(v.PE) * v.HN) * v.SEP * v.L / 2);
}

void windPressures(ColumnVariables& v)
{
    // The velocity pressure (VV*0.278)^2/16 times each coefficient.
    v.CB = static_cast<float>(std::sin(slope(v)) * 1.2 - 0.4);
    v.CBC = static_cast<float>(std::sin(90 * D(v.PI) / 180) * 1.2 - 0.4); // a vertical face
    v.VB = static_cast<float>(sq(D(v.VV) * 0.278) * v.CBC / 16);
    v.VBT = static_cast<float>(sq(D(v.VV) * 0.278) * v.CB / 16);
    v.VBX = static_cast<float>(std::sin(slope(v)) * v.VBT);
    v.CS = -0.4f;
    v.VS = static_cast<float>(sq(D(v.VV) * 0.278) * v.CS / 16);
    v.VSX = static_cast<float>(std::sin(slope(v)) * v.VS);
}

void windBaseMoments(ColumnVariables& v)
{
    // The wall's share of its wind force plus half the roof face's
    // horizontal force, times the column height.
    v.MMAXB = static_cast<float>((D(v.VB) * windwardWallShare * v.SEP * v.H + D(v.VBX) * v.F * v.SEP / 2) * v.H);
    v.MMAXS = static_cast<float>(
        (std::abs(D(v.VS)) * leewardWallShare * v.SEP * v.H + std::abs(D(v.VSX)) * v.F * v.SEP / 2) * v.H);
}

void designMoment(ColumnVariables& v)
{
    v.MFDIS = std::abs(v.MMAXB);
    if (std::abs(v.MMAXS) > v.MFDIS) v.MFDIS = std::abs(v.MMAXS);
    // The sign of the moment whose magnitude it holds (no later step reads it).
    v.MFDIS = std::copysign(v.MFDIS, v.MFDIS == std::abs(v.MMAXB) ? v.MMAXB : v.MMAXS);
}

void columnLoadModel(ColumnVariables& v)
{
    roofGeometry(v);
    columnLoads(v);
    windPressures(v);
    windBaseMoments(v);
    designMoment(v);
}

void requiredColumnInertia(ColumnVariables& v)
{
    v.IM = static_cast<float>(sq(v.H) * ((D(v.CM) + v.CN) / 1000 * 1.69));
    v.AE = static_cast<float>(D(v.IM) * 12 / sq(v.HP));
    v.LAC = static_cast<float>(D(v.H) * 100 / std::sqrt(D(v.IM) / v.AE));
}

void amplificationFactor(ColumnVariables& v)
{
    // Worked out as written although it comes to the same MU and KF for every input.
    v.MU = static_cast<float>(sq(v.PI) * v.AE * 2100000 / (sq(v.LAC) * (D(v.CM) + v.CN)));
    v.KF = static_cast<float>((D(v.MU) + 0.03) / (D(v.MU) - 1.3));
}

void amplifiedMomentAndShear(ColumnVariables& v)
{
    v.MAMP = static_cast<float>(std::abs(D(v.MFDIS)) * v.KF);
    v.VMAX = static_cast<float>(D(v.MAMP) * 3 / v.H + std::abs(D(v.VS) * v.SEP * v.H) / 16);
}

void momentAmplification(ColumnVariables& v)
{
    requiredColumnInertia(v);
    amplificationFactor(v);
    amplifiedMomentAndShear(v);
}

void columnMemberForces(ColumnVariables& v)
{
    // A lattice bar spans the depth HP over half a panel, LO/2.
    v.ANR = static_cast<float>(std::atan(2 * D(v.HP) / v.LO));
    // The amplified moment over the lever arm HP (cm to m), shared by two chords.
    v.CO = static_cast<float>(D(v.MAMP) / (2 * D(v.HP)) * 100);
    // The shear shared by two lattice bars.
    v.COR = static_cast<float>(D(v.VMAX) / (2 * std::sin(D(v.ANR))));
    v.TR = static_cast<float>(D(v.CO) - D(v.VMAX) / std::tan(D(v.ANR)));
    v.LOR = static_cast<float>(std::sqrt(sq(v.HP) + sq(D(v.LO) / 2)));
}

void columnAnalysis(ColumnVariables& v, const common::StopMessage& noNumber)
{
    columnLoadModel(v);
    momentAmplification(v);
    columnMemberForces(v);
    if (std::isnan(v.KF)) common::raiseStop(noNumber);
}

} // namespace columns

/*
 * Turns the roof's shape and its dead, snow and wind loads into line loads on one purlin and the
 * bending moments they cause. purlinLoads runs the steps in order, and they pass results through
 * the shared struct, so a step run early works on whatever its fields last held. Sums are done in
 * double but rounded to float at each store.
 */
#include "purlins/loads/purlin_loads.h"

#include "common/numbers.h"

#include <cmath>

namespace purlins {

using common::sq;
using D = double;

namespace {
// The slope in radians, formed afresh at each use: AL*PI first, then /180.
double slope(const PurlinVariables& v) { return D(v.AL) * v.PI / 180; }
} // namespace

void roofGeometry(PurlinVariables& v) {
    // Set before anything else because slope() reads it; at 0 every roof would be flat.
    v.PI = 3.1416f;
    v.HC = static_cast<float>(std::tan(slope(v)) * (D(v.L) / 2));
    v.F = static_cast<float>(std::sqrt(sq(D(v.L) / 2) + sq(v.HC)));
}

void purlinCount(PurlinVariables& v) {
    v.NV = static_cast<float>(D(v.F) / v.SMC);
    // Rounds the spacings to the nearest whole number, plus one for the line that closes the last:
    // L = 20, AL = 15, SMC = 1.5 give F = 10.35, NV = 6.90 and NC = 8.
    v.NC = static_cast<float>(std::floor(D(v.NV) + 0.5) + 1);
    // By the unrounded count, so the strip is SMC but for rounding.
    v.SRC = static_cast<float>(D(v.F) / v.NV);
}

void snowLoad(PurlinVariables& v) { v.CN = static_cast<float>(std::cos(slope(v)) * (D(v.PE) * v.HN)); }

// Changes sign where the sine is 1/3, near 19.5 degrees; flatter roofs get suction.
void windwardCoefficient(PurlinVariables& v) { v.CB = static_cast<float>(std::sin(slope(v)) * 1.2 - 0.4); }

// 0.278 turns km/h into m/s; the absolute value drops the suction sign, so designWind compares
// sizes only.
void windwardWind(PurlinVariables& v) { v.VB = static_cast<float>(std::abs(sq(D(v.VV) * 0.278) * v.CB / 16)); }

void leewardWind(PurlinVariables& v) {
    v.CS = -0.4f;
    v.VS = static_cast<float>(std::abs(sq(D(v.VV) * 0.278) * v.CS / 16));
}

void designWind(PurlinVariables& v) { v.VD = v.VB >= v.VS ? v.VB : v.VS; }

void slopeComponents(PurlinVariables& v) {
    v.VPF = static_cast<float>(D(v.VD) * v.SRC);
    v.DY = static_cast<float>(std::cos(slope(v)) * (D(v.PC) * v.SRC + D(v.PMC) * v.SRC));
    v.SY = static_cast<float>(std::cos(slope(v)) * (D(v.CN) * v.SRC));
    v.DX = static_cast<float>(std::sin(slope(v)) * (D(v.PC) * v.SRC + D(v.PMC) * v.SRC));
    v.SX = static_cast<float>(std::sin(slope(v)) * (D(v.CN) * v.SRC));
}

void loadCombinations(PurlinVariables& v) {
    v.C1Y = static_cast<float>(D(v.DY) * 1.4);
    v.C2Y = static_cast<float>(D(v.DY) * 1.2 + D(v.SY) * 1.6);
    v.C3Y = static_cast<float>(D(v.DY) * 1.2 + D(v.VPF) * 1.3 + D(v.SY) * 0.5);
    // The wind, never negative here, against the dead load: the uplift case.
    v.C4Y = static_cast<float>(D(v.DY) * 0.9 - D(v.VPF) * 1.3);
    v.C1X = static_cast<float>(D(v.DX) * 1.4);
    v.C2X = static_cast<float>(D(v.DX) * 1.2 + D(v.SX) * 1.6);
}

void governingCombinations(PurlinVariables& v) {
    // The largest signed value wins, so a negative C4Y can't replace a positive C1Y; it stays in
    // its field for an uplift check.
    v.MAY = v.C1Y;
    for (float c : {v.C2Y, v.C3Y, v.C4Y})
        if (c > v.MAY) v.MAY = c;
    v.MAX = v.C2X > v.C1X ? v.C2X : v.C1X;
}

void designMoments(PurlinVariables& v) {
    // SEP = 6 and MAY = 117.3879 give 36 * 117.3879 / 8 = 528.2455.
    v.MY = static_cast<float>(sq(v.SEP) * v.MAY / 8);
    v.MX = static_cast<float>(sq(v.SEP) * v.MAX / 8);
}

void purlinLoads(PurlinVariables& v, const PurlinLoadSteps& steps) {
    roofGeometry(v);
    purlinCount(v);
    snowLoad(v);
    // Called unchecked, so it must hold a function, and that must set CB for windwardWind.
    steps.windwardCoefficient(v);
    windwardWind(v);
    leewardWind(v);
    designWind(v);
    slopeComponents(v);
    loadCombinations(v);
    governingCombinations(v);
    designMoments(v);
    if (steps.afterDesignMoments) steps.afterDesignMoments(v);
}

} // namespace purlins

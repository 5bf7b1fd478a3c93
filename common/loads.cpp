/*
 * Turns roof shape, weights, snow and wind into line loads, combines them and keeps the largest,
 * times the span, as CD. The geometry step has to come first, since it sets the PI that the later
 * slopes use.
 */
#include "common/loads.h"

#include "common/numbers.h"

#include <cmath>

namespace common {

using D = double;

namespace {
// The slope in radians, formed afresh at each use from the stored AL and PI.
double slope(const PortalVariables& v) { return D(v.AL) * v.PI / 180; }
} // namespace

void roofGeometry(PortalVariables& v) {
    v.PI = 3.1416f;
    v.HC = static_cast<float>(std::tan(slope(v)) * (D(v.L) / 2));
    v.F = static_cast<float>(std::sqrt(sq(v.HC) + sq(D(v.L) / 2)));
}

void deadAndSnowLoads(PortalVariables& v) {
    v.CM = static_cast<float>(D(v.PMC) * v.SEP + 2.0 * v.PV * v.NV / v.L + D(v.PP) * v.SEP);
    v.CN = static_cast<float>(std::cos(slope(v)) * (D(v.PE) * v.HN * v.SEP));
}

// The sign changes near 19.5 degrees: a slope of 10 degrees gives about -0.19, one of 30 degrees
// about 0.2.
void windwardCoefficient(PortalVariables& v) { v.CB = static_cast<float>(std::sin(slope(v)) * 1.2 - 0.4); }

void windwardWind(PortalVariables& v) {
    v.VB = static_cast<float>(sq(D(v.VV) * 0.278) * v.CB / 16 * v.SEP);
    v.VBY = static_cast<float>(std::cos(slope(v)) * v.VB);
}

void leewardWind(PortalVariables& v) {
    v.CS = -0.4f;
    v.VS = static_cast<float>(sq(D(v.VV) * 0.278) * v.CS / 16 * v.SEP);
    v.VSY = static_cast<float>(std::cos(slope(v)) * v.VS);
}

// C3 and C4 add the wind with its sign, while C5 and C6 always subtract its size. CM = 100, CN =
// 200, VBY = -20, VSY = -40 gives 140, 440, 194, 168, 64 and 38, so MAY becomes 440.
void loadCombinations(PortalVariables& v) {
    v.C1 = static_cast<float>(D(v.CM) * 1.4);
    v.C2 = static_cast<float>(D(v.CM) * 1.2 + D(v.CN) * 1.6);
    v.C3 = static_cast<float>(D(v.CM) * 1.2 + D(v.VBY) * 1.3 + D(v.CN) * 0.5);
    v.C4 = static_cast<float>(D(v.CM) * 1.2 + D(v.VSY) * 1.3 + D(v.CN) * 0.5);
    v.C5 = static_cast<float>(D(v.CM) * 0.9 - 1.3 * std::abs(D(v.VBY)));
    v.C6 = static_cast<float>(D(v.CM) * 0.9 - 1.3 * std::abs(D(v.VSY)));
}

void governingCombination(PortalVariables& v) {
    v.MAY = v.C1;
    // The comparison is signed, so a negative combination never replaces a positive C1.
    for (float c : {v.C2, v.C3, v.C4, v.C5, v.C6})
        if (c > v.MAY) v.MAY = c;
}

void governingSpanLoad(PortalVariables& v) { v.CD = static_cast<float>(D(v.MAY) * v.L); }

void snowAndWindLoads(PortalVariables& v, const LoadSteps& steps) {
    // A geometry step passed in by a calculator must leave PI set. Neither it nor
    // windwardCoefficient may be empty, as only afterSpanLoad is tested before its call.
    steps.geometry(v);
    deadAndSnowLoads(v);
    steps.windwardCoefficient(v);
    windwardWind(v);
    leewardWind(v);
    loadCombinations(v);
    governingCombination(v);
    governingSpanLoad(v);
    if (steps.afterSpanLoad) steps.afterSpanLoad(v);
}

} // namespace common

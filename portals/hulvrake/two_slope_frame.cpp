#include "two_slope_frame.h"

#include "platform/screen.h"

#include <cmath>
#include <cstddef>

namespace hulvrake {

namespace {
using D = double; // every formula is worked out in double precision
}

void twoSlopeGeometry(Variables& v) {
    v.PI = 3.1416f;
    v.HC = std::tan(D(v.AL) / 2 * v.PI / 180) * (D(v.L) / 2);
    v.F = platform::squareRoot(D(v.HC) * v.HC + (D(v.L) / 2) * (D(v.L) / 2));
    v.HP = D(v.L) * 0.05;
    v.ANCOL = D(v.HP) * 0.7;
    v.BACOL = D(v.ANCOL) / 1.5;
}

void windwardCoefficient(common::PortalVariables& v) { v.CB = -0.4f; }

void latticeGeometry(common::PortalVariables& v) {
    v.ANR = std::atan(2 * D(v.HP) * 100 / v.LO);
    const D halfPanel = D(v.LO) / 2;
    const D depth = D(v.HP) * 100;
    v.LOR = platform::squareRoot(halfPanel * halfPanel + depth * depth);
}

void frameCoefficients(Variables& v) {
    v.FIM = D(v.HC) / v.H;
    v.FI = D(v.L) / v.H;
    v.A = (1.5 - D(v.FI) * v.FIM) / (D(v.FIM) * v.FIM * (D(v.FI) * 0.8) + 1);
    v.C = (D(v.FI) * 1.5 + 3) / (D(v.FIM) * v.FIM * (D(v.FI) * 0.8) + 1);
    v.FF = (D(v.FI) + 2) * 12 - 4 * D(v.A) * (3 - 2 * D(v.FI) * v.FIM);
}

void baseReactions(Variables& v) {
    // The quotient first, the bracket last.
    v.H1 = D(v.CD) * v.L * v.FI / (D(v.FF) * 5 * v.H) * (5 * D(v.A) + 4 * D(v.C) * v.FIM);
    v.V1 = D(v.CD) / 2;
}

void kneeAndBaseMoments(Variables& v) {
    v.M2 = D(v.CD) * v.L * v.FI / (D(v.FF) * (-5)) * (4 * D(v.A) * v.FIM + 5);
    v.M1 = D(v.M2) + D(v.H1) * v.H;
}

void midSpanMoment(Variables& v) {
    v.MMAX = D(v.CD) * v.L / 8 + v.M2 - D(v.H1) * v.HC;
    v.CO = D(v.MMAX) / v.HP;
}

void sampleRafterShear(Variables& v) {
    v.O = 0;
    // A counted loop: limit and step in double; the running value is the
    // stored single X plus the step, tested unrounded before the next pass.
    const D limit = D(v.L) / 2;
    const D step = 0.1;
    v.X = D(v.L) / 3;
    for (D running = v.X; running <= limit; running = D(v.X) + step, v.X = float(running)) {
        // The gate keeps L at most 60 (at most 101 samples); whatever
        // reaches here never writes past the array.
        if (v.O >= float(v.VMED.size())) break;
        v.VMED[static_cast<std::size_t>(v.O)] =
            (8 * D(v.H1) * v.HC / (D(v.L) * v.L) - D(v.CD) / v.L) * v.X +
            (D(v.CD) / 2 - 4 * D(v.H1) * v.HC / v.L);
        v.O = D(v.O) + 1;
    }
}

void largestShear(Variables& v) {
    v.MAYF1 = 0;
    for (std::size_t i = 0; float(i) < v.O && i < v.VMED.size(); ++i)
        if (v.VMED[i] > v.MAYF1) v.MAYF1 = v.VMED[i];
    v.VMAX = v.MAYF1;
}

void latticeForces(Variables& v) {
    v.COR = D(v.VMAX) / std::sin(D(v.ANR));
    v.TR = D(v.MMAX) / v.HP - D(v.VMAX) / std::tan(D(v.ANR));
}

void twoSlopeFrameAnalysis(Variables& v) {
    frameCoefficients(v);
    baseReactions(v);
    kneeAndBaseMoments(v);
    midSpanMoment(v);
    sampleRafterShear(v);
    largestShear(v);
    latticeForces(v);
}

} // namespace hulvrake

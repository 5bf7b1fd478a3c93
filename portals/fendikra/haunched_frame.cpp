/*
 * Computes the reactions and the base, knee and ridge moments of the haunched frame, passing each
 * result on through the shared variables. The coefficients and their two sums must be in place
 * before haunchedFrameAnalysis, whose steps run in a fixed order because each block reads what
 * earlier ones stored. Operands are widened to double, but a stored result is rounded to single
 * before the next block uses it.
 */
#include "haunched_frame.h"

#include "common/gable_frame.h"

namespace fendikra {

namespace {
using D = double; // every formula is worked out in double precision
}

void haunchCoefficients(Variables& v) {
    v.AL12 = 2.89f;
    v.AL21 = 1.6f;
    v.AL23 = 1.6f;
    v.AL32 = 2.95f;
    v.BE12 = 1.1f;
    v.BE23 = 1.1f;
    v.R23 = 0.24f;
    v.R32 = 0.3f;
}

void haunchSums(Variables& v) {
    v.THE12 = D(v.AL12) + v.AL21 + 2 * D(v.BE12);
    v.THE23 = D(v.AL23) + v.AL32 + 2 * D(v.BE23);
}

void frameRatios(Variables& v) {
    v.FIM = D(v.HC) / v.H;
    v.FI = D(v.F) / v.H;
    v.A = D(v.AL12) + v.BE12 - D(v.FI) * v.FIM * (D(v.AL32) + v.BE23);
}

void stiffnessTerms(Variables& v) {
    v.B = 2 * (D(v.THE12) + D(v.FI) * v.THE23);
    v.C = D(v.FIM) * v.FIM * v.FI * v.AL23 + v.AL12;
    v.S = D(v.A) / v.C;
}

void kneeTerms(Variables& v) {
    v.G = D(v.BE23) + (D(v.S) * v.FIM + 1) * v.AL23;
    v.FF = D(v.B) - 2 * D(v.A) * v.S;
    v.N = D(v.S) * (D(v.AL23) + v.BE23) + D(v.B) * v.FIM * v.AL23 / (2 * D(v.C));
}

void haunchTerms(Variables& v) {
    v.J = D(v.R23) + v.R32 * (D(v.S) * v.FIM + 1);
    v.K = D(v.S) * (D(v.R23) + v.R32) + D(v.B) * v.FIM * v.R32 / (2 * D(v.C));
}

void baseReactions(Variables& v) {
    // The quotient first, the bracket last.
    v.H1 = D(v.CD) * v.L * v.FI / (D(v.FF) * 4 * v.H) * (2 * D(v.K) + v.N);
    v.V1 = D(v.CD) / 2;
}

// The load factor is that of H1 times H with the sign reversed. M1 builds on the M2 just stored,
// so M2 must come first.
void kneeAndBaseMoments(Variables& v) {
    v.M2 = D(v.CD) * v.L * v.FI / (D(v.FF) * (-4)) * (D(v.G) + 2 * D(v.J));
    v.M1 = D(v.M2) + D(v.H1) * v.H;
}

void ridgeMoment(Variables& v) { v.M3 = D(v.M2) + D(v.CD) * v.L / 8 - D(v.H1) * v.HC; }

void haunchedFrameAnalysis(Variables& v) {
    frameRatios(v);
    stiffnessTerms(v);
    kneeTerms(v);
    haunchTerms(v);
    baseReactions(v);
    kneeAndBaseMoments(v);
    ridgeMoment(v);
    common::largestRafterMoment(v);
    common::zeroMomentShear(v);
    common::latticeGirderForces(v);
}

} // namespace fendikra

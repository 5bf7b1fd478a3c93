// Gable frame analysis of the constant-depth portals (blocks 270-425): the
// symmetric frame with fixed bases under CD spread over the span.  MIRAXOLD
// runs every step; SKAVIDEN replaces blocks 400-410 with its own chord
// forces; FENDIKRA runs its own blocks 270-320 and then 340-410 from here.
#pragma once

#include "common/portal_variables.h"

namespace common {

void frameCoefficients(PortalVariables& v);    // 270-290: FIM, FI, A, B, FF, G, J
void kneeAndBaseMoments(PortalVariables& v);   // 300: M2, M1
void thrustAndRidgeMoment(PortalVariables& v); // 310: H1, M3
void verticalReaction(PortalVariables& v);     // 320: V1
void largestRafterMoment(PortalVariables& v);  // 340: X2, MX2
void zeroMomentShear(PortalVariables& v);      // 350: XM, VMAX (error 5 on a negative radicand)
void latticeGirderForces(PortalVariables& v);  // 400-410: ANR, CO, COR, TR, LOR
void momentReversalZone(PortalVariables& v);   // 420: XMAX (error 5 on a negative radicand)
void columnHeights(PortalVariables& v);        // 425: Y1, Y1A

// All of them in block order.
void gableFrameAnalysis(PortalVariables& v);

} // namespace common

// Snow and wind loads, load combinations and governing combination of the
// portal frames (blocks 110-250), one function per block over the program
// variables.  A calculator with own blocks (HULVRAKE's 110, 130 and 250)
// passes them in LoadSteps; everything else runs as shared.
#pragma once

#include "common/portal_variables.h"

#include <functional>

namespace common {

void roofGeometry(PortalVariables& v);         // 110: PI, HC, F
void deadAndSnowLoads(PortalVariables& v);     // 120: CM, CN
void windwardCoefficient(PortalVariables& v);  // 130: CB = sin(slope)*1.2 - 0.4
void windwardWind(PortalVariables& v);         // 130-140: VB, VBY
void leewardWind(PortalVariables& v);          // 150: CS = -0.4, VS, VSY
void loadCombinations(PortalVariables& v);     // 170-180: C1..C6
void governingCombination(PortalVariables& v); // 190-240: MAY
void governingSpanLoad(PortalVariables& v);    // 250: CD = MAY*L

struct LoadSteps {
    std::function<void(PortalVariables&)> geometry = roofGeometry;               // block 110
    std::function<void(PortalVariables&)> windwardCoefficient = common::windwardCoefficient; // block 130
    std::function<void(PortalVariables&)> afterSpanLoad;                        // rest of block 250, if any
};

// Blocks 110 to 250 in order.
void snowAndWindLoads(PortalVariables& v, const LoadSteps& steps = {});

} // namespace common

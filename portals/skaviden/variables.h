// SKAVIDEN's program variables: those of every portal frame calculator, its
// round-bar table and the diameters of its result lines.
#pragma once

#include "common/portal_variables.h"
#include "common/roundbar_table.h"

namespace skaviden {

struct Variables : common::PortalVariables {
    common::RoundBarTable bars; // A(), I() and the 19 named items (blocks 430-520)
    float DS = 0;               // top-chord diameter shown, mm (block 830)
    float DI = 0;               // bottom-chord diameter shown, mm (block 840)
    float TC = 0;               // section type of the tension sizing: never set, so bars
    // The plain variable A is one program variable: the frame coefficient of
    // blocks 270-320, then the area of the bar the sizing tries and leaves
    // (FrameVariables::A).  Each sets it afresh before reading it.
};

} // namespace skaviden

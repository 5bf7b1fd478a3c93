// The worked case's data (20 m span, 30 degree slope, 6 m columns), shared by
// the frame analysis tests and the calculator's own tables.
#pragma once

#include "portals/hulvrake/two_slope_frame.h"

namespace hulvrake_test {

inline void setWorkedData(hulvrake::Variables& v) {
    v.L = 20;
    v.AL = 30;
    v.H = 6;
    v.LO = 40;
    v.PV = 30;
    v.PMC = 10;
    v.SEP = 5;
    v.NV = 10;
    v.PP = 15;
    v.PE = 150;
    v.HN = 0.5f;
    v.VV = 100;
    v.FY = 2400;
}

} // namespace hulvrake_test

// The worked case's data (20 m span, 6 m columns) at a given slope `AL` and
// girder depth `HP`, shared by the frame analysis tests and the calculator's
// own tables.
#pragma once

#include "portals/fendikra/haunched_frame.h"

namespace fendikra_test {

inline void setWorkedData(fendikra::Variables& v, float AL, float HP) {
    v.L = 20;
    v.AL = AL;
    v.H = 6;
    v.PV = 30;
    v.PMC = 10;
    v.SEP = 5;
    v.NV = 10;
    v.LO = 40;
    v.HP = HP;
    v.FY = 2400;
    v.PP = 15;
    v.PE = 150;
    v.HN = 0.5f;
    v.VV = 100;
}

} // namespace fendikra_test

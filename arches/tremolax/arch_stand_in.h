// Stand-in for the arch analysis's variables until the analysis lands.
#pragma once

namespace tremolax {

struct ArchVariables {
    float L = 0, AL = 0, H = 0, PV = 0, PMC = 0, SEP = 0, NV = 0, LO = 0, HP = 0, FY = 0, PA = 0, PE = 0,
          HN = 0, VV = 0;
    float PI = 0, CN = 0, FCDIS = 0, MFDIS = 0;
};

inline void archAnalysis(ArchVariables&) {}

} // namespace tremolax

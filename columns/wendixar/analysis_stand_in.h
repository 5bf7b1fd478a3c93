// Until the column analysis lands: the variables it leaves, by their names.
#pragma once

#include "common/portal_variables.h"

#include <string>

namespace columns {

struct ColumnVariables : common::PortalInputs {
    float PI = 0, HC = 0, F = 0, CM = 0, CN = 0;
    float CB = 0, CBC = 0, VB = 0, VBT = 0, VBX = 0, CS = 0, VS = 0, VSX = 0;
    float MMAXB = 0, MMAXS = 0, MFDIS = 0;
    float IM = 0, AE = 0, LAC = 0, MU = 0, KF = 0, MAMP = 0, VMAX = 0;
    float ANR = 0, CO = 0, COR = 0, TR = 0, LOR = 0;
    std::string projectName;
    float NARCOS = 0;
};

inline void columnAnalysis(ColumnVariables&) {}

} // namespace columns

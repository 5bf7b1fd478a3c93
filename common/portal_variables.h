// The program variables of the portal frame calculators, grouped by the
// blocks that set them.  All single precision, 0 at program start, kept
// across returns to the data-entry screen; a calculator holds one instance
// (or a struct derived from PortalVariables with its own extra variables).
#pragma once

#include "common/sizing.h"

#include <string>

namespace common {

// The inputs of the data-entry screen.
struct PortalInputs {
    float L = 0;   // span, m
    float AL = 0;  // roof slope, degrees
    float H = 0;   // column height, m
    float PV = 0;  // weight of one purlin, kgf
    float PMC = 0; // roof covering, kg/m2
    float SEP = 0; // frame spacing, m
    float NV = 0;  // purlins per span
    float LO = 0;  // free chord length between welded points, cm
    float HP = 0;  // girder depth, cm (HULVRAKE: derived, m)
    float FY = 0;  // yield stress, kgf/cm2
    float PP = 0;  // frame weight with accessories, kg/m2
    float PE = 0;  // snow specific weight, kgf/m3
    float HN = 0;  // accumulated snow height, m
    float VV = 0;  // wind speed, km/h
};

// Blocks 110-250: snow and wind loads and load combinations.
struct LoadVariables {
    float PI = 0;
    float HC = 0, F = 0;
    float CM = 0, CN = 0;
    float CB = 0, VB = 0, VBY = 0;
    float CS = 0, VS = 0, VSY = 0;
    float C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
    float MAY = 0, CD = 0;
};

// Blocks 270-425: gable frame analysis (FENDIKRA reuses the names).
struct FrameVariables {
    float FIM = 0, FI = 0, A = 0, B = 0, FF = 0, G = 0, J = 0;
    float M1 = 0, M2 = 0, M3 = 0, H1 = 0, V1 = 0;
    float X2 = 0, MX2 = 0, XM = 0, VMAX = 0;
    float ANR = 0, CO = 0, COR = 0, TR = 0, LOR = 0;
    float XMAX = 0, Y1 = 0, Y1A = 0;
};

// Blocks 540-583 and 841: member design and the larger chord.
struct DesignVariables {
    float ACS = 0, SADMC = 0, ACI = 0;
    float Z1 = 0, Z2 = 0, Z3 = 0;
    float MAYOR = 0;
};

struct PortalVariables : PortalInputs, LoadVariables, FrameVariables, SizingVariables, DesignVariables {
    std::string projectName; // C$
    float NARCOS = 0;        // frames to build
};

} // namespace common

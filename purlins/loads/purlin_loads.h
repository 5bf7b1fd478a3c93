// The purlin loads (blocks 100-200): from the roof geometry and the roof
// loads to the factored line loads on one purlin, normal (Y) and parallel
// (X) to the roof, and the design moments of a simple beam of span SEP.
// One function per block over the program variables; a purlin calculator's
// program struct derives from PurlinVariables.  A calculator whose windward
// coefficient differs (by roof type) passes its own step in PurlinLoadSteps.
#pragma once

#include <functional>

namespace purlins {

// The name screen's question of the three purlin calculators.
inline constexpr const char* purlinStructuresQuestion = "CUANTAS CERCHAS O PORTICOS SE CONSTRUIRAN";

// The inputs the loads read, typed on the data-entry screen.
struct PurlinInputs {
    float L = 0;   // span of the building, m
    float AL = 0;  // roof slope, degrees
    float SMC = 0; // purlin spacing along the slope, m
    float PC = 0;  // purlin weight with accessories, kgf/m2 of roof
    float PMC = 0; // roof covering, kgf/m2
    float PE = 0;  // snow specific weight, kgf/m3
    float HN = 0;  // accumulated snow height, m
    float VV = 0;  // wind speed, km/h
    float SEP = 0; // frame spacing = purlin span, m
};

// What blocks 100-200 set, in the order they set it.
struct PurlinLoadVariables {
    float PI = 0;
    float HC = 0, F = 0;               // roof rise and slope length, m
    float NV = 0, NC = 0, SRC = 0;     // spacings (unrounded), purlin lines, strip width m
    float CN = 0;                      // snow load, kgf/m2
    float CB = 0, VB = 0;              // windward coefficient and pressure (absolute)
    float CS = 0, VS = 0;              // leeward coefficient and pressure (absolute)
    float VD = 0, VPF = 0;             // design wind pressure, wind line load kgf/m
    float DY = 0, SY = 0, DX = 0, SX = 0; // dead and snow line loads, kgf/m
    float C1Y = 0, C2Y = 0, C3Y = 0, C4Y = 0;
    float C1X = 0, C2X = 0;
    float MAY = 0, MAX = 0;            // governing combinations, kgf/m
    float MY = 0, MX = 0;              // design moments, kgf m
};

struct PurlinVariables : PurlinInputs, PurlinLoadVariables {};

void roofGeometry(PurlinVariables& v);          // 100: PI, HC, F
void purlinCount(PurlinVariables& v);           // 110: NV, NC, SRC
void snowLoad(PurlinVariables& v);              // 110: CN
void windwardCoefficient(PurlinVariables& v);   // 110: CB = sin(slope)*1.2 - 0.4
void windwardWind(PurlinVariables& v);          // 120: VB
void leewardWind(PurlinVariables& v);           // 120: CS = -0.4, VS
void designWind(PurlinVariables& v);            // 130: VD, the larger pressure
void slopeComponents(PurlinVariables& v);       // 140-160: VPF, DY, SY, DX, SX
void loadCombinations(PurlinVariables& v);      // 170-175: C1Y-C4Y, C1X, C2X
void governingCombinations(PurlinVariables& v); // 180-195: MAY, MAX
void designMoments(PurlinVariables& v);         // 200: MY, MX

struct PurlinLoadSteps {
    // Block 110's windward coefficient (the lattice purlins choose it by roof type).
    std::function<void(PurlinVariables&)> windwardCoefficient = purlins::windwardCoefficient;
    // The rest of block 200, if any (the lattice purlins' uplift moment).
    std::function<void(PurlinVariables&)> afterDesignMoments;
};

// Blocks 100 to 200 in order.
void purlinLoads(PurlinVariables& v, const PurlinLoadSteps& steps = {});

} // namespace purlins

// The round-bar table: seven solid round bars from a quarter inch to one
// inch, given by their areas, and six angle sections, given by their areas
// and inertias.  A calculator carries it as its built-in table, which every
// computation pass loads from the reading position (blocks 430-520).
#pragma once

#include "common/builtin_table.h"

#include <array>
#include <span>
#include <string_view>

namespace common {

// Slots of A() and I() by kind of section.
inline constexpr int firstBarRow = 1;
inline constexpr int lastBarRow = 7;
inline constexpr int firstAngleRow = 8;
inline constexpr int lastAngleRow = 13;
inline constexpr int roundBarSlots = 16;

// What a calculator's built-in table holds: the 19 items, or the seven bars
// alone (a calculator that sizes no angle sections).
enum class RoundBarContent { BarsAndAngles, BarsOnly };

// The items in their built-in order: bar areas (cm2), angle areas (cm2),
// angle inertias (cm4).
std::span<const std::string_view> roundBarTableItems(RoundBarContent content = RoundBarContent::BarsAndAngles);

struct RoundBarTable {
    // Block 430: the bars of 1/4, 5/16, 3/8, 1/2, 5/8, 3/4 and 1 inch.
    float FEC = 0, FESD = 0, FETO = 0, FEME = 0, FESO = 0, FETC = 0, FEU = 0;
    // Block 450: the angle areas; block 470: their inertias.
    float FAU = 0, FAD = 0, FAT = 0, FAC = 0, FACI = 0, FAS = 0;
    float MOU = 0, MODI = 0, MOT = 0, MOC = 0, MOCI = 0, MOS = 0;
    // A(): bars in slots 1-7, angles in 8-13.  I(): angle inertias in 8-13;
    // the bars have none stored, the sizing works it out from the area.
    // Slots 0, 14 and 15 are never written.
    std::array<float, roundBarSlots> A{};
    std::array<float, roundBarSlots> I{};
};

// Blocks 430-520: the items from the reading position into the named
// variables, then into A() and I().  With BarsOnly only the seven bars are
// read; the angle variables keep their 0 and are copied all the same.
void loadRoundBarTable(RoundBarTable& table, BuiltInTable& items,
                       RoundBarContent content = RoundBarContent::BarsAndAngles);

// Second moment of area of a solid round bar of area A about a diameter,
// A^2/(4*PI) (cm4 for A in cm2).
float roundBarInertia(float A, float PI);

// The diameter of the round bar of area A in mm: sqrt(A*4/PI)*10 in double.
// A negative area raises error 5 "Illegal function call" (0 after Yes).
double roundBarDiameter(float A, float PI);

// The diameter as the result lines and the reports show it: its hundredths
// rounding (a table bar of 1.267 cm2 shows 12.7).
float roundBarDiameterShown(float A, float PI);

} // namespace common

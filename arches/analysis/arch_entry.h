// The data-entry screen of the arch calculators (blocks 20-104): the same
// fourteen inputs under each program's own title, the gate on a slope of
// exactly 30 degrees right after "AL", the zero checks with PA as the arch's
// own weight, and "S" naming the menu with a capital drive letter.
#pragma once

#include "arches/analysis/arch_analysis.h"
#include "common/data_entry.h"

#include <string_view>

namespace arches {

inline constexpr const char* archStructuresQuestion = "CUANTOS ARCOS SE CONSTRUIRAN";
// The path of "S" at the prompt; the same file as the frame's lower-case one.
inline constexpr const char* promptMenuPath = "C:\\QUELTARO\\MENU.exe";
// The 60 degrees of the arch are built into its analysis.
inline constexpr float archSlope = 30;

// Inputs on rows 5-13, 15 and 17-20, headings on 14 and 16, the rule on 21;
// while AL is not 30 only "S", "L" and "AL" are taken ("OK" included);
// L, H, PV, PMC, SEP, NV, LO, HP, FY, PA must not be 0.
common::DataEntryScreen archEntryScreen(ArchInputs& v, std::string_view title);

} // namespace arches

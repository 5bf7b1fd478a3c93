// The data-entry screen of the constant-depth portal frames (MIRAXOLD,
// FENDIKRA, SKAVIDEN): the same fourteen inputs, headings, slope gate and
// zero checks under each program's own title.
#pragma once

#include "common/data_entry.h"
#include "common/portal_variables.h"

#include <string_view>

namespace common {

// Inputs on rows 5-13, 15 and 17-20, headings on 14 and 16, the rule on 21;
// the gate AL > 60 right after "AL"; L, H, PV, PMC, SEP, NV, LO, HP, FY, PP
// must not be 0.
DataEntryScreen portalEntryScreen(PortalInputs& v, std::string_view title);

} // namespace common

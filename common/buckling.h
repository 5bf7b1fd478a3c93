// The buckling coefficient lookup, the subroutine at 5000: opens
// C:\QUELTARO\TABLAS.DAT on every call, reads pairs of slenderness and
// coefficient until the slenderness equals the whole part of LDA, closes it.
#pragma once

#include "common/sizing.h"

#include <string>

namespace common {

inline constexpr const char* bucklingTablePath = "C:\\QUELTARO\\TABLAS.DAT";

// Takes v.LDA, leaves v.OML (and the last pair read in v.LAMDA, v.COEF).
// LDA below 20 gives 1 once the first pair has been read.  A missing file or
// a slenderness without its pair raises the platform's error dialog; when
// the user goes on, the pass is abandoned (AbandonPass): no coefficient is
// invented and the reading never loops.
void lookupBucklingCoefficient(SizingVariables& v, const std::string& path = bucklingTablePath);

} // namespace common

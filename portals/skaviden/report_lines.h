// Blocks 3500-4099: SKAVIDEN's report, the shared header, named lines and
// closing around its own lines.
#pragma once

#include "common/report.h"
#include "portals/skaviden/variables.h"

namespace skaviden {

inline constexpr const char* reportPath = "C:\\KORVEN\\PORTICOS SECCION CONSTANTE 4 CORDONES.TXT";
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE PORTICO DE 4 CORDONES Y RETICULADO";

// The report of the last pass; reads MAYOR as the results screen set it.
common::Report report(const Variables& v);

} // namespace skaviden

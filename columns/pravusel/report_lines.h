// Blocks 3500 on: PRAVUSEL's report, the shared header with the snow load on
// one column, its own lines, the shared closing signature.
#pragma once

#include "columns/pravusel/variables.h"
#include "common/report.h"

namespace pravusel {

inline constexpr const char* reportPath = "C:\\KORVEN\\COLUMNA DE 4 CORDONES Y RETICULADO .TXT";
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE COLUMNA DE 4 CORDONES Y RETICULADO";

// The report of the last pass; reads MAYOR as the results screen set it.
common::Report report(const Variables& v);

} // namespace pravusel

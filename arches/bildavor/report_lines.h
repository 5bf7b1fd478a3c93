// Blocks 3500-4099: BILDAVOR's report, its own opening around the shared
// design values, its arch and bar lines, the arches' column data, the
// material and the lengths to cut for all the arches.
#pragma once

#include "arches/bildavor/variables.h"
#include "common/report.h"

namespace bildavor {

inline constexpr const char* reportPath = "C:\\KORVEN\\ARCO DE 4 CORDONES.TXT";
inline constexpr const char* reportTitle = "DIMENSIONAMIENTO DE ARCO DE 4 CORDONES Y RETICULADO";

// The 42 lines of the last pass; reads DS, DI and MAYOR as the results
// screen set them.
std::vector<common::ReportLine> reportLines(const Variables& v);

common::Report report(const Variables& v);

} // namespace bildavor

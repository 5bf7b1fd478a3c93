// The runs of report lines every portal frame report shares, around the
// lines each calculator writes itself.
#pragma once

#include "common/catalogue.h"
#include "common/portal_variables.h"
#include "common/report.h"

#include <string_view>
#include <vector>

namespace common {

// The header under `title`, "   DATOS ESTRUCTURALES" and the span.
std::vector<ReportLine> portalReportOpening(std::string_view title, const PortalVariables& v);

// The U-profile girder: weld spacing, lattice angle, top chord E$(Z1),
// bottom chord E$(Z3), lattice D$(Z2).
std::vector<ReportLine> profileGirderLines(const PortalVariables& v, const ProfileCatalogue& catalogue);

// The material: yield stress, allowable compression and tension stresses.
std::vector<ReportLine> materialLines(const PortalVariables& v);

// The end of the report: the base moment, shear and reaction, a blank line,
// "   DATOS GEOMETRICOS", the length totals and the closing signature.
std::vector<ReportLine> portalReportEnd(const PortalVariables& v);

} // namespace common

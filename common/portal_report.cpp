/*
 * Assembles the shared parts of a portal report from the line builders of common/report.h, reading
 * the variables a computation pass has left in PortalVariables. It only returns lines; writing
 * them is left to writeReport.
 */
#include "common/portal_report.h"

namespace common {

std::vector<ReportLine> portalReportOpening(std::string_view title, const PortalVariables& v) {
    auto lines = reportHeader(title, v.projectName, v.CN, v.SEP, v.PE, v.HN, v.VV);
    appendLines(lines, structuralDataHeading());
    lines.push_back(spanLine(v.L));
    return lines;
}

// Z1, Z2 and Z3 are floats used as table rows, so the member design must have set them first. PI
// must be set too, since the lattice angle is divided by it.
std::vector<ReportLine> profileGirderLines(const PortalVariables& v, const ProfileCatalogue& catalogue) {
    return {
        weldSpacingLine(v.LO),
        latticeAngleLine(v.ANR, v.PI),
        topChordLine(catalogue.E[row(v.Z1)]),
        bottomChordLine(catalogue.E[row(v.Z3)]),
        latticeLine(catalogue.D[row(v.Z2)]),
    };
}

std::vector<ReportLine> materialLines(const PortalVariables& v) {
    return {yieldStressLine(v.FY), allowableCompressionLine(v.SADMC), allowableTensionLine(v.SADMT)};
}

std::vector<ReportLine> portalReportEnd(const PortalVariables& v) {
    std::vector<ReportLine> lines = {
        baseMomentLine(v.M1), baseShearLine(v.H1), verticalReactionLine(v.V1), {}, geometricDataHeading(),
    };
    // The geometric heading brings no blank line of its own, so the totals follow it directly.
    appendLines(lines, lengthTotalLines(v.F, v.H, v.NARCOS));
    appendLines(lines, reportClosing());
    return lines;
}

} // namespace common

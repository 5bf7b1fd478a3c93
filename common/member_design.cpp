#include "common/member_design.h"

namespace common {

float pickByArea(SizingVariables& v, const Column& areas, float required, int firstRow,
                 const StopMessage& noFit) {
    for (int row = firstRow; row <= lastCatalogueRow; ++row) {
        v.X = static_cast<float>(row);
        if (areas[row] >= required) return v.X;
    }
    // No row reaches the area: the heaviest row would be an undersized
    // member shown as the design.
    raiseStop(noFit);
}

void designTopChord(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules, float K) {
    v.P = v.CO;
    v.LON = v.LO;
    v.K = K;
    compressionSizing(v, v.FY, uRows(c), rules);
    v.ACS = v.AC;
    v.SADMC = v.SADM;
    v.Z1 = pickByArea(v, c.ACU, v.ACS, rules.firstRow, rules.stops.noFit);
}

void designLattice(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules, float K) {
    v.P = v.COR;
    v.LON = v.LOR;
    v.K = K;
    compressionSizing(v, v.FY, cRows(c), rules);
    v.AR = v.AC;
    v.Z2 = pickByArea(v, c.AC, v.AR, rules.firstRow, rules.stops.noFit);
}

void designBottomChord(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules) {
    v.T = v.TR;
    tensionSizing(v, v.FY);
    v.ACI = v.AT;
    v.Z3 = pickByArea(v, c.ACU, v.ACI, rules.firstRow, rules.stops.noFit);
}

void designMembers(PortalVariables& v, const ProfileCatalogue& c, const SizingRules& rules, float K) {
    designTopChord(v, c, rules, K);
    designLattice(v, c, rules, K);
    designBottomChord(v, c, rules);
}

float largerChord(float Z1, float Z3) {
    float MAYOR = Z1;
    if (Z3 > MAYOR) MAYOR = Z3;
    return MAYOR;
}

} // namespace common

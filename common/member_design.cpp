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

float largerChord(float Z1, float Z3) {
    float MAYOR = Z1;
    if (Z3 > MAYOR) MAYOR = Z3;
    return MAYOR;
}

} // namespace common

// The computation pass of MIRAXOLD, in block order.
#include "miraxold.h"

#include "common/gable_frame.h"
#include "common/loads.h"
#include "common/member_design.h"

namespace miraxold {

void computationPass(Miraxold& v) {
    common::snowAndWindLoads(v);                          // 110-250
    common::gableFrameAnalysis(v);                        // 270-425
    common::loadProfileCatalogue(v.catalogue, v.table);   // 427-486
    common::designMembers(v, v.catalogue, {}, areaFactor); // 540-583
}

} // namespace miraxold

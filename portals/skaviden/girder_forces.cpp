#include "portals/skaviden/girder_forces.h"

#include "common/gable_frame.h"
#include "common/numbers.h"

#include <cmath>

namespace skaviden {

using D = double;
using common::sq;

void chordAndLatticeForces(Variables& v)
{
    // A lattice bar spans half a panel, LO/2, across the depth HP.
    v.ANR = static_cast<float>(std::atan(2 * D(v.HP) / v.LO));
    // The moment over the lever arm HP (cm to m), shared by two top chords.
    v.CO = static_cast<float>(D(v.MX2) / (2 * D(v.HP)) * 100);
    // The shear shared by two lattice planes.
    v.COR = static_cast<float>(D(v.VMAX) / (2 * std::sin(D(v.ANR))));
    // The chord share again from its formula, less the whole shear term.
    v.TR = static_cast<float>(D(v.MX2) / (2 * D(v.HP)) * 100 - D(v.VMAX) / std::tan(D(v.ANR)));
    v.LOR = static_cast<float>(std::sqrt(sq(v.HP) + sq(D(v.LO) / 2)));
}

void frameAnalysis(Variables& v)
{
    common::frameCoefficients(v);
    common::kneeAndBaseMoments(v);
    common::thrustAndRidgeMoment(v);
    common::verticalReaction(v);
    common::largestRafterMoment(v);
    common::zeroMomentShear(v);
    chordAndLatticeForces(v);
    common::momentReversalZone(v);
    common::columnHeights(v);
}

} // namespace skaviden

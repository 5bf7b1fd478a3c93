// Blocks 400-410: the forces of the four-chord lattice girder.  Two top
// chords share the compression, two bottom chords the tension and two
// lattice planes the shear.
#pragma once

#include "portals/skaviden/variables.h"

namespace skaviden {

// ANR, CO, COR, TR, LOR from MX2, VMAX, HP and LO.
void chordAndLatticeForces(Variables& v);

// Blocks 270-425: the gable frame analysis with these forces in place of
// its own blocks 400-410.
void frameAnalysis(Variables& v);

} // namespace skaviden

// TREMOLAX's member design (blocks 1075-1139): the sign of the design moment
// decides which chord is compressed; the other is in tension, the lattice is
// always compressed.  Forces in kgf: the moment in kgf*m over the depth in
// cm, times 100.
#include "tremolax.h"

#include "common/member_design.h"
#include "common/numbers.h"

#include "platform/screen.h"

#include <cmath>

namespace tremolax {

using D = double;

namespace {

// The compressed chord over the U rows, with the chord force P.
void sizeCompressedChord(Tremolax& v, float P) {
    v.P = P;
    v.LON = v.LO;
    v.K = areaFactor;
    common::compressionSizing(v, v.FY, common::uRows(v.catalogue));
    v.SADMC = v.SADM;
}

// Blocks 1100-1103 and 1130-1133: the lattice bar carries the shear along its
// slope and buckles over its own length; picked over the C rows.
void designLattice(Tremolax& v) {
    v.P = static_cast<float>(D(v.FCDIS) / std::sin(D(v.ANR)));
    v.LON = v.LOR;
    v.K = areaFactor;
    common::compressionSizing(v, v.FY, common::cRows(v.catalogue));
    v.AR = v.AC;
    v.Z2 = common::pickByArea(v, v.catalogue.AC, v.AR);
}

// Blocks 1090-1113: upper chord compressed, lower chord in tension.
void upperChordCompressed(Tremolax& v) {
    sizeCompressedChord(v, static_cast<float>(D(v.MFDIS) / v.HP * 100));
    v.ACS = v.AC;
    v.Z1 = common::pickByArea(v, v.catalogue.ACU, v.ACS);
    designLattice(v);
    v.T = static_cast<float>(D(v.MFDIS) / v.HP * 100 - D(v.FCDIS) / std::tan(D(v.ANR)));
    common::tensionSizing(v, v.FY);
    v.ACI = v.AT;
    v.Z3 = common::pickByArea(v, v.catalogue.ACU, v.ACI);
}

// Blocks 1120-1139: lower chord compressed, upper chord in tension; both
// chords are picked at the end, the upper one first.
void lowerChordCompressed(Tremolax& v) {
    sizeCompressedChord(v, static_cast<float>(std::abs(D(v.MFDIS)) / v.HP * 100));
    v.ACI = v.AC;
    designLattice(v);
    v.T = static_cast<float>(std::abs(D(v.MFDIS) / v.HP) * 100 - D(v.FCDIS) / std::tan(D(v.ANR)));
    common::tensionSizing(v, v.FY);
    v.ACS = v.AT;
    v.Z1 = common::pickByArea(v, v.catalogue.ACU, v.ACS);
    v.Z3 = common::pickByArea(v, v.catalogue.ACU, v.ACI);
}

} // namespace

void latticeGeometry(Tremolax& v) {
    v.ANR = static_cast<float>(std::atan(D(v.HP) * 2 / v.LO));
    // The bar spans half a chord panel LO/2 across the depth HP.
    v.LOR = static_cast<float>(platform::squareRoot(common::sq(D(v.HP)) + common::sq(D(v.LO) / 2)));
}

void designMembers(Tremolax& v) {
    latticeGeometry(v);
    if (v.MFDIS < 0)
        lowerChordCompressed(v);
    else
        upperChordCompressed(v);
}

void computationPass(Tremolax& v) {
    arches::archAnalysis(v);                            // 110-678
    common::loadProfileCatalogue(v.catalogue, v.table); // 680-802
    designMembers(v);                                   // 1075-1139
}

} // namespace tremolax

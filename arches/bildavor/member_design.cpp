#include "arches/bildavor/member_design.h"

#include "common/numbers.h"
#include "common/roundbar_member_design.h"

#include <cmath>

namespace bildavor {

using D = double;

void latticeGeometry(Variables& v)
{
    // A lattice bar spans half a panel, LO/2, along the chords and the
    // depth HP across them.
    v.ANR = static_cast<float>(std::atan(2 * D(v.HP) / v.LO));
    v.LOR = static_cast<float>(std::sqrt(common::sq(v.HP) + common::sq(D(v.LO) / 2)));
}

void designCompressedChords(Variables& v, double chordForce, float& chordArea)
{
    common::designRoundBarCompressedChords(v, static_cast<float>(chordForce), chordArea);
}

void designLattice(Variables& v)
{
    common::designRoundBarLattice(v, static_cast<float>(D(v.FCDIS) / (2 * std::sin(D(v.ANR)))));
}

void designTensionedChords(Variables& v, double chordForce, float& chordArea)
{
    common::designRoundBarTensionChords(v, static_cast<float>(chordForce - D(v.FCDIS) / std::tan(D(v.ANR))),
                                        chordArea);
}

void designMembers(Variables& v)
{
    latticeGeometry(v);
    // The moment in kgf m over the depth in cm, shared by a pair of chords.
    if (v.MFDIS < 0) { // blocks 1028-1036: the bottom chords compressed
        designCompressedChords(v, std::abs(D(v.MFDIS)) / (2 * D(v.HP)) * 100, v.ACI);
        designLattice(v);
        designTensionedChords(v, std::abs(D(v.MFDIS) / (2 * D(v.HP))) * 100, v.ACS);
    } else { // blocks 1017-1025: the top chords compressed
        designCompressedChords(v, D(v.MFDIS) / (2 * D(v.HP)) * 100, v.ACS);
        designLattice(v);
        designTensionedChords(v, D(v.MFDIS) / (2 * D(v.HP)) * 100, v.ACI);
    }
}

} // namespace bildavor

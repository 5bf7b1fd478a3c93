#include "arches/bildavor/member_design.h"

#include "common/numbers.h"
#include "common/roundbar_sizing.h"

#include <cmath>

namespace bildavor {

using D = double;

namespace {

// The short-column area factor of the round bars, the single product 4*PI.
float roundBarK(const Variables& v) { return static_cast<float>(4 * D(v.PI)); }

} // namespace

void latticeGeometry(Variables& v)
{
    // A lattice bar spans half a panel, LO/2, along the chords and the
    // depth HP across them.
    v.ANR = static_cast<float>(std::atan(2 * D(v.HP) / v.LO));
    v.LOR = static_cast<float>(std::sqrt(common::sq(v.HP) + common::sq(D(v.LO) / 2)));
}

float designCompressedChords(Variables& v, double chordForce)
{
    v.P = static_cast<float>(chordForce);
    v.LON = static_cast<float>(D(v.LO) / 2);
    v.K = roundBarK(v);
    common::roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.SADMC = v.SADM;
    return v.A;
}

void designLattice(Variables& v)
{
    v.P = static_cast<float>(D(v.FCDIS) / (2 * std::sin(D(v.ANR))));
    v.LON = v.LOR;
    v.K = roundBarK(v);
    common::roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.AR = v.A;
}

float designTensionedChords(Variables& v, double chordForce)
{
    v.T = static_cast<float>(chordForce - D(v.FCDIS) / std::tan(D(v.ANR)));
    common::roundBarTensionSizing(v, v.FY, v.TC, v.bars);
    return v.AT;
}

void designMembers(Variables& v)
{
    latticeGeometry(v);
    // The moment in kgf m over the depth in cm, shared by a pair of chords.
    if (v.MFDIS < 0) { // blocks 1028-1036: the bottom chords compressed
        v.ACI = designCompressedChords(v, std::abs(D(v.MFDIS)) / (2 * D(v.HP)) * 100);
        designLattice(v);
        v.ACS = designTensionedChords(v, std::abs(D(v.MFDIS) / (2 * D(v.HP))) * 100);
    } else { // blocks 1017-1025: the top chords compressed
        v.ACS = designCompressedChords(v, D(v.MFDIS) / (2 * D(v.HP)) * 100);
        designLattice(v);
        v.ACI = designTensionedChords(v, D(v.MFDIS) / (2 * D(v.HP)) * 100);
    }
}

} // namespace bildavor

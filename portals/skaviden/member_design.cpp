/*
 * Sizes the girder's members one after another: each step loads its force, and for compression its
 * length, into shared working fields, runs the round-bar sizing and copies the result out.
 */
#include "portals/skaviden/member_design.h"

#include "common/roundbar_sizing.h"

namespace skaviden {

namespace {

// The short-column area factor of the round bars, the single product PI*4.
float roundBarK(const Variables& v) { return static_cast<float>(double(v.PI) * 4); }

} // namespace

void designTopChords(Variables& v)
{
    v.P = v.CO;
    v.LON = static_cast<float>(double(v.LO) / 2);
    v.K = roundBarK(v);
    common::roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    // The lattice sizing reuses A and SADM, so the top chords' results must be saved before it
    // runs.
    v.ACS = v.A;
    v.SADMC = v.SADM;
}

void designLattice(Variables& v)
{
    v.P = v.COR;
    v.LON = v.LOR;
    v.K = roundBarK(v);
    common::roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    v.AR = v.A;
}

void designBottomChords(Variables& v)
{
    v.T = v.TR;
    common::roundBarTensionSizing(v, v.FY, v.TC, v.bars);
    v.ACI = v.AT;
}

void designMembers(Variables& v)
{
    designTopChords(v);
    designLattice(v);
    designBottomChords(v);
}

} // namespace skaviden

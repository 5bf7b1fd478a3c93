/*
 * Sizes the column's members one after another through the same working variables: each step loads
 * a force, calls a shared round-bar sizing and copies the result out.
 */
#include "columns/pravusel/member_design.h"

#include "common/roundbar_sizing.h"

namespace pravusel {

namespace {

// The short-column area factor of the round bars, the single product 4*PI.
float roundBarK(const Variables& v) { return static_cast<float>(4 * double(v.PI)); }

} // namespace

void designExteriorChords(Variables& v)
{
    v.P = v.CO;
    v.LON = static_cast<float>(double(v.LO) / 2);
    v.K = roundBarK(v);
    common::roundBarCompressionSizing(v, v.A, v.FY, v.PI, v.bars);
    // A must be saved here, because the lattice sizing uses it again.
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

void designInteriorChords(Variables& v)
{
    v.T = v.TR;
    common::roundBarTensionSizing(v, v.FY, v.TC, v.bars);
    v.ACI = v.AT;
}

void designMembers(Variables& v)
{
    designExteriorChords(v);
    designLattice(v);
    designInteriorChords(v);
}

} // namespace pravusel

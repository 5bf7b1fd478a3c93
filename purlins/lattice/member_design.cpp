/*
 * Sizes the members one after another through the shared v.sizing, copying each result out before
 * the next member overwrites it.
 */
#include "purlins/lattice/member_design.h"

#include "purlins/lattice/bar_sizing.h"

namespace purlins {

namespace {
// The short-column area factor of the round bars, the single product PI*4.
float roundBarK(const LatticePurlinVariables& v) { return static_cast<float>(double(v.PI) * 4); }
} // namespace

void designTopChords(LatticePurlinVariables& v, float LON)
{
    v.CRET = 0;
    v.sizing.P = v.CO;
    v.sizing.LON = LON;
    v.sizing.K = roundBarK(v);
    purlinCompressionSizing(v);
    v.ACS = v.A;
    // Saved now because the later compression sizings leave their own SADM.
    v.SADMC = v.sizing.SADM;
}

void designLattice(LatticePurlinVariables& v)
{
    v.sizing.P = v.COR;
    v.sizing.LON = v.LOR;
    v.sizing.K = roundBarK(v);
    v.CRET = 1;
    purlinCompressionSizing(v);
    v.AR = v.A;
}

void designBottomChord(LatticePurlinVariables& v)
{
    v.sizing.T = v.TR;
    purlinTensionSizing(v);
    v.ACI = v.sizing.AT;
    // The lattice left CRET at 1, which would hold angle chords to round bars here.
    v.CRET = 0;
    v.sizing.LON = v.LO;
    v.sizing.P = v.COI;
    purlinCompressionSizing(v);
    v.ACII = v.A;
    if (v.ACII > v.ACI)
        v.ACI = v.ACII;
}

void designMembers(LatticePurlinVariables& v, float topChordLON)
{
    // The lattice must precede the bottom chord, which sets no K of its own.
    designTopChords(v, topChordLON);
    designLattice(v);
    designBottomChord(v);
}

} // namespace purlins

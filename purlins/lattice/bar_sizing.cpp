/*
 * Binds the shared round-bar sizing to a purlin's variables; both sizings read the same bar table
 * and take rules rebuilt from TC at each call, so no rule outlives a call.
 */
#include "purlins/lattice/bar_sizing.h"

namespace purlins {

common::SectionRows compressionRows(float CRET, float TC)
{
    // Tested before TC, so a lattice member gets round bars even when the chords are angles.
    if (CRET == 1)
        return common::SectionRows::Bars;
    if (TC == 2)
        return common::SectionRows::Angles;
    return common::SectionRows::Bars; // TC = 1, or any other value
}

common::RoundBarRules purlinSizingRules(float TC)
{
    common::RoundBarRules rules;
    rules.tensionDivisor = 1.2;
    rules.pickByArea = true;
    rules.angleShortColumnK = 7;
    // With TC = 2 the tension sizing searched the angles alone.
    if (TC == 2)
        rules.noTensionRow = rules.noAngle;
    return rules;
}

void purlinCompressionSizing(LatticePurlinVariables& v)
{
    common::roundBarCompressionSizing(v.sizing, v.A, v.FY, v.PI, v.bars, compressionRows(v.CRET, v.TC),
                                      purlinSizingRules(v.TC));
}

void purlinTensionSizing(LatticePurlinVariables& v)
{
    common::roundBarTensionSizing(v.sizing, v.FY, v.TC, v.bars, purlinSizingRules(v.TC));
}

} // namespace purlins

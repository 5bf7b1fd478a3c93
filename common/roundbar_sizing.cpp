#include "common/roundbar_sizing.h"

#include <cmath>

namespace common {

namespace {

struct RowRange {
    int first;
    int last;
};

RowRange rangeOf(SectionRows rows)
{
    if (rows == SectionRows::Angles)
        return {firstAngleRow, lastAngleRow};
    return {firstBarRow, lastBarRow};
}

} // namespace

bool findStiffRow(const RoundBarTable& table, SectionRows rows, float IMIN, float PI, float& X,
                  float& A, float& I)
{
    const RowRange range = rangeOf(rows);
    for (int row = range.first; row <= range.last; ++row) {
        X = static_cast<float>(row);
        A = table.A[row];
        I = rows == SectionRows::Bars ? roundBarInertia(A, PI) : table.I[row];
        if (I >= IMIN)
            return true;
    }
    X = static_cast<float>(range.last + 1);
    return false;
}

bool pickRowAbove(const RoundBarTable& table, SectionRows rows, float& X, float& AT)
{
    const RowRange range = rangeOf(rows);
    for (int row = range.first; row <= range.last; ++row) {
        X = static_cast<float>(row);
        if (table.A[row] > AT) {
            AT = table.A[row];
            return true;
        }
    }
    X = static_cast<float>(range.last + 1);
    return false;
}

bool pickRowReaching(const RoundBarTable& table, SectionRows rows, float AR, float& X, float& A)
{
    const RowRange range = rangeOf(rows);
    for (int row = range.first; row <= range.last; ++row) {
        X = static_cast<float>(row);
        if (table.A[row] >= AR) {
            A = table.A[row];
            return true;
        }
    }
    return false;
}

void keepShortColumnSound(const SizingVariables& v, float stiffArea, float& A)
{
    // The computed area tends to P*1.71/FY as the slenderness of the row
    // found nears 100, where SADM has dropped towards 592: kept as it
    // stands, the member would be less stiff than the bar the search needed
    // and stressed past its allowable stress.  The comparisons leave an A
    // that is no number as it is: it is never made to look like a bar.
    float carrying = static_cast<float>(double(v.P) / v.SADM);
    // Stored in single precision the quotient may fall a last place short;
    // the area kept must carry the force, so it goes up to the next single.
    if (double(carrying) * v.SADM < v.P)
        carrying = std::nextafter(carrying, HUGE_VALF);
    if (stiffArea > A)
        A = stiffArea;
    if (carrying > A)
        A = carrying;
}

void roundBarCompressionSizing(SizingVariables& v, float& A, float FY, float PI, const RoundBarTable& table,
                               SectionRows rows, const RoundBarRules& rules)
{
    requiredInertia(v); // block 2010
    if (!findStiffRow(table, rows, v.IMIN, PI, v.X, A, v.I))
        raiseStop(rows == SectionRows::Bars ? rules.stops.noFit : rules.noAngle); // block 2050
    std::function<bool(SizingVariables&, float&)> pick;
    if (rules.pickByArea)
        pick = [&](SizingVariables& w, float& area) { return pickRowReaching(table, rows, w.AR, w.X, area); };
    const float stiffArea = A;
    const float* angleK =
        rows == SectionRows::Angles && rules.angleShortColumnK != 0 ? &rules.angleShortColumnK : nullptr;
    compressionTail(v, FY, A, v.I, rules.stops, pick, angleK); // blocks 2090-2580
    if (rules.stopOnNoArea && !(A > 0))
        raiseStop(rules.stops.buckling);
    // The tail returns from its short-column branch exactly when LA < 100.
    if (rules.shortColumnCarriesForce && v.LA < 100)
        keepShortColumnSound(v, stiffArea, A);
}

void roundBarTensionSizing(SizingVariables& v, float FY, float TC, const RoundBarTable& table,
                           const RoundBarRules& rules)
{
    // Block 3000.
    v.SADMT = static_cast<float>(FY / rules.tensionDivisor);
    v.AT = static_cast<float>(v.T / static_cast<double>(v.SADMT));
    // Block 3030: TC = 2 takes the angles alone.  Every angle is smaller
    // than the largest bar, so after the bars fail no angle passes either.
    if (TC != 2 && pickRowAbove(table, SectionRows::Bars, v.X, v.AT))
        return;
    if (pickRowAbove(table, SectionRows::Angles, v.X, v.AT))
        return;
    raiseStop(rules.noTensionRow);
}

} // namespace common

// Round-bar member sizing: the compression sizing (subroutine at 2000) and
// the tension sizing (subroutine at 3000) of the calculators whose members
// are round bars, with the angle sections of the round-bar table where a
// calculator's rows call for them.  The compression sizing searches the
// table by inertia and runs the shared tail of the profile sizing on the
// row found; no pick by area follows: the caller keeps the area it leaves.
#pragma once

#include "common/roundbar_table.h"
#include "common/sizing.h"
#include "common/stop.h"

namespace common {

// Which rows of the round-bar table a search runs over.
enum class SectionRows {
    Bars,   // rows 1 to 7, inertia worked out from the area
    Angles, // rows 8 to 13, inertia read from I()
};

inline constexpr StopMessage noAngleStop{
    "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 5, 15, Beeps::BeforeCursor};

// What differs between the calculators that carry the round-bar sizing.
struct RoundBarRules {
    SizingStops stops = profileSizingStops;
    // No angle of rows 8-13 has the inertia (angle rows only).
    StopMessage noAngle = noAngleStop;
    // The tension sizing finds no row whose area exceeds the required one:
    // no member can be chosen, so the pass stops (message 1, two beeps).
    StopMessage noTensionRow = profileSizingStops.noFit;
    // Allowable tension stress FY/divisor: 1.71 (portals, arches, columns),
    // 1.2 (purlins).
    double tensionDivisor = 1.71;
    // A short-column area of 0 or below (a yield stress under 592*1.71, or a
    // negative force) is no member: stop message 2 instead of a bar whose
    // diameter cannot be worked out.
    bool stopOnNoArea = true;
    // A short column keeps its computed area only when that area is a
    // member: at least the area of the row the inertia search needed (for
    // a bar, whose inertia grows with its area, the inertia then reaches
    // IMIN and the slenderness stays below 100) and at least P/SADM (so it
    // carries its force at its allowable stress).
    bool shortColumnCarriesForce = true;
    // In the buckling band, a row whose area falls short of AR gives way to
    // the first row of the same kind whose area reaches AR (the purlins);
    // without it, or when none reaches AR, stop message 2.
    bool pickByArea = false;
    // A short column found among the angle rows takes this area factor K
    // in place of the caller's (the purlins: 7); 0 keeps the caller's.  A
    // search of the bars never changes K.
    float angleShortColumnK = 0;
};

// Blocks 2030-2050, pure: for X over the rows, A = A(X) and I its inertia
// (worked out for bars, read for angles); true at the first with I >= IMIN.
// When none fits X is past the last row and A, I hold the last row's.
bool findStiffRow(const RoundBarTable& table, SectionRows rows, float IMIN, float PI, float& X,
                  float& A, float& I);

// Blocks 3040-3100 or 3200-3220, pure: the first row, in row order, whose
// area exceeds AT strictly; true with AT = A(X).  AT is left as it was when
// none does.
bool pickRowAbove(const RoundBarTable& table, SectionRows rows, float& X, float& AT);

// Blocks 2195-2228, pure: the first row, in row order, whose area reaches
// AR (a tie fits); true with A = A(X).
bool pickRowReaching(const RoundBarTable& table, SectionRows rows, float AR, float& X, float& A);

// Blocks 2360-2470 with shortColumnCarriesForce, pure: the short-column
// area A raised to the area of the row found (stiffArea) and to P/SADM,
// whichever is largest.  An A that is not a number stays so.
void keepShortColumnSound(const SizingVariables& v, float stiffArea, float& A);

// Subroutine 2000, round-bar variant.  Takes v.P, v.LON, v.K and FY; leaves
// the member's area in A (the table area in the buckling band; below it the
// computed short-column area, raised by keepShortColumnSound unless the
// rules say otherwise) and SADM in v.SADM.  Raises stop message 1 (or
// noAngle), 2 or 3, or abandons the pass from the lookup, and then does
// not return.
void roundBarCompressionSizing(SizingVariables& v, float& A, float FY, float PI, const RoundBarTable& table,
                               SectionRows rows = SectionRows::Bars, const RoundBarRules& rules = {});

// Subroutine 3000, round-bar variant.  Takes v.T and FY; SADMT = FY/divisor,
// AT = T/SADMT; then the first bar whose area exceeds AT (skipped when TC
// is 2), then the first angle in row order.  Leaves the chosen row in v.X and its
// area in v.AT; raises rules.noTensionRow when no row fits.
void roundBarTensionSizing(SizingVariables& v, float FY, float TC, const RoundBarTable& table,
                           const RoundBarRules& rules = {});

} // namespace common

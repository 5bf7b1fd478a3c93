// Compression and tension member sizing over the profile catalogue (the
// subroutines at 2000/2051 and 3000), with the shared tail 2090-2580 that
// the round-bar sizing runs on its own bar table.  Arguments and results
// travel in the program variables of SizingVariables, as the calculators'
// blocks set them just before each call.
#pragma once

#include "common/catalogue.h"
#include "common/stop.h"

#include <functional>
#include <optional>
#include <string_view>

namespace common {

// The variables of the sizing subroutines and of the buckling coefficient
// lookup (single precision, 0 at program start, kept across passes).
struct SizingVariables {
    float P = 0;     // in: compression force, kgf
    float LON = 0;   // in: buckling length, cm
    float K = 0;     // in: short-column area factor (7; 6 in TREMOLAX; PI*4 round bars)
    float T = 0;     // in: tension force, kgf
    float IMIN = 0;  // required inertia, cm4
    float X = 0;     // row tried, then the row found (also the picks' row counter)
    float AC = 0;    // area of the row tried; on return the area to pick by, cm2
    float I = 0;     // inertia of the row tried, cm4 (HULVRAKE names it IM)
    float LA = 0;    // slenderness of the row found
    float LDA = 0;   // slenderness handed to the lookup
    float OM = 0;    // buckling coefficient
    float SADM = 0;  // allowable compression stress, kgf/cm2
    float AR = 0;    // area required in the buckling band (the lattice's pick area too)
    float ALFA = 0;  // short-column parabola coefficient
    float SADMT = 0; // allowable tension stress, kgf/cm2
    float AT = 0;    // tension area, cm2
    float OML = 0;   // out of the lookup
    float LAMDA = 0; // slenderness of the pair just read
    float COEF = 0;  // coefficient of the pair just read
};

inline constexpr std::string_view noMaterialText =
    "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";

// The three stop messages of the compression sizing.
struct SizingStops {
    StopMessage noFit;    // 1: no row has the inertia (also: no row has the area, see pickByArea)
    StopMessage buckling; // 2: buckling band and the row's area below AR
    StopMessage slender;  // 3: slenderness above 150
};

// The texts of the suite's shared sizing ("HV", message 3 at row 5).
// HULVRAKE passes its own ("HP", message 3 at row 3).
inline constexpr SizingStops profileSizingStops{
    {noMaterialText, 5, 15, Beeps::BeforeCursor},
    {"REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 5, 15, Beeps::None},
    {"LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", 5, 15, Beeps::AfterCursor},
};

// What differs between the calculators that carry the profile sizing.
struct SizingRules {
    int firstRow = 0; // 2 in HULVRAKE
    SizingStops stops = profileSizingStops;
    // Where the chords' picks by area begin when not at firstRow (WENDIXAR:
    // the searches from row 0, the chords picked from row 2).
    std::optional<int> chordPickRow = std::nullopt;
};

// Block 2010 (and 2051): IMIN = (LON/100)^2 * (P/1000*1.69).
void requiredInertia(SizingVariables& v);

// Subroutine 2000 (family uRows) or 2051 (cRows): IMIN, the search from
// rules.firstRow to row 16 for I >= IMIN (stop message 1 when none), then
// the shared tail on AC and I.  Returns the area to pick by in AC and SADM;
// otherwise raises a stop message and does not return.
void compressionSizing(SizingVariables& v, float FY, ProfileFamily family,
                       const SizingRules& rules = {});

// Blocks 2090-2580, the shared tail, on the row found: `area` is the
// variable that carries the area (AC here, A in the round-bar sizing) and
// `inertia` the row's inertia.  LA = LON/(inertia/area)^0.5; below 100 the
// short-column area replaces `area`; above 150 stop message 3; otherwise
// the lookup (LDA, OM), SADM = FY/1.2, AR = OM*P/SADM and stop message 2
// when area < AR.  `areaShort`, when given, is tried first in that case: it
// may put a larger row's area into `area` and return true (the purlins'
// pick by area), else message 2 follows.  `shortColumnK`, when given, is
// stored in v.K on entering the short-column branch, before the area is
// worked out (the purlins' angle rows take K = 7 there).
void compressionTail(SizingVariables& v, float FY, float& area, float inertia,
                     const SizingStops& stops,
                     const std::function<bool(SizingVariables&, float& area)>& areaShort = {},
                     const float* shortColumnK = nullptr);

// Subroutine 3000, profile variant: SADMT = FY/1.71, AT = T/SADMT.
void tensionSizing(SizingVariables& v, float FY);

} // namespace common

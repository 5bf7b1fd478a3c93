/*
 * Sizes members by inertia for compression and by stress for tension, passing every value through
 * SizingVariables. compressionSizing finds the first row stiff enough and hands it to
 * compressionTail, which accepts its area, replaces it or raises a stop. A row the tail refuses is
 * not followed by a try of the next.
 */
#include "common/sizing.h"

#include "common/buckling.h"
#include "common/numbers.h"

#include "platform/screen.h"

namespace common {

using D = double;

// For example, LON = 200 and P = 5000 give 2^2 * (5 * 1.69) = 33.8.
void requiredInertia(SizingVariables& v) {
    // The force in tonnes, the length in metres: cm4.
    v.IMIN = static_cast<float>(sq(D(v.LON) / 100) * (D(v.P) / 1000 * 1.69));
}

void compressionSizing(SizingVariables& v, float FY, ProfileFamily family, const SizingRules& rules) {
    requiredInertia(v);
    for (int row = rules.firstRow; row <= lastCatalogueRow; ++row) {
        v.X = static_cast<float>(row);
        v.AC = family.area[row];
        v.I = family.inertia[row];
        if (v.I >= v.IMIN) {
            compressionTail(v, FY, v.AC, v.I, rules.stops);
            return;
        }
    }
    raiseStop(rules.stops.noFit);
}

void compressionTail(SizingVariables& v, float FY, float& area, float inertia, const SizingStops& stops,
                     const std::function<bool(SizingVariables&, float& area)>& areaShort,
                     const float* shortColumnK) {
    // Block 2090: the buckling length over the radius of gyration.
    platform::setStatement(2090);
    // With LON = 200, inertia 16 and area 4, LA is 200 / 2 = 100. Exactly 100 already takes the
    // buckling band, and exactly 150 still does.
    v.LA = static_cast<float>(D(v.LON) / platform::squareRoot(D(inertia) / area));
    if (v.LA < 100) {
        // Blocks 2350-2360: short column; the area computed here decides.
        if (shortColumnK) v.K = *shortColumnK;
        // ALFA makes SADM fall from FY/1.71 at LA = 0 to 592 at LA = 100. FY = 2565 gives 0.0908,
        // so LA = 50 leaves 1500 - 227 = 1273.
        v.ALFA = static_cast<float>((D(FY) / 1.71 - 592) / 10000);
        v.SADM = static_cast<float>(D(FY) / 1.71 - sq(D(v.LA)) * v.ALFA);
        area = static_cast<float>(sq(D(v.LON) / 100) * ((D(v.SADM) - 592) / v.SADM * v.K) +
                                  D(v.P) * 1.71 / FY);
        return;
    }
    if (v.LA > 150) raiseStop(stops.slender);
    // Blocks 2130-2190: the buckling band keeps the row's own area.
    v.LDA = v.LA;
    lookupBucklingCoefficient(v);
    v.OM = v.OML;
    v.SADM = static_cast<float>(D(FY) / 1.2);
    v.AR = static_cast<float>(D(v.OM) * v.P / v.SADM);
    if (area >= v.AR) return;
    if (areaShort && areaShort(v, area)) return;
    raiseStop(stops.buckling);
}

// Only the required area is worked out; no row is chosen here.
void tensionSizing(SizingVariables& v, float FY) {
    v.SADMT = static_cast<float>(D(FY) / 1.71);
    v.AT = static_cast<float>(D(v.T) / v.SADMT);
}

} // namespace common

// The computation pass of ZELMODIR and the deflection estimate of the
// chosen profile.
#include "purlins/zelmodir/zelmodir.h"

#include "common/numbers.h"

#include "platform/screen.h"

namespace zelmodir {

using D = double;

using common::row;

void designStress(Zelmodir& v) { v.AD = static_cast<float>(D(v.FY) / 1.12); }

void selectProfile(Zelmodir& v) {
    const common::ProfileCatalogue& c = v.catalogue;
    for (int u = 0; u <= common::lastCatalogueRow; ++u) {
        v.U = static_cast<float>(u);
        // The moments in kgf m, times 100 to kgf cm.
        v.FB[u] = static_cast<float>(D(v.MY) * 100 / c.WX[u] + D(v.MX) * 100 / c.WY[u]);
        // Rows rise in weight, not in strength: the first that passes is the lightest.
        if (v.AD > v.FB[u]) return;
    }
    common::raiseStop(noProfile);
}

void computationPass(Zelmodir& v) {
    purlins::purlinLoads(v);                               // 100-200
    common::loadCProfileCatalogue(v.catalogue, v.table);   // 440-680
    designStress(v);                                       // 710
    selectProfile(v);                                      // 730-785
}

void chosenModulus(Zelmodir& v) { v.RESX = v.catalogue.WX[row(v.U)]; }

float allowedDeflection(const Zelmodir& v) { return static_cast<float>(D(v.SEP) * 1000 / 250); }

double actualDeflection(const Zelmodir& v) {
    // The depth in mm is the number the profile's name begins with.
    const double h = platform::numberFromText(v.catalogue.D[row(v.U)]);
    return D(v.MY) / v.RESX * 0.415 * common::sq(v.SEP) / (h / 10);
}

} // namespace zelmodir

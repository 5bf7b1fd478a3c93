#include "common/buckling.h"

#include "common/stop.h"

#include "platform/screen.h"
#include "platform/textfile.h"

#include <cmath>

namespace common {

void lookupBucklingCoefficient(SizingVariables& v, const std::string& path) {
    platform::setStatement(5000);
    platform::TextFile table;
    // A missing file has shown its dialog; going on has no coefficient to
    // go on with, so the pass is given up rather than guessed at.
    if (!table.openForReading(path)) abandonPass();
    const float whole = std::floor(v.LDA);
    for (;;) {
        platform::setStatement(5010);
        if (!table.readNumber(v.LAMDA) || !table.readNumber(v.COEF)) {
            // Past the end (the pair is missing): the same.
            table.close();
            abandonPass();
        }
        if (v.LDA < 20) {
            v.OML = 1;
            break;
        }
        if (v.LAMDA == whole) {
            v.OML = v.COEF;
            break;
        }
    }
    table.close();
}

} // namespace common

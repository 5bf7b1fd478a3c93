/*
 * Rounds to hundredths by scaling to double, adding an offset and flooring before narrowing to
 * float; whole numbers go to the platform layer.
 */
#include "common/numbers.h"

#include "platform/screen.h"

#include <cmath>

namespace common {

float hundredthsRound(double v) { return static_cast<float>(std::floor(v * 100 + 0.5) / 100); }

// 2.346 gives floor(234.65) / 100 = 2.34, while 2.3496 gives floor(235.01) / 100 = 2.35.
float hundredthsCut(double v) { return static_cast<float>(std::floor(v * 100 + 0.05) / 100); }

int wholeRound(double v) { return platform::wholeRound(v); }

} // namespace common

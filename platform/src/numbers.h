// The number text form and the whole rounding, as the layer's other pieces
// (files, printing, fuzzing) need them beyond screen.h.
#pragma once

#include <string>

namespace platform::detail {

// The number text form of a value rounded to 7 significant digits.  The
// float entry point is numberText(); this one also serves exponents of 100
// and more, which only doubles reach.
std::string numberTextOf(double value);

// Whether wholeRound() takes `value` without an Overflow: strictly between
// -32768.5 and 32767.5, and a number.
bool wholeInRange(double value);

} // namespace platform::detail

namespace platform::detail {

// A double stored in a single-precision variable: rounded to nearest, and
// beyond the largest single the infinity of its sign (never an out-of-range
// conversion).
float toSingle(double value);

} // namespace platform::detail

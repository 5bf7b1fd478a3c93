// The roundings applied before a value is shown or written, and the square
// that the formulas write as x^2.  Formulas are evaluated in double and
// stored in float; these helpers take the double value of the formula.
#pragma once

namespace common {

// x^2 in double precision.
inline double sq(double x) { return x * x; }

// floor(v*100 + 0.5)/100, formed in double, stored as float: halves go up.
float hundredthsRound(double v);

// floor(v*100 + 0.05)/100, formed in double, stored as float: goes up to the
// next hundredth only from .95 of a hundredth on.
float hundredthsCut(double v);

// Nearest whole number, halves away from zero, -32768..32767; outside that
// range or not a number it raises "Overflow" (and gives 0 when the user goes
// on) without ever converting the value.
int wholeRound(double v);

} // namespace common

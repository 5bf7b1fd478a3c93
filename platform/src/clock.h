// The clock behind dateText() and timeText(), fixable for tests.
#pragma once

#include <string>

namespace platform::detail {

// Fixes the clock at `moment` ("MM-DD-YYYY HH:MM:SS"); an empty text goes
// back to the environment (QUELTARO_CLOCK) or the system clock.  Returns
// false, changing nothing, when the text is not of that form.
bool setFixedClock(const std::string& moment);

} // namespace platform::detail

// Stop messages: the path a computing block takes when it cannot go on.  The
// pass is abandoned by unwinding (a thrown StopPass), so nothing after the
// abandoned call runs; the calculator frame catches it, shows the message,
// resets the built-in table's reading position and goes back to the
// data-entry screen with every value kept.
#pragma once

#include <string_view>

namespace common {

// Where the two beeps of a message stand: none, right after the clearing
// (before the cursor is placed), or after the cursor is placed.
enum class Beeps { None, BeforeCursor, AfterCursor };

struct StopMessage {
    std::string_view text;
    int row = 5;
    int column = 15;
    Beeps beeps = Beeps::None;
};

// Thrown to abandon a computation pass with a stop screen.
struct StopPass {
    StopMessage message;
};

// Thrown to abandon a computation pass without a stop screen: the frame goes
// straight back to the data-entry screen (block 20) with every value kept.
// Raised after the user chose to go on in an error dialog that leaves the
// pass with nothing sensible to continue with (buckling table missing, or a
// slenderness without its pair).
struct AbandonPass {};

[[noreturn]] void raiseStop(const StopMessage& message);
[[noreturn]] void abandonPass();

// The stop screen itself: clear with the colours in force, the beeps where
// the message has them, the text at its row and column and a line end, "? "
// at the start of the next row and a text answer (never read).  Used by the
// frame; exposed for calculators with flows of their own.
void showStopMessage(const StopMessage& message);

} // namespace common

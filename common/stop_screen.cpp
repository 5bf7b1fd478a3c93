// The stop screen, apart from the unwinding so the computing pieces need no
// screen.
#include "common/stop.h"

#include "platform/screen.h"

namespace common {

namespace {
void twoBeeps() {
    platform::beep();
    platform::beep();
}
} // namespace

void showStopMessage(const StopMessage& message) {
    platform::clearScreen();
    if (message.beeps == Beeps::BeforeCursor) twoBeeps();
    platform::setCursor(message.row, message.column);
    if (message.beeps == Beeps::AfterCursor) twoBeeps();
    platform::printLine(message.text);
    platform::printText("? ");
    (void)platform::readText(); // Q$: Enter goes on, whatever was typed
}

} // namespace common

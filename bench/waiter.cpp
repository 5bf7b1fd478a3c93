// The program the bench measures: a title row, then line input after "? "
// for ever, as a calculator waiting at its prompt.
#include "platform/screen.h"

namespace {

void waiter() {
    platform::printLine("ESPERANDO UNA TECLA");
    for (;;) {
        platform::printText("? ");
        platform::readText();
    }
}

} // namespace

int main() { return platform::runProgram("WAITER", waiter); }

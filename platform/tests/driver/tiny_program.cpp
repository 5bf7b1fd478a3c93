// A tiny program that exercises the runtime through the screen layer alone,
// driven by single-key commands:
//   t  reads a text ("? " first) and prints it in brackets
//   n  reads a number and prints it
//   h  puts the cursor at row 10, column 1
//   k  polls one key and prints its codes in hex
//   g  goes to the 640x350 graphics screen and draws a red box and a line
//   s  reads a drive path and starts that program; prints BACK on return
//   x  sets a palette value out of range (the error dialog 5)
//   w  writes the last answer (a number as "=" and its text) to C:\KORVEN\TINY.TXT
//   b  sounds a beep and a tone
//   e  ends with the end prompt
//   q  returns from the body
// Built twice, as TINYTEST and TINYNEXT (the second one started by the first).
#include "platform/screen.h"
#include "platform/textfile.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#ifndef TINY_NAME
#define TINY_NAME "TINYTEST"
#endif

namespace {

std::string hex(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", c);
        out += (out.empty() ? "" : " ") + std::string(two);
    }
    return out;
}

void tiny() {
    platform::printLine(std::string(TINY_NAME) + " PID " + std::to_string(getpid()));
    std::string last;
    for (;;) {
        const std::string command = platform::waitKey();
        if (command == "t") {
            platform::printText("? ");
            last = platform::readText();
            platform::printLine("[" + last + "]");
        } else if (command == "n") {
            platform::printText("? ");
            const float value = platform::readNumber();
            platform::printText("=");
            platform::printNumber(value);
            platform::endLine();
            last = "=" + platform::numberText(value);
        } else if (command == "h") {
            platform::setCursor(10, 1);
        } else if (command == "k") {
            platform::printLine("KEY " + hex(platform::pollKey()));
        } else if (command == "g") {
            platform::selectScreen(platform::ScreenMode::Graphics350);
            platform::fillBox(100, 100, 199, 149, 4);
            platform::drawLine(0, 300, 639, 300, 14);
            platform::printText("GRAPHICS");
        } else if (command == "s") {
            platform::printText("? ");
            const std::string path = platform::readText();
            platform::startProgram(path);
            platform::printLine("BACK");
        } else if (command == "x") {
            platform::setPalette(0, 99);
            platform::printLine("AFTER PALETTE");
        } else if (command == "w") {
            platform::TextFile file;
            if (file.openForWriting("C:\\KORVEN\\TINY.TXT")) file.writeLine(last);
        } else if (command == "b") {
            platform::beep();
            platform::tone(440, 2);
            platform::printLine("SOUNDED");
        } else if (command == "e") {
            platform::endProgram();
        } else if (command == "q") {
            return;
        }
    }
}

} // namespace

int main() { return platform::runProgram(TINY_NAME, tiny); }

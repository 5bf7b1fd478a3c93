// QUELTARO: the splash screen that opens the suite.  A rainbow arch of seven
// bands, the maker's name in a dotted box along the arch's left feet, a key,
// and on to the welcome program.
#include "platform/screen.h"

#include <array>

namespace {

constexpr int outlineColor = 8; // made black below: outlines only bound the fills

// Seven band fills, innermost band first; each point sits ten pixels above
// the right-hand closing line, inside the band's right foot.
struct BandFill {
    int x, y, color;
};
constexpr std::array<BandFill, 7> bandFills{{
    {310, 230, 5},  // magenta
    {350, 230, 1},  // blue
    {390, 230, 9},  // light blue
    {450, 230, 10}, // light green
    {480, 230, 14}, // yellow
    {540, 230, 12}, // light red
    {600, 230, 4},  // red
}};

struct Text {
    int row, column;
    const char* text;
};
constexpr std::array<Text, 3> splashTexts{{
    {21, 17, "DUVANTOR Co."},
    {17, 50, "P R E S E N T A "},
    {25, 25, "Pulse cualquier tecla para continuar"},
}};

// Palette entry 8 becomes black, so whatever is drawn in it stays unseen.
void hideOutlineColor() { platform::setPalette(outlineColor, 0); }

// Eight arcs of radius 125 to 300, from their right ends over the top to just
// below the centre line on the left.
void drawArchOutlines() {
    for (float P = 125; P <= 300; P += 25)
        platform::drawArc(0.8 * P + 70, 240, P, outlineColor, 0, 3.8, 0.7);
}

// The two lines that close the seven bands at their feet.
void drawClosingLines() {
    platform::drawLine(295, 240, 610, 240, outlineColor);
    platform::drawLine(72, 293, 72, 368, outlineColor);
}

void fillBands() {
    for (const BandFill& fill : bandFills)
        platform::floodFill(fill.x, fill.y, fill.color, outlineColor);
}

// Every other pixel of the outline, in light cyan.
void drawDottedBox() { platform::drawBox(72, 293, 272, 368, 11, 0x5555); }

void printTexts() {
    for (const Text& text : splashTexts) {
        platform::setCursor(text.row, text.column);
        platform::printLine(text.text);
    }
}

void splash() {
    platform::selectScreen(platform::ScreenMode::Graphics480);
    hideOutlineColor();
    drawArchOutlines();
    drawClosingLines();
    fillBands();
    drawDottedBox();
    printTexts();
    platform::waitKey();
    // Step 9 starts the welcome program; if it cannot start, the dialog's
    // Yes ends here.
    platform::setStatement(9);
    platform::startProgram("c:\\QUELTARO\\VEDU.exe");
    platform::endProgram();
}

} // namespace

int main() { return platform::runProgram("QUELTARO", splash); }

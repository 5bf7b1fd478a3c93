// VEDU: the welcome screen.  A tower crane whose trolley, cable, hook and
// load follow the arrow keys along the jib and up and down, the welcome
// texts, and on a pass begun with Esc, the menu.
#include "hook_moves.h"
#include "platform/screen.h"

#include <array>
#include <string>

namespace {

using vedu::HookPosition;

float COLORGRUA;  // crane, trolley and hook
float COLORFONDO; // background, used to erase
HookPosition hook;
std::string KBD; // KBD$: the key that begins a pass
std::string R; // R$: the welcome prompt's answer; nothing reads it

constexpr int loadColor = 8;
constexpr int cableColor = 7;
constexpr int counterweightColor = 7;

int color(float c) { return static_cast<int>(c); }
int px(double v) { return static_cast<int>(v); }

struct Point {
    int x, y;
};
struct Text {
    int row, column;
    const char* text;
};

// The tower top: six lines from the mast head up to the apex.
constexpr Point apex{195, 20};
constexpr std::array<Point, 6> towerTopFeet{{
    {145, 120}, {146, 120}, {150, 120}, {151, 120}, {155, 120}, {156, 120},
}};
// The ties from the apex down to the jib's upper chord.
constexpr std::array<Point, 3> tieEnds{{{50, 110}, {600, 110}, {355, 110}}};

constexpr Text hint{3, 50, "Esc para continuar"};
constexpr Text hintEraser{3, 50, "                  "};

constexpr std::array<Text, 6> welcomeTexts{{
    {11, 27, "BIENVENIDO A QUELTARONE V 1.5"},
    {13, 32, "UNA FORMA FACIL"},
    {15, 38, "DE"},
    {17, 35, "CALCULAR"},
    {19, 29, "ESTRUCTURAS METALICAS"},
    {25, 29, "Pulse cualquier tecla par continuar"},
}};

void printAt(const Text& text) {
    platform::setCursor(text.row, text.column);
    platform::printLine(text.text);
}

// ESTRUCTURA: the fixed crane.
void drawMast() {
    const int c = color(COLORGRUA);
    platform::fillBox(140, 120, 142, 480, c);
    platform::fillBox(160, 120, 162, 480, c);
    // Eighteen crossed panels, each diagonal doubled one pixel lower.
    for (int p = 120; p <= 460; p += 20) {
        platform::drawLine(141, p, 161, p + 20, c);
        platform::drawLine(161, p, 141, p + 20, c);
        platform::drawLine(141, p + 1, 161, p + 21, c);
        platform::drawLine(161, p + 1, 141, p + 21, c);
    }
}

void drawJib() {
    const int c = color(COLORGRUA);
    platform::fillBox(10, 120, 628, 122, c); // lower chord
    platform::fillBox(30, 110, 610, 112, c); // upper chord
    // Fifteen bays of zigzag lattice, each zigzag doubled one pixel right.
    for (int q = 12; q <= 600; q += 41) {
        platform::drawLine(q, 121, q + 20, 111, c);
        platform::drawLineTo(q + 40, 121, c);
        platform::drawLine(q + 1, 121, q + 21, 111, c);
        platform::drawLineTo(q + 41, 121, c);
    }
}

void drawCounterweight() {
    platform::fillBox(10, 123, 60, 145, counterweightColor);
    platform::drawBox(26, 122, 44, 145, color(COLORGRUA));
}

void drawSlewingPlatform() {
    const int c = color(COLORGRUA);
    platform::fillBox(135, 120, 167, 125, c);
    platform::fillBox(137, 127, 165, 128, c);
}

void drawTowerTopAndTies() {
    const int c = color(COLORGRUA);
    for (const Point& foot : towerTopFeet)
        platform::drawLine(foot.x, foot.y, apex.x, apex.y, c);
    for (const Point& end : tieEnds)
        platform::drawLine(apex.x, apex.y, end.x, end.y, c);
}

void drawBase() { platform::fillBox(80, 477, 222, 479, color(COLORGRUA)); }

void ESTRUCTURA() {
    drawMast();
    drawJib();
    drawCounterweight();
    drawSlewingPlatform();
    drawTowerTopAndTies();
    drawBase();
}

// CABLES: the moving parts above the load, for the hook position (x, y).
void CABLES(float x, float y) {
    const vedu::EraseSpan span = vedu::eraseSpan(x);
    platform::fillBox(px(span.left), 123, px(span.right), px(y + 20.0), color(COLORFONDO));
    platform::drawBox(px(x + 8.0), 123, px(x + 11.0), px(y - 8.0), cableColor);
    platform::fillBox(px(x + 2.0), 120, px(x + 17.0), 125, color(COLORGRUA)); // trolley
    platform::fillBox(px(x + 6.0), px(y - 10.0), px(x + 13.0), px(y - 6.0), color(COLORGRUA)); // hook block
    platform::drawPoint(px(x + 10.0), px(y - 6.0), color(COLORGRUA)); // the hook
    platform::drawTurtle("ddrdddlllu");
}

void drawLoad() {
    platform::fillBox(px(hook.H), px(hook.V), px(hook.H + 20.0), px(hook.V + 20.0), loadColor);
}

void eraseLoad() {
    platform::fillBox(px(hook.H), px(hook.V), px(hook.H + 20.0), px(hook.V + 20.0), color(COLORFONDO));
}

void startScreen() {
    COLORGRUA = 3;
    COLORFONDO = 0;
    platform::selectScreen(platform::ScreenMode::Graphics480);
    platform::setPalette(3, 63); // pure red: red 63, green 0, blue 0
    printAt(hint);
    ESTRUCTURA();
    hook.V = 270;
    hook.H = 370;
    CABLES(hook.H, hook.V);
    drawLoad();
}

// One pass of the move loop: the key that moves, the welcome prompt's line
// and one more key.
void movePass() {
    KBD = platform::waitKey();
    eraseLoad();
    vedu::moveByKey(hook, KBD);
    for (int pulls = vedu::pullBackIntoReach(hook); pulls > 0; --pulls)
        platform::tone(60, 1);
    CABLES(hook.H, hook.V);
    drawLoad();
    printAt(hintEraser);
    for (const Text& text : welcomeTexts)
        printAt(text);
    platform::printText("? ");
    R = platform::readText();
    platform::waitKey(); // consumed, not looked at
}

void welcome() {
    startScreen();
    do
        movePass();
    while (KBD != vedu::escKey);
    // Statement 11 follows the ten steps of the loop; if the menu cannot
    // start, the dialog's Yes ends here.
    platform::setStatement(11);
    platform::startProgram("c:\\QUELTARO\\MENU.exe");
    platform::endProgram();
}

} // namespace

int main() { return platform::runProgram("VEDU", welcome); }

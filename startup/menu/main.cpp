// MENU: the hub of the suite.  Lists the eleven calculators by letter,
// starts the one chosen, or on "S" ends the suite.
#include "menu_answers.h"
#include "platform/screen.h"

#include <array>
#include <string>

namespace {

struct PaletteEntry {
    int block, attribute, egaColor;
};
// Blocks 10 to 100; attributes 1, 2, 6, 8, 9 and 15 keep their colours.
constexpr std::array<PaletteEntry, 10> menuPalette{{
    {10, 0, 32}, {20, 3, 11}, {30, 4, 8},  {40, 5, 17},  {50, 7, 63},
    {60, 10, 4}, {70, 11, 52}, {80, 12, 36}, {90, 13, 38}, {100, 14, 54},
}};

struct Line {
    int block, row, column;
    const char* text;
};

// Blocks 200 to 420: the left box (columns 2 to 40), then the right box
// (columns 40 to 80), whose left border covers the left box's last column.
constexpr std::array<Line, 22> optionBoxes{{
    {210, 8, 2, "┌------------------------------------─┐"},
    {220, 9, 2, "│              CORREAS                │"},
    {230, 10, 2, "│ A..Correas de Perfiles C            │"},
    {240, 11, 2, "│ B..Correas Escalerilla y reticulado │"},
    {250, 12, 2, "│ C..Correas de tres reticulados      │"},
    {260, 13, 2, "├-------------------------------------┤"},
    {270, 14, 2, "│        PORTICOS BI EMPOTRADOS       │"},
    {280, 15, 2, "│ D..Porticos 4 cordones y reticulado │"},
    {290, 16, 2, "│ E..Porticos sec. const. 2 cordones U│"},
    {300, 17, 2, "│ F..Porticos sec. var. 2 cordones   U│"},
    {310, 18, 2, "└-------------------------------------│"},
    {320, 8, 40, "┌---------------------------------------┐"},
    {330, 9, 40, "│          ARCOS BI EMPOTRADOS          │"},
    {340, 10, 40, "│ G..Arcos de 4 cordones y reticulado   │"},
    {350, 11, 40, "│ H..Arcos de 2 cordones perfil U y C   │"},
    {360, 12, 40, "│ I..Porticos 2 caidas cordon de arco   │"},
    {370, 13, 40, "│---------------------------------------│"},
    {380, 14, 40, "│              COLUMNAS                 │"},
    {390, 15, 40, "│ J..Columnas 4 cordones reticulada     │"},
    {400, 16, 40, "│ K..Columnas 2 cordones perfiles U o C │"},
    {410, 17, 40, "│ S..Salir                              │"},
    {420, 18, 40, "└---------------------------------------┘"},
}};

constexpr const char* title = "            E L I G E  U N A  O P C I O N";

std::string R; // R$: the answer typed at the prompt
menu::Answers D; // D$: the accepted answers

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void setPalette() { // blocks 10 to 100
    for (const PaletteEntry& entry : menuPalette)
        platform::setPalette(entry.attribute, entry.egaColor);
}

void clearToBackground() { // blocks 120 and 130
    platform::setColors(15, 3);
    platform::clearScreen();
}

void drawTitleBox() { // blocks 140 to 170, columns 11 to 69
    platform::setColors(15, 4);
    platform::setCursor(2, 11);
    platform::printLine("╔" + repeated("═", 57) + "╗");
    platform::setCursor(3, 11);
    platform::printLine("║" + repeated(" ", 57) + "║");
    platform::setCursor(4, 11);
    platform::printLine("╚" + repeated("═", 57) + "╝");
}

void drawTitle() { // blocks 180 and 190
    platform::setColors(14, 4);
    platform::setCursor(3, 14);
    platform::printLine(title);
}

void drawOptionBoxes() { // blocks 200 to 420
    platform::setColors(1, 7);
    for (const Line& line : optionBoxes) {
        platform::setCursor(line.row, line.column);
        platform::printLine(line.text);
    }
}

// Block 430: the bottom row, with no line end so nothing scrolls.  Its
// colours stay for the prompt, the answer and the end-of-program prompt.
void drawBottomBar() {
    platform::setColors(14, 5);
    platform::setCursor(25, 1);
    platform::printText(repeated(" ", 80));
}

// Blocks 440 to 447: a refused answer goes back to the prompt silently; the
// next prompt is printed over the old one.
void readAnswer() {
    do {
        platform::setCursor(22, 2);
        platform::printText("? ");
        R = platform::readText();
    } while (!menu::acceptsAnswer(D, R));
}

// Blocks 650 to 750: the letter's calculator replaces the menu.  When it
// cannot start and the user goes on, the remaining tests do not match.
void startChosenCalculator() {
    for (const menu::Calculator& calculator : menu::dispatchTable)
        if (R == calculator.letter) {
            platform::setStatement(calculator.block);
            platform::startProgram(calculator.path);
        }
}

void mainMenu() {
    setPalette();
    clearToBackground();
    drawTitleBox();
    drawTitle();
    drawOptionBoxes();
    drawBottomBar();
    D = menu::loadAnswers();
    readAnswer();
    startChosenCalculator();
    // Blocks 760 to 780: "S", or a calculator that did not start, ends here.
    platform::endProgram();
}

} // namespace

int main() { return platform::runProgram("MENU", mainMenu); }

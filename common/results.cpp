/*
 * Draws the framed results screen, writes the result lines inside it and turns one or two typed
 * answers into a ResultsAnswer. showResults runs these steps in a fixed order, since drawing the
 * frame clears the screen. The steps share the platform's cursor, so each one places it before
 * writing. Texts, question rows and the print test come from the ResultsScreen.
 */
#include "common/results.h"

#include "common/numbers.h"

#include "platform/screen.h"

#include <string>

namespace common {

namespace {
// Both ends are drawn, so lines that share a corner point close the border; with from > to nothing
// is drawn.
void horizontal(int from, int to, int y) {
    for (int m = from; m <= to; ++m) platform::drawPoint(m, y);
}
void vertical(int from, int to, int x) {
    for (int m = from; m <= to; ++m) platform::drawPoint(x, m);
}

// The question was printed with a line end, so the cursor is put back on its row here.
std::string readAnswerAt(int row) {
    platform::setCursor(row, 45);
    platform::printText("? ");
    return platform::readText();
}
} // namespace

void drawResultsFrame() {
    platform::selectScreen(platform::ScreenMode::Graphics350);
    platform::setColors(7, 1);
    platform::clearScreen();
    horizontal(15, 617, 20); // outer and inner top edges
    horizontal(17, 615, 22);
    horizontal(15, 617, 320); // bottom edges
    horizontal(17, 615, 318);
    vertical(20, 320, 15); // left edges
    vertical(22, 318, 17);
    vertical(20, 320, 617); // right edges
    vertical(22, 318, 615);
    horizontal(50, 580, 40); // the box
    horizontal(50, 580, 298);
    vertical(40, 298, 580);
    vertical(40, 298, 50);
    // The seed (20, 200) lies between the inner border at x = 17 and the box at x = 50. The fill
    // stops at colour 7, so both outlines must be closed before it runs.
    platform::floodFill(20, 200, 8, 7);
    platform::setCursor(1, 8);
    platform::printLine(platform::timeText());
    platform::setCursor(1, 32);
    platform::printLine("RESULTADOS");
    platform::setCursor(1, 65);
    platform::printLine(platform::dateText());
}

void printResultLines(const std::vector<ResultLine>& lines, WholeOverflow overflow, const RowBlocks& blocks) {
    for (const ResultLine& line : lines) {
        // There is no early exit: if a row is listed twice, its last block stays in force.
        for (const RowBlock& b : blocks)
            if (b.row == line.row) platform::setStatement(b.block);
        platform::setCursor(line.row, line.column);
        for (const LineItem& item : line.items) {
            switch (item.kind) {
            case LineItem::Kind::Text: platform::printText(item.text); break;
            case LineItem::Kind::Number: platform::printNumber(item.number); break;
            case LineItem::Kind::Whole:
                // An empty result prints nothing, and the line's remaining items still follow.
                if (const auto shown = wholeShown(item.whole, overflow)) platform::printNumber(*shown);
                break;
            }
        }
        platform::endLine();
    }
}

ResultsAnswer askResultsQuestions(int row, int column) {
    ResultsScreen screen;
    screen.questionRow = row;
    screen.questionColumn = column;
    return askResultsQuestions(screen);
}

ResultsAnswer askResultsQuestions(const ResultsScreen& screen) {
    platform::setCursor(screen.questionRow, screen.questionColumn);
    platform::printLine(screen.redimensionQuestion);
    const std::string redimension = readAnswerAt(screen.questionRow); // Z$
    // "S" and every answer but "N" go back to the data-entry screen.
    if (redimension != "N") return ResultsAnswer::Redimension;
    platform::setCursor(screen.questionRow + 1, screen.questionColumn);
    platform::printLine(screen.printQuestion);
    const std::string print = readAnswerAt(screen.questionRow + 1); // X$
    // An empty answer therefore prints when printUnlessN is set and leaves otherwise.
    const bool prints = screen.printUnlessN ? print != "N" : print == "S";
    return prints ? ResultsAnswer::Print : ResultsAnswer::Leave;
}

ResultsAnswer showResults(const ResultsScreen& screen) {
    drawResultsFrame();
    printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
    return askResultsQuestions(screen);
}

} // namespace common

// The results screen: the framed 640x350 screen (blocks 791-797), the
// calculator's result lines, and the two S/N questions.
#pragma once

#include "common/line_items.h"

#include <string_view>
#include <vector>

namespace common {

struct ResultLine {
    int row = 0;
    LineItems items;
    int column = 8; // 15 in the purlin programs
};

// The block that prints the result line of `row`.
struct RowBlock {
    int row;
    int block;
};
using RowBlocks = std::vector<RowBlock>;

struct ResultsScreen {
    std::vector<ResultLine> lines;
    // Each result row's block, as the screen's table numbers them: a dialog
    // raised while a row is printed names its block.
    RowBlocks rowBlocks{};
    int questionRow = 20; // the print question stands on the row below
    int questionColumn = 8;
    WholeOverflow wholeOverflow = WholeOverflow::ShowsZero; // a whole item after its Overflow dialog
    // ZELMODIR words both questions its own way and prints on every answer but "N".
    std::string_view redimensionQuestion = "QUIERES REDIMENSIONAR? S/N";
    std::string_view printQuestion = "QUIERES IMPRIMIR? S/N";
    bool printUnlessN = false;
};

enum class ResultsAnswer { Redimension, Print, Leave };

// Blocks 791-797: graphics 640x350, colours 7 on 1, cleared; the double
// border and the inner box point by point; the flood fill in 8; time,
// "RESULTADOS" and date on row 1.
void drawResultsFrame();

// Each line at its row and column, its items, a line end; the statement in
// force is the row's block in `blocks` (a row without one keeps the last).
void printResultLines(const std::vector<ResultLine>& lines, WholeOverflow overflow = WholeOverflow::ShowsZero,
                      const RowBlocks& blocks = {});

// "QUIERES REDIMENSIONAR? S/N" at (row, column), answer at column 45: "N"
// goes on to "QUIERES IMPRIMIR? S/N" on the next row, anything else is
// Redimension; there "S" is Print and anything else Leave.
ResultsAnswer askResultsQuestions(int row, int column = 8);
// The same with the texts and the print test of `screen`.
ResultsAnswer askResultsQuestions(const ResultsScreen& screen);

// All three: frame, lines, questions.
ResultsAnswer showResults(const ResultsScreen& screen);

} // namespace common

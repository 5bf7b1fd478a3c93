// The calculator frame: program start, the name screen (block 15), the loop
// back to the data-entry screen (block 20), the computation pass with its
// stop messages, the results screen and its questions, the report and the
// hand-over to the menu.  A calculator describes itself in a Calculator and
// calls runCalculator from the body it gives platform::runProgram.
#pragma once

#include "common/builtin_table.h"
#include "common/data_entry.h"
#include "common/report.h"
#include "common/results.h"

#include <functional>
#include <string>
#include <string_view>

namespace common {

inline constexpr const char* menuPath = "c:\\QUELTARO\\MENU.exe";

// Block 15: graphics 640x350, colours 15 on 1; " NOMBRE DEL ARCHIVO" (row 5)
// and " ENTER PARA CONTINUAR" (row 8) at column 5; the project name read at
// row 12, column 6; cleared; the question and the number of structures.
void nameScreen(std::string_view structuresQuestion, std::string& projectName, float& NARCOS);

struct Calculator {
    std::string_view structuresQuestion;  // e.g. "CUANTOS PORTICOS SE CONSTRUIRAN"
    BuiltInTable* table = nullptr;        // restored on every return to block 20
    DataEntryScreen screen;
    // Blocks 110 to the end of member design; may raise StopPass or AbandonPass.
    std::function<void()> computationPass;
    // The result lines and question row of the pass just made.
    std::function<ResultsScreen()> results;
    // The report of the last pass (built when the user asks for it).
    std::function<Report()> report;
    std::string_view menuPath = common::menuPath; // after the questions and the report
    std::string_view reportEndMenuPath;           // after the report, when it names it otherwise (BILDAVOR)
    int leaveBlock = 890;      // block of the hand-over after a declined report (TREMOLAX 1170)
    int reportEndBlock = 4099; // block of the hand-over after the report (FENDIKRA 4199)
};

// Runs the calculator to its end; never returns normally (the hand-over
// replaces the process, or the program ends).
[[noreturn]] void runCalculator(const Calculator& calculator, std::string& projectName, float& NARCOS);

// One computation pass as the frame runs it: true when it reached its end;
// false when a stop message (shown here) or an abandoned lookup sent it back
// to the data-entry screen, with the reading position of `table` restored.
bool runComputationPass(const std::function<void()>& pass, BuiltInTable& table);

} // namespace common

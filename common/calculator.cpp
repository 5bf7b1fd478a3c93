/*
 * Drives a calculator from its first question to the hand-over to the menu. The name and number of
 * structures are asked once; data entry, computation and results then repeat until the user prints
 * or leaves. The callbacks share state, so their order matters: results may set values the report
 * reads, as WENDIXAR's does with MAYOR.
 */
#include "common/calculator.h"

#include "common/stop.h"

#include "platform/screen.h"
#include "platform/textfile.h"

namespace common {

void nameScreen(std::string_view structuresQuestion, std::string& projectName, float& NARCOS) {
    platform::clearScreen();
    platform::selectScreen(platform::ScreenMode::Graphics350);
    platform::setColors(15, 1);
    platform::setCursor(5, 5);
    platform::printLine(" NOMBRE DEL ARCHIVO");
    platform::setCursor(8, 5);
    platform::printLine(" ENTER PARA CONTINUAR");
    platform::setCursor(12, 6);
    platform::printText("? ");
    projectName = platform::readText();
    platform::clearScreen();
    platform::printLine(structuresQuestion);
    platform::printText("? ");
    NARCOS = platform::readNumber();
}

bool runComputationPass(const std::function<void()>& pass, BuiltInTable& table) {
    try {
        pass();
        return true;
    } catch (const StopPass& stop) {
        showStopMessage(stop.message);
    } catch (const AbandonPass&) {
        // The dialog has been answered; straight back to the data-entry screen.
    }
    // Reached only after a catch: the pass may have stopped with the table partly or wholly read,
    // and the next one must load from the first item.
    table.restore();
    return false;
}

namespace {
[[noreturn]] void handOver(std::string_view path, int statement) {
    platform::setStatement(statement);
    platform::closeAllFiles();
    platform::startProgram(std::string(path));
    // The menu could not be started and the user went on: nothing sensible
    // follows, so the program ends with the end-of-program prompt.
    platform::endProgram();
}
} // namespace

void runCalculator(const Calculator& calculator, std::string& projectName, float& NARCOS) {
    nameScreen(calculator.structuresQuestion, projectName, NARCOS);
    for (;;) {
        dataEntry(calculator.screen, projectName, *calculator.table);
        if (!runComputationPass(calculator.computationPass, *calculator.table)) continue;
        switch (showResults(calculator.results())) {
        // A completed pass leaves the reading position moved on, so it is restored here too;
        // continue acts on the for loop, not the switch.
        case ResultsAnswer::Redimension: calculator.table->restore(); continue;
        case ResultsAnswer::Print: {
            const Report report = calculator.report();
            writeReport(report);
            // handOver never returns, so Print cannot fall through into Leave. A handOverBlock of
            // 0 selects reportEndBlock, 4099 by default.
            handOver(calculator.reportEndMenuPath.empty() ? calculator.menuPath : calculator.reportEndMenuPath,
                     report.handOverBlock ? report.handOverBlock : calculator.reportEndBlock);
        }
        case ResultsAnswer::Leave: handOver(calculator.menuPath, calculator.leaveBlock);
        }
    }
}

} // namespace common

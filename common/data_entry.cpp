/*
 * Draws the entry form from its description, then loops over typed answers until the data are
 * accepted. An answer runs through the calculator's chain, which writes new values directly into
 * the variables the rows point to, and only after that is "OK" tested. The description holds
 * pointers and callbacks, so the variables behind them must outlive it.
 */
#include "common/data_entry.h"

#include "platform/screen.h"

#include <string>

namespace common {

namespace {
constexpr int headingForeground = 14;
constexpr int inputForeground = 15;
constexpr int background = 1;
constexpr int valueColumn = 69;

// Returns the first input with that name, or null; headings are passed over because they hold no
// value. The pointer leads into screen.rows, so it must not be kept across a change to that
// vector.
const EntryRow* inputNamed(const DataEntryScreen& screen, std::string_view name) {
    for (const EntryRow& row : screen.rows)
        if (row.value && row.name == name) return &row;
    return nullptr;
}

// Blocks 65-87: "? " at column 69 of the input's row and the answer; the
// value is stored whatever it is.  True when it is not 0.
bool enterValue(const EntryRow& row) {
    platform::setCursor(row.row, valueColumn);
    platform::printText("? ");
    const std::string answer = platform::readText();
    *row.value = platform::toSingle(platform::numberFromText(answer));
    // A 0 is already stored at this point, so it stays in the variable even though the caller goes
    // back to the prompt.
    return *row.value != 0;
}

// The chain for one answer: false when a step sends it back to the prompt.
bool runChain(const DataEntryScreen& screen, const std::string& answer) {
    // A match does not end the walk: later gates and actions already see the new value, and "OK"
    // or an unknown name meets them too.
    for (const ChainStep& step : screen.chain) {
        switch (step.kind) {
        case ChainStep::Kind::Name:
            if (answer == step.name) {
                const EntryRow* row = inputNamed(screen, step.name);
                if (row && !enterValue(*row)) return false;
            }
            break;
        case ChainStep::Kind::Gate:
            if (step.gate()) return false;
            break;
        case ChainStep::Kind::Action: step.action(); break;
        }
    }
    return true;
}

bool zeroChecksPass(const DataEntryScreen& screen) {
    // An empty list passes; the pointers are read without a null test.
    for (const float* value : screen.zeroChecks)
        if (*value == 0) return false;
    return true;
}
} // namespace

// Keeps a reference to value and reads it when the step runs, so changes made earlier in the chain
// show. The variable must outlive the step.
ChainStep reprintStep(int row, const float& value) {
    return chainAction([row, &value] {
        platform::setCursor(row, valueColumn);
        platform::printNumber(value);
    });
}

void drawDataEntryScreen(const DataEntryScreen& screen, const std::string& projectName) {
    platform::selectScreen(platform::ScreenMode::Text, 3);
    platform::setColors(headingForeground, background);
    platform::clearScreen();
    platform::setCursor(1, 1);
    platform::printLine(rule74);
    platform::setCursor(2, 1);
    platform::printLine(screen.title);
    platform::setCursor(3, 1);
    platform::printLine(rule74);
    platform::setCursor(4, 1);
    platform::printLine("   DATOS GENERALES:           ARCHIVO:");
    platform::setCursor(4, 40);
    platform::printLine(projectName);
    for (const EntryRow& row : screen.rows) {
        platform::setColors(row.value ? inputForeground : headingForeground, background);
        platform::setCursor(row.row, 1);
        platform::printLine(row.text);
        if (row.value) {
            platform::setCursor(row.row, valueColumn);
            platform::printNumber(*row.value);
            platform::endLine();
        }
    }
}

void runCommandPrompt(const DataEntryScreen& screen) {
    for (;;) {
        platform::setColors(inputForeground, background);
        platform::setCursor(screen.promptRow, screen.promptColumn);
        platform::printLine(screen.promptText);
        platform::setCursor(screen.promptRow + 1, screen.promptColumn);
        platform::printLine(screen.secondPromptText);
        // Printing the two texts moved the cursor, so it is set back to the first prompt row
        // before the answer is read.
        platform::setCursor(screen.promptRow, screen.answerColumn);
        platform::printText("? ");
        const std::string answer = platform::readText();
        if (answer.empty()) continue;
        if (answer == "S") {
            platform::setStatement(63);
            // Only returns when the menu could not be started and the user
            // went on: the answer then runs down the chain like any other.
            platform::startProgram(std::string(screen.menuPath));
        }
        if (!runChain(screen, answer)) continue;
        // A failed zero check prints nothing here; the prompt simply comes back. The match is
        // exact, so "ok" does not finish.
        if (answer == "OK" && zeroChecksPass(screen)) return;
    }
}

void dataEntry(const DataEntryScreen& screen, const std::string& projectName, BuiltInTable& table) {
    if (screen.restoreTableOnEntry) table.restore();
    drawDataEntryScreen(screen, projectName);
    runCommandPrompt(screen);
}

} // namespace common

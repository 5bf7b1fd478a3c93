// The data-entry screen and command prompt (blocks 20-104), described by a
// table per calculator: title, heading rows, labelled input rows, the chain
// of name tests with gates (and other steps) interleaved, the zero checks,
// the prompt rows.
#pragma once

#include "common/builtin_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view rule74 =
    "   --------------------------------------------------------------------------";
inline constexpr std::string_view rule75 =
    "   ---------------------------------------------------------------------------";

// A row of the screen below row 4, in drawing order: a heading (text only,
// colours 14 on 1) or an input (label from column 1 and the value at column
// 69, colours 15 on 1).
struct EntryRow {
    int row = 0;
    std::string_view text; // the heading or the input's label
    std::string_view name; // input name typed at the prompt; empty for a heading
    float* value = nullptr;
};
inline EntryRow headingRow(int row, std::string_view text) { return {row, text, {}, nullptr}; }
inline EntryRow inputRow(int row, std::string_view name, std::string_view label, float& value) {
    return {row, label, name, &value};
}

// One test of the chain, run in order on every answer that is not empty and
// not "S": a name test (holds when the answer equals the name exactly; then
// the value entry of that input at its row: a 0 goes back to the prompt,
// any other value goes on with the next test), a gate (when it holds, back
// to the prompt) or an action (runs and goes on).  "OK" ends the chain.
struct ChainStep {
    enum class Kind { Name, Gate, Action };
    Kind kind = Kind::Name;
    std::string_view name;
    std::function<bool()> gate;
    std::function<void()> action;
};
inline ChainStep nameTest(std::string_view name) { return {ChainStep::Kind::Name, name, {}, {}}; }
inline ChainStep gate(std::function<bool()> holds) { return {ChainStep::Kind::Gate, {}, std::move(holds), {}}; }
inline ChainStep chainAction(std::function<void()> run) { return {ChainStep::Kind::Action, {}, {}, std::move(run)}; }
// An action that prints `value` again at column 69 of `row` (number text
// form and its blank), each time the chain reaches it.
ChainStep reprintStep(int row, const float& value);

struct DataEntryScreen {
    std::string_view title;        // row 2, colours 14 on 1
    std::vector<EntryRow> rows;    // rows 5 on, the closing rule included
    std::vector<ChainStep> chain;  // between "S" and "OK"
    std::vector<float*> zeroChecks;
    int promptRow = 22;            // HULVRAKE 21; the second text stands on the row below
    std::string_view promptText = "ESCRIBA LA VARIABLE A MODIFICAR     (FINALIZA = OK)    =";
    std::string_view secondPromptText = "SOLO CERO NIEVE Y VIENTO            (S PARA SALIR )";
    int promptColumn = 10;
    int answerColumn = 68;
    std::string_view menuPath = "c:\\QUELTARO\\MENU.exe"; // "S"
    // Block 20 also restores the built-in table's reading position (HULVRAKE).
    bool restoreTableOnEntry = false;
};

// Block 20: text screen page 3, colours 14 on 1, cleared; rows 1-4 (rules,
// title, project name at column 40), then the rows of the table.
void drawDataEntryScreen(const DataEntryScreen& screen, const std::string& projectName);

// Blocks 62-104: the prompt until "OK" passes the zero checks (returns) or
// "S" hands over to the menu (a failed hand-over that the user goes on from
// brings the prompt back).
void runCommandPrompt(const DataEntryScreen& screen);

// Block 20 and the prompt: draw (restoring `table` first when the screen
// says so), then the prompt.
void dataEntry(const DataEntryScreen& screen, const std::string& projectName, BuiltInTable& table);

} // namespace common

// The runtime end to end in headless runs of the tiny program: keys from the
// script on standard input, the screen dumps, the exit statuses, the
// hand-over by exec, the error dialog and the line-input rules.
#include "tiny_drive.h"

#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using program_test::Child;
using program_test::Picture;
using program_test::readFile;
using runtime_test::TinyDrive;
using namespace std::chrono_literals;

// What one run left behind. The pid and the time are kept because tests compare them with what the
// program printed and with a limit. With finished false, status says nothing about an exit.
struct Outcome {
    bool finished = false;
    int status = -1;
    int pid = -1;
    std::chrono::milliseconds took{};
};

// A final newline adds no empty row, and empty text gives no rows, so a missing dump shows up as
// size 0 against the 25 rows the tests expect.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::stringstream in(text);
    std::string row;
    while (std::getline(in, row)) rows.push_back(row);
    return rows;
}

// Dump rows are padded to 80 cells. Cutting the right end alone keeps leading and inner blanks
// comparable.
std::string trimmed(std::string row) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

// GoogleTest builds a new fixture for every test, so each gets its own drive. Runs within one test
// share it.
class TinyRun : public testing::Test {
protected:
    Outcome run(const std::string& keys, const std::string& program = "TINYTEST") {
        // The script lies in the scratch root, beside C and screens, so it is neither on the
        // program's drive nor among the dumps and goes away with the root.
        const fs::path script = drive.screens().parent_path() / "keys.txt";
        // The temporary stream is closed at the end of this statement, so all keys are in the file
        // before the child opens it. Truncating matters when a test runs twice.
        std::ofstream(script, std::ios::binary | std::ios::trunc) << keys;
        const auto start = std::chrono::steady_clock::now();
        Child child({drive.program(program).string()},
                    {{"QUELTARO_HEADLESS", "1"},
                     {"QUELTARO_SCREEN", drive.screens().string()},
                     {"QUELTARO_C", drive.drive().string()}},
                    script);
        Outcome outcome;
        outcome.pid = child.pid();
        // When the ten seconds pass, finished stays false and the destructor of child ends the
        // process on return.
        outcome.finished = child.wait(10s, outcome.status);
        outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        return outcome;
    }
    std::vector<std::string> screen(const std::string& name = "TINYTEST") const {
        return rowsOf(readFile(drive.screens() / (name + ".txt")));
    }
    std::string screenText(const std::string& name = "TINYTEST") const {
        return readFile(drive.screens() / (name + ".txt"));
    }
    // The last answer as the program wrote it with "w".
    std::string written() const { return readFile(drive.drive() / "KORVEN" / "TINY.TXT"); }

    TinyDrive drive;
};

TEST_F(TinyRun, PrintsReadsPollsAndEndsWithStatus3WhenKeysRunOut) {
    // Text input t takes rows 1 and 2, number input n rows 3 and 4, and each k one row. The script
    // then runs dry, which gives status 3 instead of a normal end.
    const Outcome outcome = run("tHola mundo\nn-1.5e1\nk{Up}kx");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    const auto rows = screen();
    ASSERT_EQ(rows.size(), 25u);
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 80u); // blanks kept
    EXPECT_EQ(trimmed(rows[0]), "TINYTEST PID " + std::to_string(outcome.pid));
    EXPECT_EQ(trimmed(rows[1]), "? Hola mundo");
    EXPECT_EQ(trimmed(rows[2]), "[Hola mundo]");
    EXPECT_EQ(trimmed(rows[3]), "? -1.5e1");
    // The minus takes the cell that is a blank for positive numbers: -1.5e1 is printed as "=-15",
    // while 12 appears as "= 12".
    EXPECT_EQ(trimmed(rows[4]), "=-15");
    // An extended key is reported as two bytes, 00 and its scan code (48 for Up). A plain key is
    // one byte, 78 being x in ASCII hex.
    EXPECT_EQ(trimmed(rows[5]), "KEY 00 48");
    EXPECT_EQ(trimmed(rows[6]), "KEY 78");
    EXPECT_EQ(trimmed(rows[7]), "");

    const Picture picture(drive.screens() / "TINYTEST.png");
    // 80 columns of 8 pixels by 25 rows of 16 pixels.
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 400);
    // Light grey glyphs on black in the text screen's first row only.
    bool ink = false;
    // These 64 by 16 pixels are the first eight cells of row 0, which hold the word TINYTEST.
    // Other colours fail, and so does an area with no lit pixel.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 16; ++y) {
            const std::uint32_t c = picture.at(x, y);
            EXPECT_TRUE(c == 0x000000 || c == 0xAAAAAA) << std::hex << c;
            ink = ink || c == 0xAAAAAA;
        }
    EXPECT_TRUE(ink);
    EXPECT_EQ(picture.at(320, 300), 0x000000u);
}

TEST_F(TinyRun, GraphicsScreenIsDumpedAsDrawn) {
    const Outcome outcome = run("g");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    const auto rows = screen();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(trimmed(rows[0]), "GRAPHICS");
    const Picture picture(drive.screens() / "TINYTEST.png");
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 350);
    EXPECT_EQ(picture.at(100, 100), 0xAA0000u); // box corners are inclusive
    EXPECT_EQ(picture.at(199, 149), 0xAA0000u);
    // One pixel right of the box's last column 199, so a box drawn one too wide fails here.
    EXPECT_EQ(picture.at(200, 149), 0x000000u);
    EXPECT_EQ(picture.at(320, 300), 0xFFFF55u);
    EXPECT_EQ(picture.at(320, 299), 0x000000u);
}

TEST_F(TinyRun, StartedProgramReplacesTheProcessAndReadsOnFromTheScript) {
    // The first program consumes everything up to the newline after the path. The rest, "tsecond"
    // and "ek", must reach the second one through the same standard input. The path's mixed case
    // must still find TINYNEXT.exe.
    const Outcome outcome = run("tfirst\nsc:\\queltaro\\TinyNext.EXE\ntsecond\nek");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const auto before = screen("TINYTEST"); // written at the hand-over
    EXPECT_EQ(trimmed(before[3]), "? c:\\queltaro\\TinyNext.EXE");
    EXPECT_EQ(trimmed(before[4]), "");
    const auto after = screen("TINYNEXT");
    EXPECT_EQ(trimmed(after[0]), "TINYNEXT PID " + std::to_string(outcome.pid)); // same process
    EXPECT_EQ(trimmed(after[1]), "? second");
    EXPECT_EQ(trimmed(after[2]), "[second]");
    EXPECT_EQ(after[24].substr(0, 25), "Press any key to continue");
}

TEST_F(TinyRun, StartedProgramKeepsTheSignalsOfTheFirstAndEndsOnATerm) {
    // A pipe instead of a script file keeps the program waiting for keys, so its signal state can
    // be read before and after the hand-over.
    const runtime_test::KeyPipe keys(drive.screens().parent_path() / "keys.fifo");
    Child child({drive.program("TINYTEST").string()},
                {{"QUELTARO_HEADLESS", "1"}, {"QUELTARO_SCREEN", ""}, {"QUELTARO_C", drive.drive().string()}},
                keys.path());
    // The state is read once the new program is in place; earlier values could belong to the
    // process before its exec.
    ASSERT_TRUE(runtime_test::waitForProgram(child.pid(), "TINYTEST.exe"));
    const std::string blocked = runtime_test::processStatus(child.pid(), "SigBlk");
    const std::string ignored = runtime_test::processStatus(child.pid(), "SigIgn");
    ASSERT_TRUE(keys.type("sc:\\QUELTARO\\TINYNEXT.exe\n"));
    ASSERT_TRUE(runtime_test::waitForProgram(child.pid(), "TINYNEXT.exe"));
    EXPECT_EQ(runtime_test::processStatus(child.pid(), "SigBlk"), blocked);
    // A signal mask survives exec, so equality alone would also pass with SIGTERM blocked in both
    // programs. The mask must be empty too.
    EXPECT_EQ(runtime_test::processStatus(child.pid(), "SigBlk"), "0000000000000000");
    EXPECT_EQ(runtime_test::processStatus(child.pid(), "SigIgn"), ignored);
    kill(child.pid(), SIGTERM);
    // Starts at 0 so that the -1 checked below can come only from wait.
    int status = 0;
    ASSERT_TRUE(child.wait(2s, status));
    EXPECT_EQ(status, -1); // ended by the signal
}

// Without a display the window front end does not fall back to a screen
// drawn in the terminal, which nobody could drive.
TEST_F(TinyRun, WithoutADisplayTheWindowEndsAtOnceWithStatus2) {
    bool ok = false;
    const auto start = std::chrono::steady_clock::now();
    // The path after the script text becomes $0 of the shell. Error output is merged into standard
    // output and the exit status is echoed last, so one string shows both message and status.
    const std::string said = program_test::capture(
        {"/bin/sh", "-c", "env -u DISPLAY -u QUELTARO_HEADLESS -u SDL_VIDEODRIVER \"$0\" 2>&1 </dev/null; echo status $?",
         drive.program("TINYTEST").string()},
        10s, ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(said, "TINYTEST: cannot open the window: No available video device\nstatus 2\n");
}

TEST_F(TinyRun, ADriverTheUserNamesIsStillTaken) {
    // env replaces itself with the program, so the child waited for is the program itself. It is
    // expected to be still running after half a second, and the destructor then ends it.
    Child child({"/usr/bin/env", "-u", "DISPLAY", "-u", "QUELTARO_HEADLESS", "SDL_VIDEODRIVER=dummy",
                 drive.program("TINYTEST").string()},
                {{"QUELTARO_C", drive.drive().string()}});
    int status = -1;
    EXPECT_FALSE(child.wait(500ms, status)) << status; // the window is up and waits for keys
}

TEST_F(TinyRun, LaterRunOverwritesTheDumps) {
    // Both runs use the same screens folder. The second dump must replace the first completely,
    // not be appended to it.
    run("tfirst\n");
    run("tsecond\n");
    EXPECT_EQ(screenText().find("first"), std::string::npos);
    EXPECT_NE(screenText().find("[second]"), std::string::npos);
}

TEST_F(TinyRun, CloseEndsAtOnceEvenInLineInput) {
    // Close arrives in the middle of an answer: "ab" stays on the prompt row, "cd" is not taken,
    // and the status is 0, not the 3 of a script that ran out.
    const Outcome outcome = run("tab{Close}cd\n");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(trimmed(screen()[1]), "? ab");
}

TEST_F(TinyRun, EndPromptEndsOnAnyKey) {
    // F5 is an extended key, so this also shows that the prompt accepts keys without a character.
    const Outcome outcome = run("e{F5}");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(trimmed(screen()[24]), "Press any key to continue");
}

TEST_F(TinyRun, TonesTakeNoTime) {
    // Each b fills one row, so the fourth SOUNDED is in row 4, below the heading. The final q
    // gives status 0.
    const Outcome outcome = run("bbbbq");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_LT(outcome.took, 1500ms); // four beeps and tones would take 2.2 s
    EXPECT_EQ(trimmed(screen()[4]), "SOUNDED");
}

// ---- the error dialog ----

struct DialogCase {
    const char* name;
    const char* keys;
    int status;
    const char* title;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// in place of raw bytes.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class Dialog : public TinyRun, public testing::WithParamInterface<DialogCase> {};

TEST_P(Dialog, NoEndsWithStatus1AndShowsTheBox) {
    const DialogCase& c = GetParam();
    const Outcome outcome = run(c.keys);
    ASSERT_TRUE(outcome.finished);
    // The expected status comes from the case, since Close in the dialog ends with 0 while the
    // others end with 1.
    EXPECT_EQ(outcome.status, c.status);
    const std::string text = screenText();
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("Line: 0"), std::string::npos) << text;
    EXPECT_NE(text.find("Continue?"), std::string::npos) << text;
    // BACK is what the program writes when it goes on after a failed start, so its absence shows
    // that it did not continue.
    EXPECT_EQ(text.find("BACK"), std::string::npos);
}

// Both N and n answer no. In OtherKeysAreNoAnswer z, q, Enter and Esc leave the box up, and
// running out of keys there ends with 1 instead of the usual 3.
INSTANTIATE_TEST_SUITE_P(
    Runtime, Dialog,
    testing::Values(DialogCase{"MissingProgram", "sc:\\QUELTARO\\NOPE.exe\nN", 1, "Unhandled Error #53", "File not found"},
                    DialogCase{"MissingFolder", "sc:\\NADA\\NOPE.exe\nn", 1, "Unhandled Error #53", "File not found"},
                    DialogCase{"OtherKeysAreNoAnswer", "sc:\\NOPE.exe\nzq\n{Esc}", 1, "Unhandled Error #53",
                               "File not found"},
                    DialogCase{"CloseInTheDialog", "sc:\\NOPE.exe\n{Close}", 0, "Unhandled Error #53",
                               "File not found"},
                    DialogCase{"Palette", "xN", 1, "Unhandled Error #5", "Illegal function call"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TinyRun, DialogYesRestoresTheScreenAndGoesOn) {
    // Y answers the file error, x causes the palette error, and y answers that one. Each time the
    // program resumes after the failed step, then ends with 3 for lack of keys.
    const Outcome outcome = run("sc:\\QUELTARO\\NOPE.exe\nYxy");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    const std::string text = screenText();
    EXPECT_EQ(text.find("Unhandled"), std::string::npos) << text;
    const auto rows = screen();
    EXPECT_EQ(trimmed(rows[2]), "BACK");
    EXPECT_EQ(trimmed(rows[3]), "AFTER PALETTE");
}

TEST_F(TinyRun, FileThatCannotRunIsNotFound) {
    // The file exists but is plain text without execute permission, so the start fails at exec
    // rather than at the search for the name.
    std::ofstream(drive.drive() / "QUELTARO" / "DATOS.exe") << "not a program\n";
    const Outcome outcome = run("sc:\\QUELTARO\\DATOS.exe\nN");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(screenText().find("File not found"), std::string::npos);
}

// ---- line input through the real key path ----

struct AnswerCase {
    const char* name;
    std::string keys; // after the command key; Enter and "w" follow
    std::string answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class LineInput : public TinyRun, public testing::WithParamInterface<AnswerCase> {};

TEST_P(LineInput, TakesTheAnswer) {
    const AnswerCase& c = GetParam();
    // The keys carry their own command letter, t for text or n for a number. The newline ends the
    // answer, and w writes it to TINY.TXT.
    const Outcome outcome = run(c.keys + "\nw");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(written(), c.answer + "\r\n");
}

// Tab fills with blanks to the next multiple of 8: "ab" gets six, then "c" seven. After 250
// letters it would reach 256 but stops at 255, adding five blanks, and the b is dropped. In
// "-1-2e-1" the second minus is refused but the one after e is kept, so -12e-1 gives -1.2. The
// split literal keeps the b from being read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Runtime, LineInput,
    testing::Values(AnswerCase{"CommaRefusedInText", "ta,b", "ab"},
                    AnswerCase{"CommaInQuotedText", "t\"a,b", "\"a,b"},
                    AnswerCase{"CommaAfterClosingQuote", "t\"a\",b", "\"a\"b"},
                    AnswerCase{"Backspace", "tabc{Backspace}{Backspace}d", "ad"},
                    AnswerCase{"BackspaceOnNothing", "t{Backspace}x", "x"},
                    AnswerCase{"TabToMultipleOf8", "tab{Tab}c{Tab}", "ab      c       "},
                    AnswerCase{"ExtendedKeysAndEscIgnored", "ta{Left}{F1}{Esc}{Del}b", "ab"},
                    AnswerCase{"CodesOf128AndUpIgnored", "ta\xc3\xb1" "b", "ab"},
                    AnswerCase{"At most255", "t" + std::string(300, 'a'), std::string(255, 'a')},
                    AnswerCase{"TabStopsAt255", "t" + std::string(250, 'a') + "{Tab}b", std::string(255, 'a').replace(250, 5, 5, ' ')},
                    AnswerCase{"NumberRefusesWhatMakesItInvalid", "n1x2.5.3", "= 12.53"},
                    AnswerCase{"NumberSignOnlyFirst", "n-1-2e-1", "=-1.2"},
                    AnswerCase{"EmptyNumberIsZero", "n", "= 0"},
                    AnswerCase{"NumberBlanksIgnored", "n1{Tab}2", "= 12"},
                    AnswerCase{"NumberRoundedToSingle", "n0.1", "= .1"}),
    [](const auto& info) {
        // GoogleTest does not allow blanks in parameter names, and "At most255" has one.
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

TEST_F(TinyRun, LineInputKeepsTheRestOfAnEarlierLongerAnswer) {
    // The second h puts the input back on the same rows. "xy" overwrites two cells of "abcdef",
    // and "[xy]" four cells of "[abcdef]", leaving "def]" behind. The brackets show that the
    // answer is "xy" alone, without the leftover letters.
    const Outcome outcome = run("htabcdef\nhtxy\n");
    ASSERT_TRUE(outcome.finished);
    const auto rows = screen();
    EXPECT_EQ(trimmed(rows[9]), "? xycdef");
    EXPECT_EQ(trimmed(rows[10]), "[xy]def]");
}

} // namespace

/*
 * Runs built programs headless on a scratch drive and reads back what they leave on disk. One
 * class runs a single calculator beside a shell script standing in for the menu; the other copies
 * the whole built drive and starts from the real menu. Screens and reports are read from files the
 * run wrote, so a run has to come before any of those reads.
 */
#include "common/testing/calculator_run.h"

#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <fstream>

namespace calculator_test {

namespace fs = std::filesystem;

// Binary mode keeps line ends such as CRLF exactly as given; an existing file is replaced.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Members initialise in declaration order, so scratch_ exists before drive and screens take their
// paths from it.
CalculatorRun::CalculatorRun(std::string program, std::string reportName, std::string clock)
    : program_(std::move(program)), reportName_(std::move(reportName)), clock_(std::move(clock)),
      drive(scratch_.path() / "C"), screens(scratch_.path() / "screens") {
    fs::create_directories(drive / "QUELTARO");
    fs::create_directories(drive / "KORVEN");
    fs::create_directories(screens);
    layTablas();
    // The menu stand-in notes that it ran and what the report held then.
    const fs::path menu = drive / "QUELTARO" / "MENU.exe";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is made executable. A missing report is no error: cp's message is discarded and the final
    // true makes the script end with status 0.
    std::ofstream(menu) << "#!/bin/sh\nbasename \"$0\" .exe > \"$QUELTARO_SCREEN/started.txt\"\n"
                           "cp \"$QUELTARO_C/KORVEN/" << reportName_
                        << "\" \"$QUELTARO_SCREEN/report-at-menu.txt\" 2>/dev/null\ntrue\n";
    fs::permissions(menu, fs::perms::owner_all);
}

void CalculatorRun::layTablas() const {
    fs::copy_file(program_test::buildDir() / "C" / "QUELTARO" / "TABLAS.DAT", drive / "QUELTARO" / "TABLAS.DAT",
                  fs::copy_options::overwrite_existing);
}

int CalculatorRun::run(const std::string& keys, std::chrono::milliseconds limit) {
    auto env = program_test::headless(drive, screens);
    env["QUELTARO_CLOCK"] = clock_;
    const auto outcome = program_test::runWithKeys(program_test::builtProgram(program_), env, keys, limit);
    // A non-fatal check, so the status still reaches the caller after a timeout.
    EXPECT_TRUE(outcome.finished) << "still running at the time limit";
    return outcome.status;
}

std::string CalculatorRun::screenAt(int row, int column, int length) const {
    return program_test::TextDump(screens / (program_ + ".txt")).cells(row, column, length);
}

std::string CalculatorRun::screenRow(int row, int column) const {
    const std::string text = program_test::TextDump(screens / (program_ + ".txt")).row(row);
    std::size_t at = 0;
    // Columns count characters, while the row is UTF-8 bytes. Each step passes one lead byte and
    // then its continuation bytes (top bits 10), so column 3 of "ñab" gives "b" although b is the
    // fourth byte. A column past the end gives an empty string.
    for (int cell = 1; cell < column && at < text.size(); ++cell)
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return text.substr(at);
}

std::string CalculatorRun::started() const { return readFile(screens / "started.txt"); }

fs::path CalculatorRun::reportPath() const { return drive / "KORVEN" / reportName_; }

std::string CalculatorRun::report() const { return readFile(reportPath()); }

std::string CalculatorRun::reportAtMenu() const { return readFile(screens / "report-at-menu.txt"); }

MenuRoad::MenuRoad(std::string clock)
    : clock_(std::move(clock)), drive(scratch_.path() / "C"), screens(scratch_.path() / "screens") {
    fs::copy(program_test::buildDir() / "C", drive, fs::copy_options::recursive);
    // Drops any reports that came along with the copied build, so a report found later was written
    // by this run.
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");
}

program_test::Outcome MenuRoad::run(const std::string& keys, std::chrono::milliseconds limit) {
    auto env = program_test::headless(drive, screens);
    env["QUELTARO_CLOCK"] = clock_;
    return program_test::runWithKeys(drive / "QUELTARO" / "MENU.exe", env, keys, limit);
}

std::string MenuRoad::report(const std::string& reportName) const { return readFile(drive / "KORVEN" / reportName); }

std::string MenuRoad::screenAt(const std::string& program, int row, int column, int length) const {
    return program_test::TextDump(screens / (program + ".txt")).cells(row, column, length);
}

} // namespace calculator_test

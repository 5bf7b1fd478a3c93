// Headless runs of one calculator for its tests: a scratch drive with the
// built TABLAS.DAT, an empty C:\KORVEN and a stand-in MENU; the program run
// on a key script; its report and its last screen read back.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/testing/program_run.h"

namespace calculator_test {

using program_test::readFile; // "" when missing
void writeFile(const std::filesystem::path& path, const std::string& text);

class CalculatorRun {
public:
    // `program` is the file name (e.g. "FENDIKRA"), `reportName` the file the
    // calculator writes in C:\KORVEN, `clock` the fixed clock of every run.
    CalculatorRun(std::string program, std::string reportName, std::string clock = "03-07-2026 09:05:01");

    // Runs the program on `keys`; the status it ended with (a failure, and
    // -1, when it still runs at `limit`).
    int run(const std::string& keys, std::chrono::milliseconds limit = std::chrono::seconds(20));

    // `length` cells of the last screen from (row, column), counted from 1;
    // cells past the end of a row read as blanks.
    std::string screenAt(int row, int column, int length) const;
    // The row from `column` on, trailing blanks cut.
    std::string screenRow(int row, int column = 1) const;

    // What the stand-in MENU noted: "MENU\n" once it ran, "" before.
    std::string started() const;
    bool menuStarted() const { return !started().empty(); }

    std::filesystem::path reportPath() const;
    std::string report() const;
    // The report as it stood on disk when the menu started.
    std::string reportAtMenu() const;

    // Puts the built TABLAS.DAT back on the drive (over whatever is there).
    void layTablas() const;

private:
    program_test::ScratchDir scratch_;
    std::string program_, reportName_, clock_;

public:
    const std::filesystem::path drive;   // C:\ of the runs
    const std::filesystem::path screens; // QUELTARO_SCREEN of the runs
};

// Runs through the real MENU: a copy of the built drive tree with an empty
// C:\KORVEN, the key script handed to MENU.exe, so that a menu letter, the
// calculator it starts and the hand-over back to the menu run as one chain.
class MenuRoad {
public:
    explicit MenuRoad(std::string clock = "03-07-2026 09:05:01");

    program_test::Outcome run(const std::string& keys, std::chrono::milliseconds limit = std::chrono::seconds(60));

    // The report `reportName` in C:\KORVEN ("" when missing).
    std::string report(const std::string& reportName) const;
    // `length` cells from (row, column) of the last screen of `program`.
    std::string screenAt(const std::string& program, int row, int column, int length) const;

private:
    program_test::ScratchDir scratch_;
    std::string clock_;

public:
    const std::filesystem::path drive;   // C:\ of the run
    const std::filesystem::path screens; // QUELTARO_SCREEN of the run
};

} // namespace calculator_test

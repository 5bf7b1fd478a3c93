// A scratch drive for the tiny programs: C\QUELTARO\TINYTEST.exe and
// TINYNEXT.exe, an empty C\KORVEN and a folder for the screen dumps.
#pragma once

#include "platform/testing/program_run.h"

#include <filesystem>
#include <string>

namespace runtime_test {

class TinyDrive {
public:
    TinyDrive() {
        std::filesystem::create_directories(drive() / "QUELTARO");
        std::filesystem::create_directories(drive() / "KORVEN");
        std::filesystem::create_directories(screens());
        for (const char* name : {"TINYTEST", "TINYNEXT"})
            std::filesystem::copy_file(std::filesystem::path(TINY_DIR) / (std::string(name) + ".exe"), program(name));
    }
    std::filesystem::path drive() const { return scratch_.path() / "C"; }
    std::filesystem::path screens() const { return scratch_.path() / "screens"; }
    std::filesystem::path program(const std::string& name) const {
        return drive() / "QUELTARO" / (name + ".exe");
    }

private:
    program_test::ScratchDir scratch_;
};

} // namespace runtime_test

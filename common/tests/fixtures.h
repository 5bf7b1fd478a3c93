// Test fixtures: a drive tree of its own under the temp directory, and an
// error dialog that records what it was asked and answers Yes (or No).
#pragma once

#include "platform/src/hooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace testing_support {

class TempDrive {
public:
    TempDrive() {
        static int count = 0;
        // The process id separates test programs running at once, and the counter separates
        // successive drives within one of them.
        root_ = std::filesystem::temp_directory_path() /
                ("common-drive-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(root_ / "QUELTARO");
        std::filesystem::create_directories(root_ / "KORVEN");
        ::setenv("QUELTARO_C", root_.c_str(), 1);
    }
    ~TempDrive() {
        ::unsetenv("QUELTARO_C");
        // With an error_code, remove_all reports a failure through it and does not throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path root_;
};

struct Dialog {
    int code;
    std::string message;
    int statement; // the number after "Line:"
};

class DialogRecorder {
public:
    explicit DialogRecorder(bool answer = true) {
        platform::detail::setDialogAnswer([this, answer](int code, const std::string& message) {
            dialogs.push_back({code, message, platform::detail::currentStatement()});
            return answer;
        });
    }
    ~DialogRecorder() { platform::detail::setDialogAnswer(nullptr); }
    std::vector<Dialog> dialogs;
    // The statement each dialog named, in order.
    std::vector<int> statements() const {
        std::vector<int> named;
        for (const Dialog& d : dialogs) named.push_back(d.statement);
        return named;
    }
};

} // namespace testing_support

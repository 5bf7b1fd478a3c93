// Answers the error dialog with Yes and keeps the codes it was raised with.
#pragma once

#include "hooks.h"

#include <string>
#include <vector>

struct RecordingDialog {
    std::vector<int> codes;
    std::vector<std::string> messages;

    RecordingDialog() {
        platform::detail::setDialogAnswer([this](int code, const std::string& message) {
            codes.push_back(code);
            messages.push_back(message);
            return true;
        });
    }
    ~RecordingDialog() { platform::detail::setDialogAnswer(nullptr); }
    RecordingDialog(const RecordingDialog&) = delete;
    RecordingDialog& operator=(const RecordingDialog&) = delete;

    // The codes raised since the last call.
    std::vector<int> take() {
        std::vector<int> raised = std::move(codes);
        codes.clear();
        messages.clear();
        return raised;
    }
};

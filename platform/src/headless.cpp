// The headless front end: no window and no sound; keys come from the key
// script on standard input, read one byte at a time and only when the
// program asks for a key, so that a program started by exec goes on reading
// where this one stopped.
#include "frontend.h"
#include "hooks.h"
#include "runtime_keys.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform::detail {
namespace {

int readStdinByte() {
    unsigned char c = 0;
    for (;;) {
        const ssize_t n = read(0, &c, 1);
        if (n == 1) return c;
        if (n < 0 && errno == EINTR) continue;
        return -1;
    }
}

class Headless : public Frontend {
public:
    explicit Headless(std::string name) : name_(std::move(name)) {}

    std::string nextKey(bool) override {
        std::string unknown;
        const ScriptKey key = readScriptKey(readStdinByte, &unknown);
        if (!unknown.empty()) std::fprintf(stderr, "key script: %s is no key, skipped\n", unknown.c_str());
        if (key.kind == ScriptKey::Close) endProcess(0);
        if (key.kind == ScriptKey::End) endProcess(3);
        return key.key;
    }

    // Tones and pauses take no time here.  QUELTARO_TONES=FILE lists each
    // tone as it would sound (frequency and seconds), so runs can count them.
    void sound(double frequency, double seconds) override {
        const char* log = std::getenv("QUELTARO_TONES");
        if (!log || !*log) return;
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%.2f %.4f\n", frequency, seconds);
            std::fclose(f);
        }
    }
    void pause(double) override {}

    void leaving() override {
        if (name_.empty()) return;
        ScreenState& state = screenState();
        std::lock_guard lock(state.mutex);
        writeScreenDumps(state.model, name_);
    }

private:
    std::string name_;
};

} // namespace

std::unique_ptr<Frontend> makeHeadlessFrontend(const std::string& name) {
    return std::make_unique<Headless>(name);
}

void writeScreenDumps(const ScreenModel& model, const std::string& name) {
    const char* dir = std::getenv("QUELTARO_SCREEN");
    if (!dir || !*dir || name.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    const std::string base = std::string(dir) + "/" + name;
    std::ofstream(base + ".txt", std::ios::binary | std::ios::trunc) << model.textDump();
    if (!writePng(base + ".png", model.render(), model.pixelWidth(), model.pixelHeight()))
        std::fprintf(stderr, "cannot write %s.png\n", base.c_str());
}

} // namespace platform::detail

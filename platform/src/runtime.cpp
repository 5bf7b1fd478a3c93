// The screen layer's free functions over the running program's screen model,
// its key buffer and its front end; line input, the error dialog, the end
// prompt and the hand-over to another program.
#include "frontend.h"
#include "hooks.h"
#include "line_rules.h"
#include "numbers.h"
#include "start_signals.h"

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/textfile.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace platform::detail {
namespace {

std::unique_ptr<Frontend>& current() {
    static std::unique_ptr<Frontend> frontend;
    return frontend;
}

// Runs `change` on the model under the lock; tells the front end when the
// model changed.
template <class Change> auto onModel(Change change) {
    // The version taken before and after the change decides whether the front end hears of it, so
    // a call that alters nothing gives no notice. The mutex is released before screenChanged(), so
    // the front end runs without it held.
    ScreenState& state = screenState();
    std::unique_lock lock(state.mutex);
    const std::uint64_t before = state.model.version();
    if constexpr (std::is_void_v<decltype(change(state.model))>) {
        change(state.model);
        const bool changed = state.model.version() != before;
        lock.unlock();
        if (changed) frontend().screenChanged();
    } else {
        auto result = change(state.model);
        const bool changed = state.model.version() != before;
        lock.unlock();
        if (changed) frontend().screenChanged();
        return result;
    }
}

template <class Read> auto readModel(Read read) {
    ScreenState& state = screenState();
    std::lock_guard lock(state.mutex);
    return read(static_cast<const ScreenModel&>(state.model));
}

// Unset, empty and exactly "0" count as false; any other text, even "false", counts as true.
bool truthyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

// ---- line input ----

std::string readAnswer(AnswerKind kind) {
    constexpr std::size_t longest = 255;
    std::string answer;
    // Adds one character to the answer and echoes it, or does neither and returns false, so the
    // answer and the screen stay in step.
    auto type = [&](char ch) {
        if (answer.size() >= longest || !acceptsCharacter(answer, ch, kind)) return false;
        answer += ch;
        onModel([&](ScreenModel& m) { m.putChar(static_cast<std::uint8_t>(ch)); });
        return true;
    };
    for (;;) {
        const std::string key = frontend().nextKey(true);
        if (key.size() != 1) continue; // extended keys cannot be typed
        const char ch = key[0];
        if (ch == '\r') break;
        if (ch == '\b') {
            // An empty answer ignores backspace, which keeps it from erasing text printed before
            // the input began.
            if (!answer.empty()) {
                answer.pop_back();
                onModel([](ScreenModel& m) { m.eraseBack(); });
            }
        } else if (ch == '\t') {
            // Blanks up to the next multiple of 8 of the answer's length.
            do {
                // From length 3 this types five blanks, and from 8 another eight. At the limit of
                // 255 the refusal must end the loop: 255 is not a multiple of 8, so the length
                // test would never stop it.
                if (!type(' ')) break;
            } while (answer.size() % 8 != 0);
        } else {
            type(ch); // controls and codes of 128 and above are refused there
        }
    }
    onModel([](ScreenModel& m) { m.endLine(); });
    return answer;
}

// ---- error dialog ----

// Draws the dialog box over the middle of the screen.
void drawDialog(ScreenModel& m, int code, const std::string& message) {
    const std::string title = "Unhandled Error #" + std::to_string(code);
    const std::string lines[] = {"Line: " + std::to_string(currentStatement()), toCp437(message),
                                 "Continue?", "", "   [Y] Yes      [N] No"};
    std::size_t inner = title.size();
    for (const std::string& line : lines) inner = std::max(inner, line.size());
    // The longest line plus a blank on either side, at most 76. The choice line has 22 characters,
    // so a short message gives 24 inside, 26 with the edges and a left column of 28.
    inner = std::min<std::size_t>(inner + 2, 76);
    const int width = static_cast<int>(inner) + 2;
    const int height = 2 + 2 + static_cast<int>(std::size(lines));
    const int top = std::max(1, (m.rows() - height) / 2 + 1);
    const int left = (80 - width) / 2 + 1;

    // The box keeps its own colours whatever the program left; on the
    // 640x350 screen only its foreground, as a background there would
    // repaint palette entry 0 under the whole screen.
    if (m.mode() == ScreenMode::Text) m.setColors(15, 1);
    else if (m.mode() == ScreenMode::Graphics480) m.setColors(15, 0);
    else m.setColor(15);
    auto row = [&](int r, std::uint8_t edge, std::uint8_t fill, std::uint8_t edge2, const std::string& text) {
        std::string bytes(inner, static_cast<char>(fill));
        bytes.replace(1, std::min(text.size(), inner - 2), text.substr(0, inner - 2));
        m.setCursor(top + r, left);
        m.printItem(std::string(1, static_cast<char>(edge)) + bytes + std::string(1, static_cast<char>(edge2)));
    };
    const std::uint8_t horizontal = 0xCD, vertical = 0xBA;
    row(0, 0xC9, horizontal, 0xBB, "");
    row(1, vertical, ' ', vertical, title);
    row(2, 0xCC, horizontal, 0xB9, "");
    int r = 3;
    for (const std::string& line : lines) row(r++, vertical, ' ', vertical, line);
    row(r, 0xC8, horizontal, 0xBC, "");
    m.setCursor(top + r, left); // the cursor stays off the box's text
}

// Copies the whole model, draws over the live one and waits for a key without the lock. Yes puts
// the copy back, with the program's colours and cursor; No returns false and leaves the box on the
// screen.
bool answerDialog(int code, const std::string& message) {
    ScreenState& state = screenState();
    ScreenModel saved = readModel([](const ScreenModel& m) { return m; });
    onModel([&](ScreenModel& m) { drawDialog(m, code, message); });
    for (;;) {
        const std::string key = frontend().nextKey(true);
        if (key == "y" || key == "Y") break;
        if (key == "n" || key == "N" || key == "\x1b") return false;
    }
    {
        std::lock_guard lock(state.mutex);
        // The copy brings its older version number back with it, so the version can go down here;
        // `restores` is counted up under the same lock to mark that.
        state.model = saved;
        ++state.restores;
    }
    frontend().screenChanged();
    return true;
}

std::mutex& endMutex() {
    static std::mutex m;
    return m;
}

// The process ends once: a second caller (the window thread while the
// program thread is ending, or the other way round) waits for the end.
void endingOnce(int) {
    endMutex().lock();
    frontend().leaving();
}

} // namespace

ScreenState& screenState() {
    static ScreenState state;
    return state;
}

// Falls back to a headless front end with an empty name, so the free functions also work when
// runProgram() has not installed one.
Frontend& frontend() {
    if (!current()) current() = makeHeadlessFrontend("");
    return *current();
}

// Takes ownership and destroys the previous front end, so a reference got earlier from frontend()
// must not be used after this.
void setFrontend(std::unique_ptr<Frontend> frontend) { current() = std::move(frontend); }

} // namespace platform::detail

namespace platform {

using detail::onModel;
using detail::readModel;
using detail::ScreenModel;

int runProgram(const char* name, void (*body)()) {
    detail::keepStartSignals();
    detail::screenState().name = name;
    detail::setDialogAnswer(detail::answerDialog);
    detail::setProgramEnd(detail::endingOnce);
    // The dialog and end hooks are in place before either path is entered. Without
    // QUELTARO_HEADLESS the window path takes over and its result is returned.
    if (!detail::truthyEnv("QUELTARO_HEADLESS")) return detail::runInWindow(name, body);

    detail::setFrontend(detail::makeHeadlessFrontend(name));
    body();
    detail::frontend().leaving();
    closeAllFiles();
    return 0;
}

void startProgram(const std::string& dosPath) {
    PathProblem problem = PathProblem::None;
    const std::string path = resolveDosPath(dosPath, &problem);
    struct stat info{};
    // resolveDosPath() also returns a path for a missing file, so `problem` must be checked too.
    // The rest demands a regular file, as a folder can pass X_OK as well.
    const bool runnable = problem == PathProblem::None && !path.empty() &&
                          stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                          access(path.c_str(), X_OK) == 0;
    if (runnable) {
        detail::frontend().leaving();
        closeAllFiles();
        // execv() replaces the process without running destructors or flushing stdio, so buffered
        // output has to go out now.
        std::fflush(nullptr);
        // The next program starts with the signals this one started with.
        const sigset_t threadMask = detail::restoreStartSignals();
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
        // Reached only when execv() failed: the thread's signal mask goes back, and the caller
        // gets the same error as for a missing file.
        pthread_sigmask(SIG_SETMASK, &threadMask, nullptr);
    }
    errorDialog(53, "File not found");
}

void endProgram() {
    // Files are closed before the wait, so they do not stay open while the prompt stands. Keys
    // typed ahead are dropped, or one of them would answer the prompt at once.
    closeAllFiles();
    detail::frontend().discardKeys();
    onModel([](ScreenModel& m) {
        m.setCursor(m.rows(), 1);
        m.printItem("Press any key to continue");
    });
    detail::frontend().nextKey(true);
    detail::endProcess(0);
}

// ---- screens ----

void selectScreen(ScreenMode mode, int page) {
    // Compares heights around the switch: from text to the 480-line screen 400 becomes 480 and a
    // resize is reported, while another text page keeps 400. sizeChanged() is called after the
    // lock is released.
    const bool resized = onModel([&](ScreenModel& m) {
        const int height = m.pixelHeight();
        m.selectScreen(mode, page);
        return m.pixelHeight() != height;
    });
    if (resized) detail::frontend().sizeChanged();
}

void setColor(int foreground) {
    onModel([&](ScreenModel& m) { m.setColor(foreground); });
}
void setColors(int foreground, int background) {
    onModel([&](ScreenModel& m) { m.setColors(foreground, background); });
}
// A refused attribute or value raises the dialog only after onModel() has let go of the mutex,
// which the dialog's own drawing takes again.
void setPalette(int attribute, long value) {
    if (!onModel([&](ScreenModel& m) { return m.setPalette(attribute, value); }))
        errorDialog(5, "Illegal function call");
}

void clearScreen() {
    onModel([](ScreenModel& m) { m.clear(); });
}
void setCursor(int row, int column) {
    onModel([&](ScreenModel& m) { m.setCursor(row, column); });
}
int cursorRow() {
    return readModel([](const ScreenModel& m) { return m.cursorRow(); });
}
int cursorColumn() {
    return readModel([](const ScreenModel& m) { return m.cursorColumn(); });
}

void printText(std::string_view utf8) {
    // One byte per column from here on, which is what printItem() counts to decide whether the
    // item still fits on the row.
    const std::string bytes = toCp437(utf8);
    onModel([&](ScreenModel& m) { m.printItem(bytes); });
}
void printNumber(float value) {
    // numberText() puts a blank or a minus in front and this adds a blank behind, so 5 takes three
    // columns.
    const std::string item = numberText(value) + " ";
    onModel([&](ScreenModel& m) { m.printItem(item); });
}
void endLine() {
    onModel([](ScreenModel& m) { m.endLine(); });
}
void printLine(std::string_view utf8) {
    const std::string bytes = toCp437(utf8);
    // Item and line end share one locked change, so the front end is told once and no reader sees
    // the item without its line end.
    onModel([&](ScreenModel& m) {
        m.printItem(bytes);
        m.endLine();
    });
}

// ---- line input and keys ----

std::string readText() { return detail::readAnswer(detail::AnswerKind::Text); }

float readNumber() {
    // An empty answer gives 0, and one beyond the single range, such as 1E39, becomes infinity
    // without a dialog.
    return detail::toSingle(numberFromText(detail::readAnswer(detail::AnswerKind::Number)));
}

std::string pollKey() { return detail::frontend().nextKey(false); }
std::string waitKey() { return detail::frontend().nextKey(true); }

// ---- tones ----

void beep() {
    detail::frontend().sound(783.99, 0.2);
    detail::frontend().pause(0.25);
}

void tone(double frequency, double duration) {
    // The negated test also turns away NaN, which `duration <= 0` would let through.
    if (!(duration > 0)) return;
    detail::frontend().sound(frequency, duration / 18.2);
}

// ---- graphics ----

void drawPoint(int x, int y, int color) {
    // In text mode the model's drawing calls return before the version moves, so the front end is
    // not told.
    onModel([&](ScreenModel& m) { m.drawPoint(x, y, color); });
}
void drawLine(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawLine(x1, y1, x2, y2, color, pattern); });
}
void drawLineTo(int x2, int y2, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawLineTo(x2, y2, color, pattern); });
}
void drawBox(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawBox(x1, y1, x2, y2, color, pattern); });
}
void fillBox(int x1, int y1, int x2, int y2, int color) {
    onModel([&](ScreenModel& m) { m.fillBox(x1, y1, x2, y2, color); });
}
void drawLineRelative(int x1, int y1, int dx, int dy, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawLineRelative(x1, y1, dx, dy, color, pattern); });
}
void drawLineToRelative(int dx, int dy, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawLineToRelative(dx, dy, color, pattern); });
}
void drawBoxRelative(int x1, int y1, int dx, int dy, int color, std::uint16_t pattern) {
    onModel([&](ScreenModel& m) { m.drawBoxRelative(x1, y1, dx, dy, color, pattern); });
}
void fillBoxRelative(int x1, int y1, int dx, int dy, int color) {
    onModel([&](ScreenModel& m) { m.fillBoxRelative(x1, y1, dx, dy, color); });
}
void floodFill(int x, int y, int color, int border) {
    onModel([&](ScreenModel& m) { m.floodFill(x, y, color, border); });
}
void drawArc(double cx, double cy, double radius, int color, double startAngle, double endAngle,
             double aspect) {
    onModel([&](ScreenModel& m) { m.drawArc(cx, cy, radius, color, startAngle, endAngle, aspect); });
}
void drawTurtle(std::string_view path) {
    onModel([&](ScreenModel& m) { m.drawTurtle(path); });
}

} // namespace platform

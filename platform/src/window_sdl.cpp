// The window front end: an SDL 1.2 window refreshed from the main thread,
// the program's body on a thread of its own.
//
// The main thread sleeps in select() on the X connection and on a pipe that
// the program thread writes to when the screen changes; SDL_WaitEvent would
// wake it every 10 ms for nothing.  The program thread waits for the main
// thread only while the window changes size (SDL_SetVideoMode belongs to the
// main thread).
#include "frontend.h"
#include "hooks.h"
#include "start_signals.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <thread>

namespace platform::detail {

std::string keyFromSdl(int sym, unsigned unicode) {
    auto extended = [](int scan) { return std::string(1, '\0') + static_cast<char>(scan); };
    struct Named {
        int sym;
        int scan;
        bool keypad; // keypad keys count only without Num Lock (no character)
    };
    static const Named named[] = {
        {SDLK_UP, 'H', false},     {SDLK_DOWN, 'P', false},      {SDLK_LEFT, 'K', false},
        {SDLK_RIGHT, 'M', false},  {SDLK_HOME, 'G', false},      {SDLK_END, 'O', false},
        {SDLK_PAGEUP, 'I', false}, {SDLK_PAGEDOWN, 'Q', false},  {SDLK_INSERT, 'R', false},
        {SDLK_DELETE, 'S', false}, {SDLK_F11, 0x85, false},      {SDLK_F12, 0x86, false},
        {SDLK_KP8, 'H', true},     {SDLK_KP2, 'P', true},        {SDLK_KP4, 'K', true},
        {SDLK_KP6, 'M', true},     {SDLK_KP7, 'G', true},        {SDLK_KP1, 'O', true},
        {SDLK_KP9, 'I', true},     {SDLK_KP3, 'Q', true},        {SDLK_KP0, 'R', true},
        {SDLK_KP_PERIOD, 'S', true},
    };
    for (const Named& n : named)
        if (n.sym == sym && (!n.keypad || unicode == 0)) return extended(n.scan);
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return extended(59 + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    default: break;
    }
    if (unicode > 0 && unicode < 128) return std::string(1, static_cast<char>(unicode));
    return "";
}

namespace {

using Clock = std::chrono::steady_clock;

// Frames closer together than this are merged: a drawing of many lines
// shows as it goes without redrawing after every line.  The first change
// after a quiet spell is drawn at once.
constexpr Uint32 frameGap = 4;    // ms
constexpr int repeatPoll = 10;    // ms between pumps while a key is held (SDL's own repeat)
constexpr Uint32 firstFrameWait = 50; // ms
constexpr auto closeGrace = std::chrono::milliseconds(500);

class Window : public Frontend {
public:
    Window(std::string name, void (*body)()) : name_(std::move(name)), body_(body) {}

    int run();

    // ---- program thread ----
    void screenChanged() override { wake(); }

    void sizeChanged() override {
        ScreenState& state = screenState();
        std::unique_lock lock(state.mutex);
        wake();
        sizeShown_.wait(lock, [&] { return state.closing || shownHeight_ == state.model.pixelHeight(); });
        if (state.closing) {
            lock.unlock();
            endProcess(0);
        }
    }

    std::string nextKey(bool wait) override {
        ScreenState& state = screenState();
        std::unique_lock lock(state.mutex);
        for (;;) {
            if (state.closing) {
                lock.unlock();
                endProcess(0);
            }
            if (auto key = state.keys.pop()) return *key;
            if (!wait) return "";
            state.keyArrived.wait(lock);
        }
    }

    void discardKeys() override {
        ScreenState& state = screenState();
        std::lock_guard lock(state.mutex);
        state.keys.clear();
    }

    void sound(double frequency, double seconds) override {
        playTone(frequency, seconds);
        pause(seconds);
    }

    void pause(double seconds) override {
        ScreenState& state = screenState();
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(seconds));
        std::unique_lock lock(state.mutex);
        if (state.keyArrived.wait_until(lock, until, [&] { return state.closing; })) {
            lock.unlock();
            endProcess(0);
        }
    }

    void leaving() override { stopSound(); }

private:
    static int programThread(void* self);
    void wake() {
        if (!wakePending_.exchange(true)) {
            const char byte = 1;
            while (write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
            }
        }
    }

    bool openVideo(int height);
    void draw();
    void handle(const SDL_Event& event);
    void closeWindow();
    bool keyHeld() const;

    std::string name_;
    void (*body_)();
    SDL_Surface* surface_ = nullptr;
    int shownHeight_ = 0; // guarded by the state's mutex
    std::condition_variable sizeShown_;
    bool done_ = false; // the body returned; guarded by the state's mutex
    std::atomic<bool> wakePending_{false};
    int wakeRead_ = -1, wakeWrite_ = -1;
    std::uint64_t drawnVersion_ = ~std::uint64_t{0}, drawnRestores_ = 0;
    bool drawnOnce_ = false;
};

int Window::programThread(void* self) {
    auto* window = static_cast<Window*>(self);
    window->body_();
    ScreenState& state = screenState();
    {
        std::lock_guard lock(state.mutex);
        window->done_ = true;
    }
    window->wake();
    return 0;
}

bool Window::openVideo(int height) {
    surface_ = SDL_SetVideoMode(640, height, 32, SDL_SWSURFACE);
    if (!surface_) return false;
    ScreenState& state = screenState();
    {
        std::lock_guard lock(state.mutex);
        shownHeight_ = height;
    }
    sizeShown_.notify_all();
    drawnOnce_ = false;
    return true;
}

void Window::draw() {
    ScreenState& state = screenState();
    std::lock_guard lock(state.mutex);
    const ScreenModel& model = state.model;
    if (model.pixelHeight() != surface_->h) return; // the size change comes first
    const std::vector<std::uint32_t> pixels = model.render();
    drawnVersion_ = model.version();
    drawnRestores_ = state.restores;
    drawnOnce_ = true;

    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) < 0) return;
    const SDL_PixelFormat* f = surface_->format;
    const bool direct = f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
    const int w = 640, h = surface_->h;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        const std::uint32_t* src = pixels.data() + static_cast<std::size_t>(y) * w;
        if (direct) {
            std::memcpy(row, src, static_cast<std::size_t>(w) * 4);
        } else {
            for (int x = 0; x < w; ++x) {
                const Uint32 c = SDL_MapRGB(surface_->format, static_cast<Uint8>(src[x] >> 16),
                                            static_cast<Uint8>(src[x] >> 8), static_cast<Uint8>(src[x]));
                std::memcpy(row + x * f->BytesPerPixel, &c, f->BytesPerPixel);
            }
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_UpdateRect(surface_, 0, 0, 0, 0);
}

bool Window::keyHeld() const {
    int count = 0;
    const Uint8* keys = SDL_GetKeyState(&count);
    for (int k = 0; k < count; ++k) {
        if (!keys[k]) continue;
        // Modifiers do not repeat.
        if (k >= SDLK_NUMLOCK && k <= SDLK_COMPOSE) continue;
        return true;
    }
    return false;
}

void Window::handle(const SDL_Event& event) {
    ScreenState& state = screenState();
    switch (event.type) {
    case SDL_KEYDOWN: {
        std::string key = keyFromSdl(event.key.keysym.sym, event.key.keysym.unicode);
        if (key.empty()) return;
        {
            std::lock_guard lock(state.mutex);
            state.keys.push(std::move(key)); // dropped when the buffer is full
        }
        state.keyArrived.notify_all();
        return;
    }
    case SDL_QUIT: closeWindow(); return;
    case SDL_VIDEOEXPOSE:
        if (surface_) SDL_UpdateRect(surface_, 0, 0, 0, 0);
        return;
    default: return;
    }
}

// Closing the window ends the program at once.  A program thread that waits
// for a key, a tone or the window ends the process itself; one that computes
// is cut short after a moment.
void Window::closeWindow() {
    ScreenState& state = screenState();
    {
        std::lock_guard lock(state.mutex);
        state.closing = true;
    }
    state.keyArrived.notify_all();
    sizeShown_.notify_all();
    std::this_thread::sleep_for(closeGrace);
    // The program thread is still at work and may be inside a file: its
    // files are not closed from here.  Every item already is on disk, and
    // the system closes the descriptors.
    std::_Exit(0);
}

// SDL falls back to drivers that draw in the terminal when no display can
// be reached, and nobody can drive such a screen: unless the user names a
// driver, only a real window will do.
bool initVideo() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = named && *named;
    if (!chosen) setenv("SDL_VIDEODRIVER", "x11", 1);
    const bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0;
    // Not handed on: the next program makes the same choice itself.
    if (!chosen) unsetenv("SDL_VIDEODRIVER");
    return ok;
}

int Window::run() {
    if (!initVideo()) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", name_.c_str(), SDL_GetError());
        return 2;
    }
    // SDL turns SIGINT and SIGTERM into a quit event that a sleeping window
    // would only see at its next wake-up; they act as they did when the
    // program started instead (ending it, as a rule).
    restoreStartDispositions();
    // Each frame renders into a buffer of a megabyte or more: with a fixed
    // threshold it is mapped and given back every time instead of staying
    // in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The program thread allocates little: one heap serves both threads.
    mallopt(M_ARENA_MAX, 1);
    SDL_WM_SetCaption(name_.c_str(), name_.c_str());
    int height = 0;
    {
        ScreenState& state = screenState();
        std::lock_guard lock(state.mutex);
        height = state.model.pixelHeight();
    }
    if (!openVideo(height)) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", name_.c_str(), SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(500, 30);

    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe");
        SDL_Quit();
        return 2;
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];

    int xfd = -1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) > 0 && info.subsystem == SDL_SYSWM_X11) {
        xfd = ConnectionNumber(info.info.x11.display);
        // The window goes with the process when another program replaces it.
        fcntl(xfd, F_SETFD, fcntl(xfd, F_GETFD) | FD_CLOEXEC);
    }

    // The first frame waits for the program's first output (or a moment):
    // an empty frame before it would only delay that one.
    ScreenState& state = screenState();
    {
        std::lock_guard lock(state.mutex);
        drawnVersion_ = state.model.version(); // blank, like the new window
        drawnRestores_ = state.restores;
    }
    SDL_Thread* program = SDL_CreateThread(programThread, this);
    if (!program) {
        std::fprintf(stderr, "%s: cannot start the program thread: %s\n", name_.c_str(), SDL_GetError());
        SDL_Quit();
        return 2;
    }
    const Uint32 started = SDL_GetTicks();
    Uint32 lastFrame = started - frameGap;
    for (;;) {
        int wantHeight = 0;
        bool changed = false, done = false;
        {
            std::lock_guard lock(state.mutex);
            wantHeight = state.model.pixelHeight();
            changed = state.model.version() != drawnVersion_ || state.restores != drawnRestores_;
            done = done_;
        }
        if (done) break;
        if (wantHeight != shownHeight_ && !openVideo(wantHeight)) {
            std::fprintf(stderr, "%s: cannot resize the window: %s\n", name_.c_str(), SDL_GetError());
            endProcess(2);
        }

        int timeout = -1; // ms; -1 waits until something happens
        const Uint32 now = SDL_GetTicks();
        if (!drawnOnce_ && !changed && now - started < firstFrameWait) {
            timeout = static_cast<int>(firstFrameWait - (now - started));
        } else if (changed || !drawnOnce_) {
            if (now - lastFrame >= frameGap || !drawnOnce_) {
                draw();
                lastFrame = now;
            } else {
                timeout = static_cast<int>(frameGap - (now - lastFrame));
            }
        }

        // Drain the events last, so that nothing waits in Xlib's queue while
        // select() watches the connection.
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (keyHeld() || xfd < 0) timeout = timeout < 0 ? repeatPoll : std::min(timeout, repeatPoll);

        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(wakeRead_, &readable);
        if (xfd >= 0) FD_SET(xfd, &readable);
        timeval tv{timeout / 1000, (timeout % 1000) * 1000};
        const int ready = select(std::max(wakeRead_, xfd) + 1, &readable, nullptr, nullptr, timeout < 0 ? nullptr : &tv);
        if (ready > 0 && FD_ISSET(wakeRead_, &readable)) {
            char sink[64];
            while (read(wakeRead_, sink, sizeof sink) > 0) {
            }
            wakePending_ = false;
        }
    }

    SDL_WaitThread(program, nullptr);
    stopSound();
    SDL_Quit();
    return 0;
}

} // namespace

int runInWindow(const std::string& name, void (*body)()) {
    auto window = std::make_unique<Window>(name, body);
    Window* raw = window.get();
    setFrontend(std::move(window));
    return raw->run();
}

} // namespace platform::detail

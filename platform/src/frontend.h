// What the screen layer's free functions share with the two front ends: the
// model and the key buffer behind one lock, and the front end that shows the
// model and brings the keys (a window, or a headless run driven by a key
// script on standard input).
#pragma once

#include "screen_model.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace platform::detail {

struct ScreenState {
    std::mutex mutex; // guards everything below
    ScreenModel model;
    KeyBuffer keys;
    std::condition_variable keyArrived; // also signalled when `closing` is set
    bool closing = false;               // the window was closed
    // Bumped whenever the model goes back to a saved copy (the error dialog),
    // whose own version may repeat one already shown.
    std::uint64_t restores = 0;
    std::string name; // the running program
};
ScreenState& screenState();

class Frontend {
public:
    virtual ~Frontend() = default;
    // The model changed (called without the lock).
    virtual void screenChanged() {}
    // The model's pixel size changed: returns once the window shows it.
    virtual void sizeChanged() {}
    // The next key; `wait` false returns "" when none is there.  Ends the
    // process itself when the window is closed or the key script has ended.
    virtual std::string nextKey(bool wait) = 0;
    // Keys typed ahead are dropped.
    virtual void discardKeys() {}
    // A tone of `seconds`, and a pause; both return when the time is over.
    virtual void sound(double frequency, double seconds) = 0;
    virtual void pause(double seconds) = 0;
    // The process is about to be replaced or to end: screen dumps, sound off.
    virtual void leaving() {}
};

// The front end in force: the one runProgram set up, else a headless one.
Frontend& frontend();
void setFrontend(std::unique_ptr<Frontend> frontend);

std::unique_ptr<Frontend> makeHeadlessFrontend(const std::string& name);
// Opens the window and runs `body` on a thread of its own; returns the exit
// status once the body has returned (other ends leave the process directly).
int runInWindow(const std::string& name, void (*body)());

// SDL key symbol and its character translation to the key the programs see;
// "" for keys they never see (modifiers, characters of 128 and above).
std::string keyFromSdl(int sym, unsigned unicode);

// Headless screen dumps: DIR/NAME.txt and DIR/NAME.png when QUELTARO_SCREEN
// names a folder.
void writeScreenDumps(const ScreenModel& model, const std::string& name);
bool writePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height);

// Tones through SDL_mixer, opened at the first tone; silent without a sound
// device (the caller still waits the duration).
void playTone(double frequency, double seconds);
void stopSound();

} // namespace platform::detail

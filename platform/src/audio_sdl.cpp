// Tones through SDL_mixer.  The sound device is opened at the first tone
// (opening it is slow, and most runs never sound one); each tone is a raw
// 16-bit buffer of a square wave played on one channel while the program
// waits out its duration, so the tones follow one another.
#include "frontend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

struct Sound {
    std::mutex mutex;
    bool tried = false, open = false;
    int rate = 0, channels = 0;
    Mix_Chunk* chunk = nullptr;
    std::vector<Sint16> samples; // the chunk plays from here
};

Sound& sound() {
    static Sound s;
    return s;
}

void release(Sound& s) {
    if (!s.chunk) return;
    Mix_HaltChannel(0);
    Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
}

} // namespace

void playTone(double frequency, double seconds) {
    Sound& s = sound();
    std::lock_guard lock(s.mutex);
    if (!s.tried) {
        s.tried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
                Uint16 format = 0;
                if (Mix_QuerySpec(&s.rate, &format, &s.channels) && format == AUDIO_S16SYS &&
                    s.channels >= 1 && s.channels <= 2 && s.rate > 0) {
                    Mix_AllocateChannels(1);
                    s.open = true;
                } else {
                    Mix_CloseAudio();
                }
            }
            if (!s.open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!s.open || !(frequency > 0) || !(seconds > 0)) return;

    release(s);
    const auto frames = static_cast<std::size_t>(std::lround(seconds * s.rate));
    s.samples.assign(frames * static_cast<std::size_t>(s.channels), 0);
    const double period = s.rate / frequency;
    constexpr Sint16 level = 6000;
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = std::fmod(static_cast<double>(i), period);
        const Sint16 v = phase < period / 2 ? level : static_cast<Sint16>(-level);
        for (int c = 0; c < s.channels; ++c) s.samples[i * static_cast<std::size_t>(s.channels) + c] = v;
    }
    s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                                static_cast<Uint32>(s.samples.size() * sizeof(Sint16)));
    if (s.chunk) Mix_PlayChannel(0, s.chunk, 0);
}

void stopSound() {
    Sound& s = sound();
    std::lock_guard lock(s.mutex);
    if (!s.open) return;
    release(s);
    Mix_CloseAudio();
    s.open = false;
}

} // namespace platform::detail

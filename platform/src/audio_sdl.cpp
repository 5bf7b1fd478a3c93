// Tones through SDL_mixer.  The sound device is opened at the first tone
// (opening it is slow, and most runs never sound one); each tone is a raw
// 16-bit buffer of a square wave played on one channel while the program
// waits out its duration, so the tones follow one another.
//
// SDL_mixer itself is loaded at that first tone too: it drags in some forty
// libraries (synthesizers, codecs, a second SDL) that would otherwise cost
// every program start-up time and a few megabytes of memory.
#include "frontend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

// The few SDL_mixer functions the tones need.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;

    bool load() {
        void* library = dlopen("libSDL_mixer-1.2.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        auto get = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        return get(openAudio, "Mix_OpenAudio") && get(querySpec, "Mix_QuerySpec") &&
               get(allocateChannels, "Mix_AllocateChannels") && get(quickLoadRaw, "Mix_QuickLoad_RAW") &&
               get(playChannelTimed, "Mix_PlayChannelTimed") && get(haltChannel, "Mix_HaltChannel") &&
               get(freeChunk, "Mix_FreeChunk") && get(closeAudio, "Mix_CloseAudio");
    }
};

struct Sound {
    Mixer mix;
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
    s.mix.haltChannel(0);
    s.mix.freeChunk(s.chunk);
    s.chunk = nullptr;
}

} // namespace

void playTone(double frequency, double seconds) {
    Sound& s = sound();
    std::lock_guard lock(s.mutex);
    if (!s.tried) {
        s.tried = true;
        if (s.mix.load() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (s.mix.openAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
                Uint16 format = 0;
                if (s.mix.querySpec(&s.rate, &format, &s.channels) && format == AUDIO_S16SYS &&
                    s.channels >= 1 && s.channels <= 2 && s.rate > 0) {
                    s.mix.allocateChannels(1);
                    s.open = true;
                } else {
                    s.mix.closeAudio();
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
    s.chunk = s.mix.quickLoadRaw(reinterpret_cast<Uint8*>(s.samples.data()),
                                 static_cast<Uint32>(s.samples.size() * sizeof(Sint16)));
    if (s.chunk) s.mix.playChannelTimed(0, s.chunk, 0, -1);
}

void stopSound() {
    Sound& s = sound();
    std::lock_guard lock(s.mutex);
    if (!s.open) return;
    release(s);
    s.mix.closeAudio();
    s.open = false;
}

} // namespace platform::detail

// The key script notation of headless runs, and the window's translation of
// SDL keys: both must give the keys pollKey returns.
#include "frontend.h"
#include "runtime_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::detail::ScriptKey;

// Every key of a script, "<Close>" for a close and nothing after the end;
// `consumed` tells how many bytes were taken.
std::vector<std::string> keysOf(const std::string& script, std::size_t* consumed = nullptr) {
    std::size_t at = 0;
    auto next = [&]() -> int { return at < script.size() ? static_cast<unsigned char>(script[at++]) : -1; };
    std::vector<std::string> keys;
    for (;;) {
        const ScriptKey key = platform::detail::readScriptKey(next);
        if (key.kind == ScriptKey::End) break;
        keys.push_back(key.kind == ScriptKey::Close ? "<Close>" : key.key);
    }
    if (consumed) *consumed = at;
    return keys;
}

std::string ext(char scan) { return std::string(1, '\0') + scan; }

struct ScriptCase {
    std::string script;
    std::vector<std::string> keys;
};

TEST(KeyScript, ReadsEachNotation) {
    const ScriptCase cases[] = {
        {"ab 1", {"a", "b", " ", "1"}},
        {"x\ny", {"x", "\r", "y"}},
        {"{Esc}{Enter}{Backspace}{Tab}", {"\x1b", "\r", "\b", "\t"}},
        {"{Up}{Down}{Left}{Right}", {ext('H'), ext('P'), ext('K'), ext('M')}},
        {"{F1}{F2}{F9}{F10}{F11}{F12}", {ext(';'), ext('<'), ext('C'), ext('D'), ext('\x85'), ext('\x86')}},
        {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {ext('G'), ext('O'), ext('I'), ext('Q'), ext('R'), ext('S')}},
        {"{esc}{ENTER}{f3}", {"\x1b", "\r", ext('=')}},
        {"{{Esc}", {"{", "E", "s", "c", "}"}},
        {"a{Close}b", {"a", "<Close>", "b"}},
        {"}", {"}"}},
        // Bytes of 128 and above are no keys (a UTF-8 "ñ" is two of them).
        {"a\xc3\xb1" "b", {"a", "b"}},
        // Unknown names and an unclosed brace are skipped.
        {"a{Foo}b", {"a", "b"}},
        {"a{F13}b", {"a", "b"}},
        {"a{F0}b", {"a", "b"}},
        {"a{Esc", {"a"}},
        {"a{Esc\nb", {"a", "\r", "b"}},
        {"{", {}},
        {"", {}},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(keysOf(c.script), c.keys) << c.script;
}

TEST(KeyScript, TakesNoByteBeyondTheKey) {
    std::size_t at = 0;
    const std::string script = "{Up}x{{y";
    auto next = [&]() -> int { return at < script.size() ? script[at++] : -1; };
    const std::size_t after[] = {4, 5, 7, 8};
    for (std::size_t expected : after) {
        platform::detail::readScriptKey(next);
        EXPECT_EQ(at, expected);
    }
}

TEST(KeyScript, NamesWhatItSkipped) {
    std::size_t at = 0;
    const std::string script = "{Nada}z";
    auto next = [&]() -> int { return at < script.size() ? script[at++] : -1; };
    std::string unknown;
    const ScriptKey key = platform::detail::readScriptKey(next, &unknown);
    EXPECT_EQ(key.key, "z");
    EXPECT_EQ(unknown, "{Nada}");
}

struct SdlCase {
    int sym;
    unsigned unicode;
    std::string key;
};

TEST(WindowKeys, TranslatesSdlKeys) {
    const SdlCase cases[] = {
        {SDLK_a, 'a', "a"},
        {SDLK_a, 'A', "A"},
        {SDLK_1, '!', "!"},
        {SDLK_ESCAPE, 27, "\x1b"},
        {SDLK_RETURN, 13, "\r"},
        {SDLK_KP_ENTER, 13, "\r"},
        {SDLK_BACKSPACE, 8, "\b"},
        {SDLK_TAB, 9, "\t"},
        {SDLK_UP, 0, ext('H')},
        {SDLK_DOWN, 0, ext('P')},
        {SDLK_LEFT, 0, ext('K')},
        {SDLK_RIGHT, 0, ext('M')},
        {SDLK_DELETE, 127, ext('S')},
        {SDLK_F1, 0, ext(';')},
        {SDLK_F10, 0, ext('D')},
        {SDLK_F11, 0, ext('\x85')},
        {SDLK_F12, 0, ext('\x86')},
        {SDLK_KP8, 0, ext('H')},  // keypad without Num Lock
        {SDLK_KP8, '8', "8"},      // with it
        {SDLK_LSHIFT, 0, ""},
        {SDLK_WORLD_81, 0xF1, ""}, // characters of 128 and above are not keys
    };
    for (const SdlCase& c : cases)
        EXPECT_EQ(platform::detail::keyFromSdl(c.sym, c.unicode), c.key) << c.sym << " " << c.unicode;
}

} // namespace

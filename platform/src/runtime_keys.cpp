/*
 * Turns script bytes into key strings: an ordinary key is one byte, an extended key a zero byte
 * followed by a scan code. readScriptKey pulls bytes one at a time, gathers a name between braces
 * and has keyOfName look it up without regard to case. Nothing is kept between calls; the position
 * in the script belongs to the caller's source.
 */
#include "runtime_keys.h"

#include <cctype>
#include <utility>

namespace platform::detail {
namespace {

// Built from a count and a character, because a literal "\0" would be taken as an empty string.
std::string extended(char scan) { return std::string(1, '\0') + scan; }

bool sameName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Names longer than any real one end the search for the closing brace.
constexpr std::size_t longestName = 12;

} // namespace

std::string keyOfName(const std::string& name) {
    static const std::pair<const char*, std::string> names[] = {
        {"Esc", "\x1b"},          {"Enter", "\r"},          {"Backspace", "\b"},
        {"Tab", "\t"},            {"Up", extended('H')},    {"Down", extended('P')},
        {"Left", extended('K')},  {"Right", extended('M')}, {"Home", extended('G')},
        {"End", extended('O')},   {"PgUp", extended('I')},  {"PgDn", extended('Q')},
        {"Ins", extended('R')},   {"Del", extended('S')},   {"F11", extended('\x85')},
        {"F12", extended('\x86')},
    };
    for (const auto& [known, key] : names)
        if (sameName(name, known)) return key;
    // F1..F10 are the scan codes 59..68.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const std::string digits = name.substr(1);
        // Digits are compared as a whole, so "F0" and "F01" are unknown; "F3" gives 58 + 3 = 61.
        if (digits == "1" || digits == "2" || digits == "3" || digits == "4" || digits == "5" ||
            digits == "6" || digits == "7" || digits == "8" || digits == "9" || digits == "10")
            return extended(static_cast<char>(58 + std::stoi(digits)));
    }
    return "";
}

ScriptKey readScriptKey(const std::function<int()>& next, std::string* unknown) {
    for (;;) {
        const int c = next();
        if (c < 0) return {ScriptKey::End, ""};
        if (c >= 128) continue; // no key of the keyboard gives these bytes
        if (c == '\n') return {ScriptKey::Key, "\r"};
        if (c != '{') return {ScriptKey::Key, std::string(1, static_cast<char>(c))};

        std::string name;
        int d = next();
        // Only a second brace directly after the first is the literal one; later it is just part
        // of the name.
        if (d == '{') return {ScriptKey::Key, "{"};
        while (d >= 0 && d != '}' && d != '\n' && name.size() <= longestName) {
            name += static_cast<char>(d);
            d = next();
        }
        if (d == '}') {
            if (sameName(name, "Close")) return {ScriptKey::Close, ""};
            std::string key = keyOfName(name);
            if (!key.empty()) return {ScriptKey::Key, std::move(key)};
        }
        if (unknown) *unknown = "{" + name + (d == '}' ? "}" : "");
        if (d < 0) return {ScriptKey::End, ""};
        // This line feed cut the name short and is already taken from the source, so it is passed
        // on as Enter here or it would be lost.
        if (d == '\n') return {ScriptKey::Key, "\r"};
    }
}

} // namespace platform::detail

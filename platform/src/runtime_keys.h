// The key script of headless runs: each character is its own key, a line
// feed is Enter, names in braces are the other keys ("{Esc}", "{F1}"), "{{"
// is a literal brace and "{Close}" closes the window.
#pragma once

#include <functional>
#include <string>

namespace platform::detail {

struct ScriptKey {
    enum Kind { Key, Close, End } kind = End;
    std::string key; // for Key: as pollKey returns it
};

// Reads one key, taking bytes from `next` (a byte 0..255, or -1 at the end)
// and never more than the key needs, so that a program started later goes
// on from the next byte.  An unknown name in braces is skipped (and named
// in `unknown`, when given).
ScriptKey readScriptKey(const std::function<int()>& next, std::string* unknown = nullptr);

// The key of a name in braces ("Esc", "F10", "Up"...), "" when unknown.
std::string keyOfName(const std::string& name);

} // namespace platform::detail

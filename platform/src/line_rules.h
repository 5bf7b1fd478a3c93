// Per-character validation of line input, apart from any screen.
#pragma once

#include <string>

namespace platform::detail {

enum class AnswerKind { Text, Number };

// Whether `ch` (a byte below 128) may be appended to `answer` so far.
// Numbers: a character that would make the number invalid is refused.
// Texts: a comma is refused unless the answer began with a double quote that
// no later double quote has closed.
bool acceptsCharacter(const std::string& answer, char ch, AnswerKind kind);

} // namespace platform::detail

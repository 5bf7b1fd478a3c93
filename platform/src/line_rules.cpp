#include "line_rules.h"

namespace platform::detail {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// A number as typed so far: blanks anywhere (the conversion ignores them),
// then [sign] digits [point digits] [letter [sign] digits].  Every prefix of
// that form is accepted, so the user can type it from left to right; the
// exponent letter needs a digit before it.
bool acceptsForNumber(const std::string& answer, char ch) {
    if (ch == ' ') return true;
    bool anyCharacter = false, mantissaDigit = false, point = false, exponent = false;
    bool exponentSignOrDigit = false;
    for (char c : answer) {
        if (c == ' ') continue;
        if (exponent) {
            exponentSignOrDigit = true;
        } else if (isDigit(c)) {
            mantissaDigit = true;
        } else if (c == '.') {
            point = true;
        } else if (isExponentLetter(c)) {
            exponent = true;
        }
        anyCharacter = true;
    }
    if (isDigit(ch)) return true;
    if (ch == '+' || ch == '-') return !anyCharacter || (exponent && !exponentSignOrDigit);
    if (ch == '.') return !point && !exponent;
    if (isExponentLetter(ch)) return mantissaDigit && !exponent;
    return false;
}

bool quoteOpen(const std::string& answer) {
    if (answer.empty() || answer[0] != '"') return false;
    return answer.find('"', 1) == std::string::npos;
}

} // namespace

bool acceptsCharacter(const std::string& answer, char ch, AnswerKind kind) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x20 || code >= 0x7F) return false; // controls, DEL, 128 and above
    if (kind == AnswerKind::Number) return acceptsForNumber(answer, ch);
    if (ch == ',') return quoteOpen(answer);
    return true;
}

} // namespace platform::detail

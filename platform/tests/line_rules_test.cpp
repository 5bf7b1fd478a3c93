/*
 * Checks the rule that decides, key by key, whether a character may join a line-input answer. The
 * rule sees just the answer so far, the new character and the kind of answer, so the tests are
 * tables without screen or keyboard. On failure the answer and the character are printed.
 */
#include "line_rules.h"

#include <gtest/gtest.h>

using platform::detail::acceptsCharacter;
using platform::detail::AnswerKind;

namespace {

struct RuleCase {
    const char* answer;
    char ch;
    bool accepted;
};

// An exponent needs a digit before it: "1." takes E, "." does not. A sign fits only at the start
// or right after E or D, and blanks are skipped when looking for that place.
TEST(LineRules, NumberAnswersStayValidNumbers) {
    const RuleCase cases[] = {
        {"", '5', true},     {"", '-', true},     {"", '+', true},    {"", '.', true},
        {"", ' ', true},     {"  ", '-', true},   {"-", '-', false},  {"5", '-', false},
        {"12", '.', true},   {"1.2", '.', false}, {".", '5', true},   {"", 'E', false},
        {".", 'E', false},   {"-", 'e', false},   {"1", 'E', true},   {"1.", 'e', true},
        {"1", 'D', true},    {"1", 'd', true},    {"1E", 'E', false}, {"1E", '-', true},
        {"1E", '+', true},   {"1E-", '+', false}, {"1E5", '-', false}, {"1E-", '7', true},
        {"1E5", '.', false}, {"1D", '.', false},  {"1 2", '3', true}, {"1E ", '-', true},
        {"1", ',', false},   {"1", 'x', false},   {"", 'A', false},   {"1", '"', false},
        {"1", '&', false},   {"- ", '5', true},   {"1", ' ', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsCharacter(c.answer, c.ch, AnswerKind::Number), c.accepted)
            << '"' << c.answer << "\" + '" << c.ch << "'";
}

// Only a quote as the very first character opens quoted text; after a blank it does not count.
TEST(LineRules, TextCommaOnlyInsideAnOpenQuote) {
    const RuleCase cases[] = {
        {"", ',', false},          {"ABC", ',', false},        {"\"", ',', true},
        {"\"A B", ',', true},      {"\"A\"", ',', false},      {"\"A\"B", ',', false},
        {" \"A", ',', false},      {"A\"", ',', false},        {"", '"', true},
        {"ABC", 'x', true},        {"", ' ', true},            {"\"A\"", 'B', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsCharacter(c.answer, c.ch, AnswerKind::Text), c.accepted)
            << '"' << c.answer << "\" + '" << c.ch << "'";
}

// The open quote is the most permissive text answer. Codes from 128 up turn negative where char is
// signed and must still be refused.
TEST(LineRules, ControlAndHighCharactersNeverTyped) {
    for (AnswerKind kind : {AnswerKind::Text, AnswerKind::Number}) {
        for (int code : {0, 8, 9, 10, 13, 27, 31, 127, 128, 164, 255})
            EXPECT_FALSE(acceptsCharacter("\"", static_cast<char>(code), kind)) << code;
    }
}

} // namespace

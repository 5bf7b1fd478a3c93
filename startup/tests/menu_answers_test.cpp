// The menu's answer rule: only the capital letters A to K and S pass.
#include "menu/menu_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MenuAnswers, AcceptsExactlyTheTwelveLetters) {
    const menu::Answers D = menu::loadAnswers();
    for (const char* answer : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "S"})
        EXPECT_TRUE(menu::acceptsAnswer(D, answer)) << answer;
}

TEST(MenuAnswers, RefusesEverythingElse) {
    const menu::Answers D = menu::loadAnswers();
    // Numbers by the numeric test, "0" by its own, the rest by the search.
    for (const char* answer : {"1", "2.5", "12", "-3", "1A", "0", "00", "-0", "", "a", "s", "AB", " A", "A ",
                               "L", "Z", "SALIR", "\"S\""})
        EXPECT_FALSE(menu::acceptsAnswer(D, answer)) << '"' << answer << '"';
}

} // namespace

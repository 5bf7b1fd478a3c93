// The menu's accepted answers and the calculator each letter starts, kept
// apart from the screen so the answer rule can be checked on its own.
#pragma once

#include "platform/screen.h"

#include <array>
#include <string>
#include <string_view>

namespace menu {

// The built-in table read at blocks 432 to 434: the twelve accepted answers.
constexpr std::array<std::string_view, 12> answerItems{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "S",
};
using Answers = std::array<std::string, 12>; // D$(0 TO 11)

// Blocks 432 to 434: each entry of D$ takes the next item of the table.
inline Answers loadAnswers() {
    Answers D;
    for (int I = 0; I <= 11; ++I)
        D[I] = answerItems[I];
    return D;
}

// Block 440 refuses any answer that reads as a number other than 0, block
// 441 the answer "0" itself, and blocks 445 to 447 any answer that is not an
// entry of D$ (whole text, case-sensitive).
inline bool acceptsAnswer(const Answers& D, const std::string& R) {
    if (platform::numberFromText(R) != 0) return false;
    if (R == "0") return false;
    for (int I = 0; I <= 11; ++I)
        if (D[I] == R) return true;
    return false;
}

// Blocks 650 to 750: the letter, the block that starts its calculator (the
// number the error dialog shows when the start fails) and the path.
struct Calculator {
    std::string_view letter;
    int block;
    const char* path;
};
constexpr std::array<Calculator, 11> dispatchTable{{
    {"A", 650, "c:\\QUELTARO\\ZELMODIR.exe"},
    {"B", 660, "c:\\QUELTARO\\DORPELIN.exe"},
    {"C", 670, "c:\\QUELTARO\\NOSTAREL.exe"},
    {"D", 680, "c:\\QUELTARO\\SKAVIDEN.exe"},
    {"E", 690, "c:\\QUELTARO\\MIRAXOLD.exe"},
    {"F", 700, "c:\\QUELTARO\\FENDIKRA.exe"},
    {"G", 710, "c:\\QUELTARO\\BILDAVOR.exe"},
    {"H", 720, "c:\\QUELTARO\\TREMOLAX.exe"},
    {"I", 730, "c:\\QUELTARO\\HULVRAKE.exe"},
    {"J", 740, "c:\\QUELTARO\\PRAVUSEL.exe"},
    {"K", 750, "c:\\QUELTARO\\WENDIXAR.exe"},
}};

} // namespace menu

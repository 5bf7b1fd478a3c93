/*
 * Checks the conversion between UTF-8 and CP437 bytes in both directions, first with chosen texts
 * and then with a round trip over the byte values.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

using platform::cp437ToUnicode;
using platform::fromCp437;
using platform::toCp437;

namespace {

TEST(Cp437, SuiteCharactersToBytes) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    // Malformed input gives one question mark per bad byte, so the surrogate's three bytes give
    // three, while a valid character without a CP437 byte gives just one. β and ß share 0xE1.
    const Case cases[] = {
        {"DISEÑO", "DISE\xA5O"},   {"año", "a\xA4o"},       {"é á í ó ú", "\x82 \xA0 \xA1 \xA2 \xA3"},
        {"°", "\xF8"},             {"²", "\xFD"},           {"═║╔╗╚╝", "\xCD\xBA\xC9\xBB\xC8\xBC"},
        {"─│┌┐└┘", "\xC4\xB3\xDA\xBF\xC0\xD9"},            {"█▀▄", "\xDB\xDF\xDC"},
        {"☺♥", "\x01\x03"},        {"⌂", "\x7F"},           {"\r\n\t\x1b", "\r\n\t\x1b"},
        {"€", "?"},                {"\xFF", "?"},           {"A\xC3", "A?"},
        {"\xC0\xAF", "??"},        {"\xED\xA0\x80", "???"}, {"𝄞", "?"},
        {"β", "\xE1"},             {"ß", "\xE1"},           {"µ", "\xE6"},
    };
    for (const auto& c : cases) EXPECT_EQ(toCp437(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp437, EveryByteShowsAndComesBack) {
    // Starts at 1 because byte 0 shows as a blank, which could not be told from 0x20 on the way
    // back.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string shown = fromCp437(byte);
        if (b < 0x20) {
            EXPECT_GE(static_cast<unsigned char>(shown[0]), 0xC0) << b; // a graphic, not a control
            EXPECT_EQ(toCp437(shown), byte) << b;
        } else {
            EXPECT_EQ(toCp437(shown), byte) << b;
        }
    }
    EXPECT_EQ(cp437ToUnicode(0x00), U' ');
    EXPECT_EQ(cp437ToUnicode(0x01), U'☺');
    EXPECT_EQ(cp437ToUnicode(0x7F), U'⌂');
    EXPECT_EQ(cp437ToUnicode(0xB0), U'░');
    EXPECT_EQ(cp437ToUnicode(0xE3), U'π');
    EXPECT_EQ(cp437ToUnicode(0xFF), U'\u00A0');
    EXPECT_EQ(fromCp437("N\xA5"), "NÑ");
}

} // namespace

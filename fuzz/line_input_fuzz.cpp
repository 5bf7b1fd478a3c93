// Arbitrary bytes typed into line input, read as numbers and shown as
// number text.  Besides the sanitizers' checks, each step must keep its
// promises: typed answers stay valid, numbers read as the standard library
// reads the same digits, and a number's text names the number.
#include "hooks.h"
#include "line_rules.h"
#include "numbers.h"
#include "platform/screen.h"
#include "platform/textfile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using platform::detail::AnswerKind;

void require(bool condition, const char* what, std::string_view detail) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The reading of numbers restated plainly: blanks dropped, then the longest
// [sign] digits [point digits] [letter [sign] digits] prefix, read by strtod.
double referenceNumber(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    std::size_t i = 0;
    std::string prefix;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) prefix += compact[i++];
    bool digit = false;
    while (i < compact.size() && isDigit(compact[i])) prefix += compact[i++], digit = true;
    if (i < compact.size() && compact[i] == '.') {
        prefix += compact[i++];
        while (i < compact.size() && isDigit(compact[i])) prefix += compact[i++], digit = true;
    }
    if (!digit) return 0;
    if (i < compact.size() && isExponentLetter(compact[i])) {
        std::string exponent = "e";
        ++i;
        if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) exponent += compact[i++];
        bool exponentDigit = false;
        while (i < compact.size() && isDigit(compact[i])) exponent += compact[i++], exponentDigit = true;
        if (exponentDigit) prefix += exponent;
    }
    const double value = std::strtod(prefix.c_str(), nullptr);
    return value == 0 ? 0 : value;
}

// A typed number answer: [sign] digits [point digits] [letter [sign] digits]
// with blanks anywhere, the letter after a digit.
bool validNumberAnswer(const std::string& answer) {
    std::string compact;
    for (char c : answer)
        if (c != ' ') compact += c;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
    bool digit = false;
    while (i < compact.size() && isDigit(compact[i])) ++i, digit = true;
    if (i < compact.size() && compact[i] == '.') {
        ++i;
        while (i < compact.size() && isDigit(compact[i])) ++i, digit = true;
    }
    if (i < compact.size() && isExponentLetter(compact[i])) {
        if (!digit) return false;
        ++i;
        if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
        while (i < compact.size() && isDigit(compact[i])) ++i;
    }
    return i == compact.size();
}

void checkTyping(std::string_view bytes) {
    std::string number, text;
    for (char c : bytes) {
        if (platform::detail::acceptsCharacter(number, c, AnswerKind::Number)) number += c;
        if (platform::detail::acceptsCharacter(text, c, AnswerKind::Text)) text += c;
    }
    require(validNumberAnswer(number), "typed number answer is not a number", number);
    const double value = platform::numberFromText(number);
    const double expected = referenceNumber(number);
    require(value == expected || (std::isnan(value) && std::isnan(expected)),
            "typed number reads differently", number);

    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        require(code >= 0x20 && code < 0x7F, "control or high character typed", text);
        if (text[i] == ',')
            require(text[0] == '"' && text.find('"', 1) >= i, "comma outside an open quote", text);
    }
}

// The number text of `value` has its form, and reads back as the value to
// within half a unit of its seventh digit.
void checkText(double value, const std::string& text) {
    require(!text.empty() && (text[0] == ' ' || text[0] == '-'), "text starts with neither blank nor minus", text);
    if (std::isnan(value)) {
        require(text == " NAN", "not-a-number text", text);
        return;
    }
    if (std::isinf(value)) {
        require(text == (value > 0 ? " INF" : "-INF"), "infinity text", text);
        return;
    }
    require((text[0] == '-') == (value < 0), "sign of the text", text);
    require(text.size() <= 14, "text too long", text);
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
    int significant = 0;
    bool leading = true;
    for (char c : mantissa) {
        require(isDigit(c) || c == '.', "stray character", text);
        if (isDigit(c) && (c != '0' || !leading)) leading = false, ++significant;
    }
    require(significant <= 7, "more than 7 significant digits", text);
    if (mantissa != "0") require(mantissa[0] != '0', "zero before the point", text);
    if (mantissa.find('.') != std::string::npos)
        require(mantissa.back() != '0' && mantissa.back() != '.', "trailing zero or point", text);
    if (e != std::string::npos) {
        require(text.size() >= e + 4 && (text[e + 1] == '+' || text[e + 1] == '-'), "exponent sign", text);
        const std::string exponent = text.substr(e + 2);
        require(exponent.size() == 2 || (exponent.size() == 3 && exponent[0] != '0'), "exponent digits", text);
    }
    // Reading the text back rounds once more, to the nearest double: allow
    // one unit in the last place of the value beside the seven digits.
    const double back = platform::numberFromText(text);
    const double magnitude = std::fabs(value);
    const double lastPlace = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    require(std::fabs(back - value) <= 5.000001e-7 * std::fabs(back) + lastPlace, "text does not name the value",
            text);
}

void checkSingle(float value) {
    const std::string text = platform::numberText(value);
    checkText(value, text);
    if (!std::isfinite(value)) return;
    // A single whose shortest exact form has 7 digits or fewer comes back.
    char shortest[64];
    const auto result = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    const std::string_view form(shortest, static_cast<std::size_t>(result.ptr - shortest));
    std::size_t digits = 0;
    for (char c : form.substr(0, form.find('e')))
        if (isDigit(c)) ++digits;
    if (digits <= 7)
        require(platform::detail::toSingle(platform::numberFromText(text)) == value, "single does not come back", text);
}

void checkWhole(double value) {
    const int whole = platform::wholeRound(value);
    require(whole >= -32768 && whole <= 32767, "whole outside 16 bits", platform::detail::numberTextOf(value));
    if (platform::detail::wholeInRange(value))
        require(whole == std::round(value), "whole rounding", platform::detail::numberTextOf(value));
    else
        require(whole == 0, "overflow gives 0", platform::detail::numberTextOf(value));
}

std::string driveFile; // host path of C:\\FUZZ.DAT

// The bytes as a data file read number by number: every read takes at least
// one byte, so reading ends (past the end) within size + 1 reads.
void checkFileReading(std::string_view bytes) {
    std::FILE* out = std::fopen(driveFile.c_str(), "wb");
    if (!out) return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    platform::TextFile file;
    require(file.openForReading("C:\\FUZZ.DAT"), "data file does not open", driveFile);
    float value = 0;
    std::size_t reads = 0;
    while (file.readNumber(value)) {
        ++reads;
        require(reads <= bytes.size(), "reading does not come to an end", bytes);
    }
    require(file.atEnd(), "past the end yet not at the end", bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::detail::setDialogAnswer([](int, const std::string&) { return true; });
    std::string folder = (std::filesystem::temp_directory_path() / "queltaro-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data())) {
        setenv("QUELTARO_C", folder.c_str(), 1);
        driveFile = folder + "/FUZZ.DAT";
        static std::string drive = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(drive, ignored);
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkTyping(bytes);
    if (!driveFile.empty()) checkFileReading(bytes);

    const double read = platform::numberFromText(bytes);
    const double expected = referenceNumber(bytes);
    require(read == expected, "number reads differently", bytes);
    checkSingle(platform::detail::toSingle(read));
    checkText(read, platform::detail::numberTextOf(read));
    checkWhole(read);

    if (size >= 4) {
        float single;
        std::memcpy(&single, data, 4);
        checkSingle(single);
    }
    if (size >= 8) {
        double wide;
        std::memcpy(&wide, data, 8);
        checkText(wide, platform::detail::numberTextOf(wide));
        checkWhole(wide);
    }
    return 0;
}

#include "numbers.h"

#include "platform/screen.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {
namespace detail {
namespace {

constexpr int significantDigits = 7;

// The decimal digits of |value| rounded to 7 significant digits, halves away
// from zero, with trailing zeros dropped; `exponent` is the power of ten of
// the first digit.  The exact binary value is expanded first so a tie is
// recognised as a tie (printf rounds ties to even).
std::string roundedDigits(double value, int& exponent) {
    // 1100 digits after the point cover the exact expansion of any double,
    // 120 that of any float (the usual case, and much cheaper).
    static thread_local char buffer[1200];
    const double magnitude = std::fabs(value);
    const bool isFloat = magnitude <= FLT_MAX && static_cast<double>(static_cast<float>(magnitude)) == magnitude;
    std::snprintf(buffer, sizeof buffer, "%.*e", isFloat ? 120 : 1100, magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    exponent = std::atoi(p + 1);

    bool roundUp = false;
    if (digits.size() > significantDigits)
        roundUp = digits[significantDigits] >= '5';
    digits.resize(significantDigits);
    if (roundUp) {
        int i = significantDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

} // namespace

std::string numberTextOf(double value) {
    if (std::isnan(value)) return " NAN";
    if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
    if (value == 0) return " 0"; // negative zero too

    std::string text = value < 0 ? "-" : " ";
    int exponent = 0;
    const std::string digits = roundedDigits(value, exponent);
    const int count = static_cast<int>(digits.size());
    const int integerDigits = exponent >= 0 ? exponent + 1 : 0;
    const int decimalPlaces = count - 1 - exponent > 0 ? count - 1 - exponent : 0;

    if (integerDigits <= significantDigits && decimalPlaces <= significantDigits) {
        if (exponent >= 0) {
            for (int i = 0; i < integerDigits; ++i) text += i < count ? digits[i] : '0';
            if (count > integerDigits) {
                text += '.';
                text.append(digits, integerDigits, std::string::npos);
            }
        } else {
            text += '.';
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
        return text;
    }

    text += digits[0];
    if (count > 1) {
        text += '.';
        text.append(digits, 1, std::string::npos);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    char exponentDigits[16];
    std::snprintf(exponentDigits, sizeof exponentDigits, "%02d", magnitude);
    text += exponentDigits;
    return text;
}

float toSingle(double value) {
    // Beyond FLT_MAX + half its last place every value rounds to infinity.
    const double overflowAt = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::fabs(value) > FLT_MAX) {
        const float big = std::fabs(value) >= overflowAt ? HUGE_VALF : FLT_MAX;
        return value < 0 ? -big : big;
    }
    return static_cast<float>(value);
}

bool wholeInRange(double value) { return value > -32768.5 && value < 32767.5; }

} // namespace detail

float toSingle(double value) { return detail::toSingle(value); }

std::string numberText(float value) { return detail::numberTextOf(value); }

double numberFromText(std::string_view text) {
    // Significant digits (leading zeros dropped) and the power of ten that
    // goes with them; the digit string is then read by strtod so the value
    // is the correctly rounded one.
    constexpr std::size_t keptDigits = 800; // beyond any double's need
    constexpr std::int64_t exponentLimit = 100000;
    std::string digits;
    bool dropped = false;       // a non-zero digit beyond keptDigits
    std::int64_t scale = 0;     // value = 0.digits * 10^(scale + exponent)
    bool negative = false, anyDigit = false, point = false;

    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] { while (i < n && text[i] == ' ') ++i; };

    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (point) --scale;
                continue;
            }
            if (digits.size() < keptDigits) {
                digits += c;
                if (!point) ++scale;
            } else {
                if (c != '0') dropped = true;
                if (!point) ++scale;
            }
            if (scale > exponentLimit) scale = exponentLimit;
            if (scale < -exponentLimit) scale = -exponentLimit;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        skipBlanks();
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        for (; i < n; ++i) {
            const char c = text[i];
            if (c == ' ') continue;
            if (c < '0' || c > '9') break;
            if (exponent < exponentLimit) exponent = exponent * 10 + (c - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (digits.empty()) return 0;
    if (dropped) digits += '1'; // keeps a value past the kept digits off a tie

    std::int64_t total = scale + exponent;
    if (total > exponentLimit) total = exponentLimit;
    if (total < -exponentLimit) total = -exponentLimit;
    const std::string normal = "0." + digits + "e" + std::to_string(total);
    const double value = std::strtod(normal.c_str(), nullptr);
    if (value == 0) return 0; // no negative zero: "-0" and "-1E-400" are plain 0
    return negative ? -value : value;
}

int wholeRound(double value) {
    if (!detail::wholeInRange(value)) {
        errorDialog(6, "Overflow");
        return 0;
    }
    return static_cast<int>(std::round(value));
}

double squareRoot(double value) {
    if (value < 0) {
        errorDialog(5, "Illegal function call");
        return 0;
    }
    return std::sqrt(value);
}

double power(double base, double exponent) {
    // A NaN exponent fails the comparison and counts as fractional.
    if (base < 0 && !(exponent == std::trunc(exponent))) {
        errorDialog(5, "Illegal function call");
        return 0;
    }
    return std::pow(base, exponent);
}

} // namespace platform

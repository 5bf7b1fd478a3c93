/*
 * Supplies the date and time texts from the first source that applies: a moment set through
 * setFixedClock, a well-formed QUELTARO_CLOCK, then the system's local time. The environment is
 * looked up again on each call that finds no fixed moment. Date and time come from separate
 * readings, so two calls can fall on either side of a second or of midnight.
 */
#include "clock.h"

#include "platform/screen.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace platform {
namespace detail {
namespace {

struct Moment {
    std::string date; // "MM-DD-YYYY"
    std::string time; // "HH:MM:SS"
};

// Guards both variables below, so a reader gets a moment that matches its flag.
std::mutex clockMutex;
bool fixed = false;
Moment fixedMoment;

bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// "MM-DD-YYYY HH:MM:SS", fields in their ranges.
bool parseMoment(const std::string& text, Moment& moment) {
    // Must come first: the checks below index fixed positions up to 18 without testing the length.
    if (text.size() != 19) return false;
    if (!isDigits(text, 0, 2) || text[2] != '-' || !isDigits(text, 3, 2) || text[5] != '-' ||
        !isDigits(text, 6, 4) || text[10] != ' ' || !isDigits(text, 11, 2) || text[13] != ':' ||
        !isDigits(text, 14, 2) || text[16] != ':' || !isDigits(text, 17, 2))
        return false;
    const int month = std::atoi(text.substr(0, 2).c_str());
    const int day = std::atoi(text.substr(3, 2).c_str());
    const int hour = std::atoi(text.substr(11, 2).c_str());
    const int minute = std::atoi(text.substr(14, 2).c_str());
    const int second = std::atoi(text.substr(17, 2).c_str());
    // Digits carry no sign, so hour, minute and second need no lower bound. The day limit is 31 in
    // every month: 02-31 passes, 02-32 does not.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return false;
    moment.date = text.substr(0, 10);
    moment.time = text.substr(11, 8);
    return true;
}

Moment now() {
    {
        std::lock_guard lock(clockMutex);
        if (fixed) return fixedMoment;
    }
    Moment moment;
    // A malformed value is passed over silently and the system clock is used.
    if (const char* env = std::getenv("QUELTARO_CLOCK"); env && parseMoment(env, moment))
        return moment;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[48], time[48];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    // tm_sec may be 60 in a leap second; it is shown as 59, the highest second parseMoment
    // accepts.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec);
    return {date, time};
}

} // namespace

bool setFixedClock(const std::string& moment) {
    std::lock_guard lock(clockMutex);
    if (moment.empty()) {
        fixed = false;
        return true;
    }
    Moment parsed;
    if (!parseMoment(moment, parsed)) return false;
    fixedMoment = parsed;
    fixed = true;
    return true;
}

} // namespace detail

std::string dateText() { return detail::now().date; }
std::string timeText() { return detail::now().time; }

} // namespace platform

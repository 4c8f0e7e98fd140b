// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/PlayPart.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace hero {

namespace {

// "999 999 999", thousands apart by a narrow no-break space, as French writes them.
std::string ThousandsApart(long long number) {
    std::string digits = std::to_string(number);
    // Works from the right, so an insertion does not shift the places still to come: "1234567" is
    // split at 4, then at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, "\u202f");
    return digits;
}

// Refuses an empty text, signs and blanks, which makes it the guard that DigitsValue relies on.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks nothing itself: the text must have passed AllDigits and be short enough for an int. The
// callers here pass four digits at most.
int DigitsValue(std::string_view digits) {
    int n = 0;
    for (const char c : digits) n = n * 10 + (c - '0');
    return n;
}

// 2024 and 2000 are leap years, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr std::array<std::string_view, 12> kMonths{"janvier",   "février", "mars",     "avril",
                                                   "mai",       "juin",    "juillet",  "août",
                                                   "septembre", "octobre", "novembre", "décembre"};

}  // namespace

int CurrentHitPoints(const PlayPart& play, int maximum) {
    if (!play.hitPoints) return maximum;
    // The stored number may exceed a maximum that has since dropped: 5 stored against 3 gives 3,
    // and 5 again once the maximum is back. The inner max keeps the upper bound from falling below
    // 0, as std::clamp requires.
    return std::clamp(*play.hitPoints, 0, std::max(maximum, 0));
}

// Takes a long long so that a number from a file can be judged before it is narrowed to an int.
std::string CheckHitPoints(long long value, int maximum) {
    if (value < 0 || value > maximum) {
        return "les points de vie vont de 0 à " + std::to_string(maximum);
    }
    return {};
}

std::string CheckCount(long long value, std::string_view what) {
    if (value < 0) return std::string(what) + " ne peut pas être négative";
    if (value > kMaxCount)
        return std::string(what) + " ne peut pas dépasser " + ThousandsApart(kMaxCount);
    return {};
}

std::string CheckDate(std::string_view date) {
    const std::string shown = "la date « " + std::string(date.substr(0, 20)) + " »";
    // The size is tested first, so the indexes and the substr calls after it stay within the text.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !AllDigits(date.substr(0, 4)) ||
        !AllDigits(date.substr(5, 2)) || !AllDigits(date.substr(8, 2))) {
        return shown + " n'est pas de la forme AAAA-MM-JJ";
    }
    const int year = DigitsValue(date.substr(0, 4));
    const int month = DigitsValue(date.substr(5, 2));
    const int day = DigitsValue(date.substr(8, 2));
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets a last day of 0, which refuses whatever day comes with it. The
    // leap year test adds 1 to February: 29 for 2024-02, 28 for 2023-02.
    const int last = month >= 1 && month <= 12 ? kDays[static_cast<std::size_t>(month - 1)] +
                                                     (month == 2 && LeapYear(year))
                                               : 0;
    if (year < 1 || day < 1 || day > last) return shown + " n'existe pas";
    return {};
}

std::size_t PlayTextBytes(const PlayPart& play) {
    std::size_t bytes = 0;
    for (const std::string& line : play.gear) bytes += line.size();
    // Dates count too, at ten bytes for each entry that passed CheckDate.
    for (const JournalEntry& entry : play.journal) bytes += entry.date.size() + entry.text.size();
    return bytes;
}

std::string DateInFrench(std::string_view date) {
    // Passing CheckDate is what makes the digits below readable and keeps the month's index within
    // 0 to 11.
    if (!CheckDate(date).empty()) return std::string(date);
    const int day = DigitsValue(date.substr(8, 2));
    const auto month = static_cast<std::size_t>(DigitsValue(date.substr(5, 2)) - 1);
    // The first of the month is "1er" in French.
    return (day == 1 ? std::string("1er") : std::to_string(day)) + " " +
           std::string(kMonths[month]) + " " + std::to_string(DigitsValue(date.substr(0, 4)));
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills our own structure, where localtime would use one shared by the whole
    // process.
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
    return text.data();
}

}  // namespace hero

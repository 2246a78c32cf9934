/*
 * Converts the text of single feed fields into numbers, seconds and day numbers, and day numbers
 * back into text. The parsers return nullopt for what they cannot read and never throw, which
 * leaves the choice between skipping a row and using a default to the caller. ParseInteger and
 * ParseTime first try the common form on a short path, then fall back to a slower one that allows
 * blanks around the value. Both date parsers cut out their digits and leave the calendar check to
 * DayOf.
 */
#include "feed_values.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace qv::gtfs {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Days since 1970-01-01, or nullopt for a day the calendar lacks: 2024-02-29 gives 19782, while
// 2023-02-29 fails the ok() test.
std::optional<int> DayOf(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
  // Up to nine digits, as nearly every field writes them, cannot overflow.
  if (!text.empty() && text.size() <= 9 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
  }
  // Signs, surrounding blanks and longer numbers come here. from_chars reports a value too large
  // for int as an error, takes "-5" but not "+5", and stops early at "12a", which the test of end
  // then refuses.
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// from_chars ignores the locale, so the decimal sign is a point on any machine.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseTime(std::string_view text) {
  // "HH:MM:SS", as nearly every row writes it, read digit by digit.
  const auto digit = [&](std::size_t at) { return static_cast<unsigned>(text[at] - '0'); };
  if (text.size() == 8 && text[2] == ':' && text[5] == ':') {
    const unsigned digits[] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7)};
    if (std::all_of(std::begin(digits), std::end(digits), [](unsigned d) { return d < 10; })) {
      const unsigned minutes = digits[2] * 10 + digits[3];
      const unsigned seconds = digits[4] * 10 + digits[5];
      if (minutes > 59 || seconds > 59) return std::nullopt;
      // Hours have no upper limit of 24: "25:10:00" gives 90600.
      return static_cast<int>((digits[0] * 10 + digits[1]) * 3600 + minutes * 60 + seconds);
    }
  }
  // Takes hours of one to three digits and padded fields. " 8:05:00" also has eight characters and
  // colons in the right places, but its blank fails the digit test above, so it is read here as
  // 29100.
  text = Trimmed(text);
  const auto first = text.find(':');
  const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos || first == 0 || first > 3) return std::nullopt;
  const auto hours = ParseInteger(text.substr(0, first));
  const auto minutes = ParseInteger(text.substr(first + 1, second - first - 1));
  const auto seconds = ParseInteger(text.substr(second + 1));
  if (!hours || !minutes || !seconds || *hours < 0 || *minutes < 0 || *minutes > 59 ||
      *seconds < 0 || *seconds > 59) {
    return std::nullopt;
  }
  return *hours * 3600 + *minutes * 60 + *seconds;
}

std::optional<int> ParseDate(std::string_view text) {
  text = Trimmed(text);
  if (text.size() != 8) return std::nullopt;
  const auto year = ParseInteger(text.substr(0, 4));
  const auto month = ParseInteger(text.substr(4, 2));
  const auto day = ParseInteger(text.substr(6, 2));
  if (!year || !month || !day) return std::nullopt;
  return DayOf(*year, *month, *day);
}

std::optional<int> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = ParseInteger(text.substr(0, 4));
  const auto month = ParseInteger(text.substr(5, 2));
  const auto day = ParseInteger(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  return DayOf(*year, *month, *day);
}

std::string DateText(int day) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// Day 0 must give 3, hence the shift. The added 7 keeps days before 1970 from going negative: day
// -1 gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
int Weekday(int day) {
  // 1970-01-01 was a Thursday.
  return ((day % 7) + 7 + 3) % 7;
}

}  // namespace qv::gtfs

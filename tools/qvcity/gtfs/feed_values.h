#pragma once
// The value forms of a feed's fields: times of day past midnight, dates, numbers.

#include <optional>
#include <string>
#include <string_view>

namespace qv::gtfs {

// "H:MM:SS" or "HH:MM:SS" as seconds from the start of the service day; hours may pass 24
// (a trip after midnight belongs to the day before). nullopt for a blank or bad time.
std::optional<int> ParseTime(std::string_view text);

// "YYYYMMDD" as a day number (days since 1970-01-01); nullopt when it is no date.
std::optional<int> ParseDate(std::string_view text);
// The day number as "YYYY-MM-DD"; and back from that form (for --date).
std::string DateText(int day);
std::optional<int> ParseIsoDate(std::string_view text);
// 0 Monday .. 6 Sunday.
int Weekday(int day);

std::optional<int> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace qv::gtfs

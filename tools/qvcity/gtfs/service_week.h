#pragma once
// The week the city describes: the busiest week (Monday to Sunday) within the feed's own
// dates, or the week of a date the operator names. Every count of trips is over this week,
// so the result never depends on the day the import runs.

#include <cstdint>
#include <optional>
#include <vector>

#include "feed.h"

namespace qv::gtfs {

struct ServiceWeek {
  int monday = 0;                  // day number
  std::vector<std::uint8_t> days;  // per service: bit d set when it runs on monday + d
  std::vector<int> runsPerDay;     // per trip: departures a day it runs (frequencies.txt)
  std::int64_t trips = 0;          // departures in the week
};

// Throws ImportError when no trip runs in the week.
ServiceWeek ChooseServiceWeek(const Feed& feed, std::optional<int> date);

inline bool RunsOnWeekend(std::uint8_t days) {
  return (days & 0x60) != 0;
}

}  // namespace qv::gtfs

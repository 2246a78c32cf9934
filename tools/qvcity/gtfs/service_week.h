#pragma once
// The week the city describes: the busiest week (Monday to Sunday) within the feed's own
// dates, or the week of a date the operator names. Every count of trips is over this week,
// so the result never depends on the day the import runs. The periods a route is offered in
// are also those it runs in normally, over all the feed's weeks (see RegularPeriods).

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "feed.h"

namespace qv::gtfs {

struct ServiceWeek {
  int monday = 0;                  // day number
  std::vector<std::uint8_t> days;  // per service: bit d set when it runs on monday + d
  std::vector<int> runsPerDay;     // per trip: departures a day it runs (frequencies.txt)
  std::int64_t trips = 0;          // departures in the week
  // Per service, per week of the feed from its first date: bit 0 it runs on a weekday, bit 1
  // on a weekend day. kindsOfWeek: the kinds of day each of those weeks holds in the feed.
  std::vector<std::vector<std::uint8_t>> weeksRun;
  std::vector<std::uint8_t> kindsOfWeek;
};

// A route's runs: each service its trips run on with the times of day they run at (bit 0
// some trip by day, bit 1 at night), once.
using RouteRuns = std::vector<std::pair<int, std::uint8_t>>;

// The periods (bit night + 2 * weekend) a route runs in normally: in more than half of the
// weeks from its first week of service to its last, and in two of them at least unless the
// feed holds only one such week. A holiday run to another day's timetable, or a one-off
// date, does not make a route run then.
std::uint8_t RegularPeriods(const ServiceWeek& week, const RouteRuns& runs);

// Throws ImportError when no trip runs in the week.
ServiceWeek ChooseServiceWeek(const Feed& feed, std::optional<int> date);

}  // namespace qv::gtfs

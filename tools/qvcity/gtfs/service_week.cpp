/*
 * Counts the departures of a week from the calendar and the frequency windows, and picks the week
 * with the highest count unless a date is given. Runs per trip are summed per service first, so
 * weighing a week needs one calendar test per service and day. The chosen week is then stored as
 * one bit per day for each service.
 */
#include "service_week.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "feed_values.h"
#include "import_error.h"

namespace qv::gtfs {

namespace {

bool RunsOn(const Service& service, int day) {
  // A removed day wins over an added one and over the weekday pattern. Both lists must be sorted
  // for the binary search.
  if (std::binary_search(service.removed.begin(), service.removed.end(), day)) return false;
  if (std::binary_search(service.added.begin(), service.added.end(), day)) return true;
  return day >= service.startDay && day <= service.endDay &&
         (service.weekdays >> Weekday(day) & 1) != 0;
}

std::vector<int> RunsPerDay(const Feed& feed) {
  std::vector<int> runs(feed.trips.size(), 1);
  std::vector<bool> counted(feed.trips.size(), false);
  for (const Frequency& frequency : feed.frequencies) {
    // A trip of frequencies.txt is a template: each window stands for its departures.
    if (!counted[frequency.trip]) runs[frequency.trip] = 0;
    counted[frequency.trip] = true;
    // Rounds up, the window's end being excluded: 06:00 to 07:00 every 1500 seconds gives (3600 +
    // 1499) / 1500 = 3. The headway must not be 0.
    runs[frequency.trip] +=
        std::max(1, (frequency.end - frequency.start + frequency.headway - 1) / frequency.headway);
  }
  return runs;
}

// The first and last day any service names.
std::pair<int, int> FeedDays(const Feed& feed) {
  int first = std::numeric_limits<int>::max();
  int last = std::numeric_limits<int>::min();
  for (const Service& service : feed.services) {
    // A service with an empty date range still counts through its added days.
    if (service.startDay <= service.endDay) {
      first = std::min(first, service.startDay);
      last = std::max(last, service.endDay);
    }
    for (const int day : service.added) {
      first = std::min(first, day);
      last = std::max(last, day);
    }
  }
  return {first, last};
}

int MondayOf(int day) {
  return day - Weekday(day);
}

}  // namespace

ServiceWeek ChooseServiceWeek(const Feed& feed, std::optional<int> date) {
  ServiceWeek week;
  week.runsPerDay = RunsPerDay(feed);
  std::vector<std::int64_t> serviceTrips(feed.services.size(), 0);
  for (std::size_t t = 0; t < feed.trips.size(); ++t) {
    serviceTrips[feed.trips[t].service] += week.runsPerDay[t];
  }
  auto weekTrips = [&](int monday) {
    std::int64_t total = 0;
    for (std::size_t s = 0; s < feed.services.size(); ++s) {
      for (int d = 0; d < 7; ++d) {
        if (RunsOn(feed.services[s], monday + d)) total += serviceTrips[s];
      }
    }
    return total;
  };
  if (date) {
    week.monday = MondayOf(*date);
  } else {
    const auto [first, last] = FeedDays(feed);
    if (first > last) throw ImportError("the calendar names no day of service");
    // Starting at -1 lets even a week of 0 trips be taken, so monday is set; the check below then
    // throws. Of equal weeks the earliest stays.
    std::int64_t best = -1;
    for (int monday = MondayOf(first); monday <= last; monday += 7) {
      const std::int64_t trips = weekTrips(monday);
      if (trips > best) {
        best = trips;
        week.monday = monday;
      }
    }
  }
  week.trips = weekTrips(week.monday);
  if (week.trips == 0) {
    throw ImportError("no trip runs in the week of " + DateText(week.monday));
  }
  week.days.resize(feed.services.size());
  for (std::size_t s = 0; s < feed.services.size(); ++s) {
    for (int d = 0; d < 7; ++d) {
      if (RunsOn(feed.services[s], week.monday + d)) week.days[s] |= std::uint8_t(1 << d);
    }
  }
  return week;
}

}  // namespace qv::gtfs

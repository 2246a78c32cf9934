/*
 * Turns the feed's calendar into the one week whose departures are counted, and into a
 * week-by-week record of when each service runs. ChooseServiceWeek works out the departures of
 * each trip, sums them per service, scores weeks through RunsOn and fills a ServiceWeek.
 * RegularPeriods then reads weeksRun and kindsOfWeek from it, so it needs a week that
 * ChooseServiceWeek has filled. Week 0 of those two is the Monday-based week that holds the feed's
 * first day.
 */
#include "service_week.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "feed_values.h"
#include "import_error.h"

namespace qv::gtfs {

namespace {

// Single dates come before the weekly pattern: a removed date wins even over an added one, and an
// added date counts outside startDay to endDay too. Both lists must be sorted for the binary
// search.
bool RunsOn(const Service& service, int day) {
  if (std::binary_search(service.removed.begin(), service.removed.end(), day)) return false;
  if (std::binary_search(service.added.begin(), service.added.end(), day)) return true;
  return day >= service.startDay && day <= service.endDay &&
         (service.weekdays >> Weekday(day) & 1) != 0;
}

std::vector<int> RunsPerDay(const Feed& feed) {
  std::vector<int> runs(feed.trips.size(), 1);
  // Marks trips whose default of 1 is already cleared, so that a second window adds to the first
  // instead of replacing it.
  std::vector<bool> counted(feed.trips.size(), false);
  for (const Frequency& frequency : feed.frequencies) {
    // A trip of frequencies.txt is a template: each window stands for its departures.
    if (!counted[frequency.trip]) runs[frequency.trip] = 0;
    counted[frequency.trip] = true;
    // Rounded up, as the window's end is itself no departure: a length of 3600 with headway 600
    // gives (3600 + 599) / 600 = 6, and 3601 gives 7. An empty window still counts once; a headway
    // of 0 would divide by zero.
    runs[frequency.trip] +=
        std::max(1, (frequency.end - frequency.start + frequency.headway - 1) / frequency.headway);
  }
  return runs;
}

// The first and last day any service names.
std::pair<int, int> FeedDays(const Feed& feed) {
  // When no service names a day these stay crossed, first above last, which is what the caller
  // tests for.
  int first = std::numeric_limits<int>::max();
  int last = std::numeric_limits<int>::min();
  for (const Service& service : feed.services) {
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

std::uint8_t KindOfDay(int day) {
  return Weekday(day) < 5 ? 1 : 2;
}

// Fills the weeks each service runs in, from the feed's first day to its last.
void FindWeeksRun(const Feed& feed, int first, int last, ServiceWeek& week) {
  // Counting from the Monday keeps a part week at the start as its own entry: a feed from a
  // Wednesday to the next Monday has last - firstMonday = 7, so two weeks, the first with kinds 3
  // and the second with 1.
  const int firstMonday = MondayOf(first);
  const std::size_t weeks = static_cast<std::size_t>((last - firstMonday) / 7 + 1);
  week.kindsOfWeek.assign(weeks, 0);
  for (int day = first; day <= last; ++day) {
    week.kindsOfWeek[(day - firstMonday) / 7] |= KindOfDay(day);
  }
  week.weeksRun.assign(feed.services.size(), std::vector<std::uint8_t>(weeks, 0));
  for (std::size_t s = 0; s < feed.services.size(); ++s) {
    for (int day = first; day <= last; ++day) {
      if (RunsOn(feed.services[s], day)) {
        week.weeksRun[s][(day - firstMonday) / 7] |= KindOfDay(day);
      }
    }
  }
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
  const auto [first, last] = FeedDays(feed);
  if (first <= last) FindWeeksRun(feed, first, last, week);
  if (date) {
    week.monday = MondayOf(*date);
  } else {
    if (first > last) throw ImportError("the calendar names no day of service");
    // Below any total, so the first week is taken even with no trips; the strict comparison then
    // keeps the earliest of equally busy weeks.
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
  // Also reached when the date asked for lies outside the feed's service.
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

std::uint8_t RegularPeriods(const ServiceWeek& week, const RouteRuns& runs) {
  // Per week: the periods some run falls in.
  std::vector<std::uint8_t> periods(week.kindsOfWeek.size(), 0);
  for (const auto& [service, times] : runs) {
    const std::vector<std::uint8_t>& weeks = week.weeksRun[service];
    for (std::size_t w = 0; w < weeks.size(); ++w) {
      for (int weekend = 0; weekend < 2; ++weekend) {
        if ((weeks[w] >> weekend & 1) == 0) continue;
        for (int night = 0; night < 2; ++night) {
          if (times >> night & 1) periods[w] |= std::uint8_t(1 << (night + 2 * weekend));
        }
      }
    }
  }
  const auto first = std::find_if(periods.begin(), periods.end(), [](auto p) { return p != 0; });
  const auto last = std::find_if(periods.rbegin(), periods.rend(), [](auto p) { return p != 0; });
  if (first == periods.end()) return 0;
  const std::size_t from = static_cast<std::size_t>(first - periods.begin());
  // One past the last week with a run: with 10 weeks and the last run in week 7, the reverse
  // search stops 2 from the end, giving 8.
  const std::size_t to = periods.size() - static_cast<std::size_t>(last - periods.rbegin());
  std::uint8_t regular = 0;
  for (int weekend = 0; weekend < 2; ++weekend) {
    // Weeks without such a day in the feed are left out of the count, so a part week at either end
    // does not weigh against the route.
    const auto holds = [&](std::size_t w) { return (week.kindsOfWeek[w] >> weekend & 1) != 0; };
    std::int64_t inFeed = 0;
    std::int64_t inSpan = 0;
    for (std::size_t w = 0; w < periods.size(); ++w) {
      inFeed += holds(w) ? 1 : 0;
      inSpan += holds(w) && w >= from && w < to ? 1 : 0;
    }
    for (int night = 0; night < 2; ++night) {
      const std::uint8_t bit = std::uint8_t(1 << (night + 2 * weekend));
      std::int64_t runsIn = 0;
      for (std::size_t w = from; w < to; ++w) runsIn += (periods[w] & bit) != 0 ? 1 : 0;
      // With five weeks in the span, three runs are enough (6 > 5) and two are not (4 > 5 fails).
      if (2 * runsIn > inSpan && (runsIn >= 2 || inFeed < 2)) regular |= bit;
    }
  }
  return regular;
}

}  // namespace qv::gtfs

#include "service_periods.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "feed_values.h"

namespace qv::rider {

namespace {

constexpr int kHour = 3600;
constexpr int kDayStarts = 6 * kHour;
constexpr int kNightStarts = 20 * kHour;
constexpr int kStep = 10 * 60;  // finer than any gap a period could fall in

struct TimeSpan {
  int from = 0;
  int to = 0;
};

// Bit 0 day, bit 1 night: where a run from `from` to `to` (seconds, may pass 24:00) falls.
std::uint8_t TimesOfDay(TimeSpan span) {
  std::uint8_t times = 0;
  for (int t = span.from;; t = std::min(t + kStep, span.to)) {
    const int clock = t % (24 * kHour);
    times |= clock >= kDayStarts && clock < kNightStarts ? 1 : 2;
    if (t >= span.to || times == 3) break;
  }
  return times;
}

bool RunsOn(const gtfs::Service& service, int day) {
  if (std::binary_search(service.removed.begin(), service.removed.end(), day)) return false;
  if (std::binary_search(service.added.begin(), service.added.end(), day)) return true;
  return day >= service.startDay && day <= service.endDay &&
         (service.weekdays >> gtfs::Weekday(day) & 1) != 0;
}

// Bit 0 a weekday, bit 1 a weekend day.
std::uint8_t KindOf(int day) {
  return gtfs::Weekday(day) < 5 ? 1 : 2;
}

// The feed's dates in weeks from Monday to Sunday, and the kinds of day each week holds.
struct FeedWeeks {
  int firstMonday = 0;
  int firstDay = 0;
  int lastDay = -1;
  std::vector<std::uint8_t> kinds;

  explicit FeedWeeks(const gtfs::Feed& feed) {
    bool any = false;
    auto take = [&](int day) {
      firstDay = any ? std::min(firstDay, day) : day;
      lastDay = any ? std::max(lastDay, day) : day;
      any = true;
    };
    for (const gtfs::Service& service : feed.services) {
      if (service.startDay <= service.endDay) {
        take(service.startDay);
        take(service.endDay);
      }
      for (const int day : service.added) take(day);
    }
    if (!any) return;
    firstMonday = firstDay - gtfs::Weekday(firstDay);
    kinds.assign(static_cast<std::size_t>((lastDay - firstMonday) / 7 + 1), 0);
    for (int day = firstDay; day <= lastDay; ++day) kinds[Week(day)] |= KindOf(day);
  }

  std::size_t Week(int day) const { return static_cast<std::size_t>((day - firstMonday) / 7); }
};

// Per week of the feed: the kinds of day the service runs on.
std::vector<std::uint8_t> WeeksOfService(const gtfs::Service& service, const FeedWeeks& weeks) {
  std::vector<std::uint8_t> runs(weeks.kinds.size(), 0);
  for (int day = weeks.firstDay; day <= weeks.lastDay; ++day) {
    if (RunsOn(service, day)) runs[weeks.Week(day)] |= KindOf(day);
  }
  return runs;
}

// Whether a route that runs in a period in `with` of the `possible` weeks of its span runs
// in it normally: in most of them, and in two at least unless the feed has one such week.
bool Regular(long with, long possible, long feedWeeks) {
  return 2 * with > possible && (with >= 2 || feedWeeks < 2);
}

Periods Combined(std::uint8_t times, std::uint8_t days) {
  Periods periods = 0;
  for (int weekend = 0; weekend < 2; ++weekend) {
    if (!(days & (1 << weekend))) continue;
    if (times & 1) periods |= PeriodBit(false, weekend != 0);
    if (times & 2) periods |= PeriodBit(true, weekend != 0);
  }
  return periods;
}

}  // namespace

const char* PeriodName(bool night, bool weekend) {
  if (weekend) return night ? "weekend night" : "weekend day";
  return night ? "weekday night" : "weekday day";
}

std::vector<Periods> RoutePeriods(const gtfs::Feed& feed) {
  // Each trip's run from its first to its last known time.
  std::vector<TimeSpan> runs(feed.trips.size(), TimeSpan{gtfs::kNone, gtfs::kNone});
  for (const gtfs::StopTime& time : feed.stopTimes) {
    if (time.trip == gtfs::kNone || time.time == gtfs::kNone) continue;
    TimeSpan& run = runs[static_cast<std::size_t>(time.trip)];
    run.from = run.from == gtfs::kNone ? time.time : std::min(run.from, time.time);
    run.to = std::max(run.to, time.time);
  }
  // A trip run by frequencies.txt leaves at every headway of its windows.
  std::vector<std::vector<TimeSpan>> windows(feed.trips.size());
  for (const gtfs::Frequency& frequency : feed.frequencies) {
    if (frequency.trip == gtfs::kNone) continue;
    const TimeSpan run = runs[static_cast<std::size_t>(frequency.trip)];
    const int length = run.from == gtfs::kNone ? 0 : run.to - run.from;
    windows[static_cast<std::size_t>(frequency.trip)].push_back(
        {frequency.start, frequency.end + length});
  }

  // Per route: each (service, times of day) its trips have, once.
  std::vector<std::set<std::pair<int, std::uint8_t>>> runsOf(feed.routes.size());
  for (std::size_t trip = 0; trip < feed.trips.size(); ++trip) {
    const gtfs::Trip& t = feed.trips[trip];
    if (t.route == gtfs::kNone) continue;
    std::uint8_t times = 0;
    if (!windows[trip].empty()) {
      for (const TimeSpan& window : windows[trip]) times |= TimesOfDay(window);
    } else if (runs[trip].from != gtfs::kNone) {
      times = TimesOfDay(runs[trip]);
    } else {
      times = 3;  // no time at all: the feed does not say, so any
    }
    runsOf[static_cast<std::size_t>(t.route)].emplace(t.service, times);
  }

  const FeedWeeks weeks(feed);
  std::vector<std::vector<std::uint8_t>> serviceWeeks(feed.services.size());
  for (std::size_t s = 0; s < feed.services.size(); ++s) {
    serviceWeeks[s] = WeeksOfService(feed.services[s], weeks);
  }
  std::array<long, 2> feedWeeks{};  // weeks holding a weekday, a weekend day
  for (const std::uint8_t kinds : weeks.kinds) {
    for (int kind = 0; kind < 2; ++kind) feedWeeks[kind] += kinds >> kind & 1;
  }

  std::vector<Periods> periods(feed.routes.size(), 0);
  for (std::size_t route = 0; route < feed.routes.size(); ++route) {
    std::vector<Periods> byWeek(weeks.kinds.size(), 0);
    for (const auto& [service, times] : runsOf[route]) {
      if (service == gtfs::kNone) {
        periods[route] |= Combined(times, 3);  // no calendar: the feed does not say, so any
        continue;
      }
      const std::vector<std::uint8_t>& days = serviceWeeks[static_cast<std::size_t>(service)];
      for (std::size_t w = 0; w < days.size(); ++w) byWeek[w] |= Combined(times, days[w]);
    }
    // Counted over the weeks from the route's first to its last.
    std::size_t first = 0;
    std::size_t last = byWeek.size();
    while (first < last && byWeek[first] == 0) ++first;
    while (last > first && byWeek[last - 1] == 0) --last;
    for (const bool weekend : {false, true}) {
      long possible = 0;
      for (std::size_t w = first; w < last; ++w)
        possible += weeks.kinds[w] >> (weekend ? 1 : 0) & 1;
      for (const bool night : {false, true}) {
        const Periods bit = PeriodBit(night, weekend);
        long with = 0;
        for (std::size_t w = first; w < last; ++w) with += (byWeek[w] & bit) != 0 ? 1 : 0;
        if (Regular(with, possible, feedWeeks[weekend ? 1 : 0])) periods[route] |= bit;
      }
    }
  }
  return periods;
}

}  // namespace qv::rider

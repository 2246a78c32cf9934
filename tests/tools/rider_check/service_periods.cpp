#include "service_periods.h"

#include <algorithm>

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

// Bit 0 weekdays, bit 1 weekends: the days the service has at all.
std::uint8_t DaysOfService(const gtfs::Service& service) {
  std::uint8_t days = 0;
  if (service.startDay <= service.endDay) {
    if (service.weekdays & 0x1F) days |= 1;
    if (service.weekdays & 0x60) days |= 2;
  }
  for (int day : service.added) days |= gtfs::Weekday(day) < 5 ? 1 : 2;
  return days;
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

  std::vector<Periods> periods(feed.routes.size(), 0);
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
    const std::uint8_t days =
        t.service == gtfs::kNone
            ? 3
            : DaysOfService(feed.services[static_cast<std::size_t>(t.service)]);
    periods[static_cast<std::size_t>(t.route)] |= Combined(times, days);
  }
  return periods;
}

}  // namespace qv::rider

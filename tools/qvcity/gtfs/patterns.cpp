/*
 * Turns the feed's stop times into patterns in three passes. The first walks the rows trip by
 * trip, skips trips that run on no day of the chosen week, reads the calls through CallReader and
 * adds them to the route's totals and to the pattern with the same route and station list. The
 * second settles a direction for each pattern, and the third rereads one representative trip per
 * pattern for its times. The rows must be sorted by trip: the first pass takes a run of equal trip
 * numbers as one trip, and the third finds a trip by binary search.
 */
#include "patterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <unordered_map>

namespace qv::gtfs {

namespace {

constexpr int kDayBegins = 6 * 3600;     // 06:00
constexpr int kNightBegins = 20 * 3600;  // 20:00; 24:00 and later is the next day's clock
constexpr int kStep = 10 * 60;           // finer than a trip could fall between the two

// The modulo folds times past midnight back onto the clock: 24:30 is 88200 s, which leaves 1800 s
// and so counts as night. 06:00 itself is day, 20:00 itself night.
bool IsNight(int time) {
  const int clock = time % (24 * 3600);
  return clock < kDayBegins || clock >= kNightBegins;
}

struct TripCalls {
  std::vector<int> stations;
  std::vector<int> times;  // kNone where the feed leaves the time blank
  std::vector<bool> timepoints;
  bool loop = false;
};

// The calls of one trip after another, into buffers kept from trip to trip.
class CallReader {
 public:
  CallReader(const Feed& feed, const Stations& stations)
      : feed_(feed), stations_(stations), calledBy_(stations.stations.size(), kNone) {}

  // The calls of the trip whose rows are [begin, end); valid until the next Read.
  TripCalls& Read(std::size_t begin, std::size_t end) {
    calls_.stations.clear();
    calls_.times.clear();
    calls_.timepoints.clear();
    calls_.loop = false;
    // A new read number makes the marks of earlier trips in calledBy_ stale at once, so that array
    // need not be cleared for every trip.
    ++reads_;
    for (std::size_t r = begin; r < end; ++r) {
      const StopTime& row = feed_.stopTimes[r];
      const int station = stations_.ofStop[row.stop];
      if (station == kNone) continue;
      // Rows in direct succession at one station, such as two of its platforms, are one call and
      // not a loop; the first row's time stays.
      if (!calls_.stations.empty() && calls_.stations.back() == station) continue;
      // A trip A, B, C, A gives A, B, C with loop set: the last call is dropped, so the times end
      // at C as well.
      if (calledBy_[station] == reads_) {
        calls_.loop = true;
        continue;
      }
      calledBy_[station] = reads_;
      calls_.stations.push_back(station);
      calls_.times.push_back(row.time);
      calls_.timepoints.push_back(row.timepoint);
    }
    return calls_;
  }

 private:
  const Feed& feed_;
  const Stations& stations_;
  std::vector<std::int64_t> calledBy_;  // per station: the last read that called there
  std::int64_t reads_ = 0;
  TripCalls calls_;
};

// A pattern's key, looked up without copying a trip's stations.
struct PatternKey {
  int route;
  std::span<const int> stations;
};

// Both overloads must give the same hash for the same route and stations, or a lookup by
// PatternKey would miss a stored pair; the second therefore wraps its pair as a key and calls the
// first.
struct PatternHash {
  using is_transparent = void;
  std::size_t operator()(const PatternKey& key) const {
    std::size_t hash = std::hash<int>{}(key.route);
    for (const int station : key.stations) hash = hash * 1000003 ^ std::hash<int>{}(station);
    return hash;
  }
  std::size_t operator()(const std::pair<int, std::vector<int>>& key) const {
    return (*this)(PatternKey{key.first, key.second});
  }
};

// Compares the full station lists, so patterns whose hashes collide stay apart. The views point
// into the keys and live only for the comparison.
struct PatternEqual {
  using is_transparent = void;
  static PatternKey View(const PatternKey& key) { return key; }
  static PatternKey View(const std::pair<int, std::vector<int>>& key) {
    return {key.first, key.second};
  }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    const PatternKey x = View(a);
    const PatternKey y = View(b);
    return x.route == y.route && std::ranges::equal(x.stations, y.stations);
  }
};

// Blank times between two known ones, spread evenly; false when the ends are unknown.
bool FillTimes(std::vector<int>& times) {
  if (times.empty() || times.front() == kNone || times.back() == kNone) return false;
  std::size_t known = 0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (times[i] == kNone) continue;
    // With 100, blank, blank, 400 the gap is 300 s over three steps, so the blanks become 200 and
    // 300.
    for (std::size_t k = known + 1; k < i; ++k) {
      times[k] = times[known] + static_cast<int>((times[i] - times[known]) * double(k - known) /
                                                 double(i - known));
    }
    known = i;
  }
  return true;
}

// Whether some part of the trip's run (from its first time to its last, or each window of
// frequencies.txt) falls at night (wanted true) or by day (false). A trip without times runs
// by day.
bool RunsAt(bool night, const std::vector<int>& times, int trip,
            const std::vector<std::vector<const Frequency*>>& frequencies) {
  int first = kNone;
  int last = kNone;
  for (const int time : times) {
    if (time == kNone) continue;
    first = first == kNone ? time : std::min(first, time);
    last = std::max(last, time);
  }
  if (first == kNone) return !night;
  auto spanRuns = [&](int from, int to) {
    // The step is clamped to the end, so the end itself is tested too: a run from 19:55 to 20:05
    // tests both times and counts as day and as night.
    for (int t = from;; t = std::min(t + kStep, to)) {
      if (IsNight(t) == night) return true;
      if (t >= to) return false;
    }
  };
  if (frequencies[trip].empty()) return spanRuns(first, last);
  // A window limits departures, so the trip's own length is added to its end: a 30-minute trip in
  // a window up to 19:45 still runs until 20:15, into the night.
  return std::any_of(frequencies[trip].begin(), frequencies[trip].end(),
                     [&](const Frequency* f) { return spanRuns(f->start, f->end + last - first); });
}

// The direction of a pattern the feed gives none for: the way it runs along the route's
// busiest pattern whose direction is known.
int InferDirection(const Pattern& pattern, const Pattern& reference) {
  const auto& along = reference.stations;
  const auto first = std::find(along.begin(), along.end(), pattern.stations.front());
  const auto last = std::find(along.begin(), along.end(), pattern.stations.back());
  if (first == along.end() || last == along.end()) return reference.direction;
  // Along a reference A, B, C, D of direction 0, a pattern from D to B starts at index 3 and ends
  // at 1, so it gets direction 1. When either end is not on the reference, the reference's
  // direction is taken as it is.
  return first <= last ? reference.direction : 1 - reference.direction;
}

}  // namespace

Patterns BuildPatterns(const Feed& feed, const Stations& stations, const ServiceWeek& week) {
  Patterns result;
  result.routes.resize(feed.routes.size());
  std::vector<std::vector<const Frequency*>> frequencies(feed.trips.size());
  for (const Frequency& frequency : feed.frequencies)
    frequencies[frequency.trip].push_back(&frequency);

  // Holds indexes into result.patterns rather than pointers, because adding a pattern may move the
  // others in memory.
  std::unordered_map<std::pair<int, std::vector<int>>, int, PatternHash, PatternEqual> index;
  std::vector<std::array<std::int64_t, 2>> knownDirections;  // per pattern: trips with 0, 1
  std::vector<std::vector<std::pair<int, int>>> durations;   // per pattern: (duration, trip)
  std::vector<std::int64_t> unknownDirection;

  CallReader reader(feed, stations);
  std::size_t begin = 0;
  while (begin < feed.stopTimes.size()) {
    const int trip = feed.stopTimes[begin].trip;
    std::size_t end = begin;
    while (end < feed.stopTimes.size() && feed.stopTimes[end].trip == trip) ++end;
    const Trip& feedTrip = feed.trips[trip];
    const std::uint8_t days = week.days[feedTrip.service];
    if (days == 0) {
      begin = end;
      continue;
    }
    TripCalls& calls = reader.Read(begin, end);
    begin = end;
    // Such a trip counts nowhere, not even in its route's weekly trips.
    if (calls.stations.size() < 2) continue;
    // A trip on five days with three runs a day adds 15.
    const std::int64_t departures =
        static_cast<std::int64_t>(std::popcount(days)) * week.runsPerDay[trip];
    RouteService& service = result.routes[feedTrip.route];
    service.weeklyTrips += departures;
    service.weekend = service.weekend || RunsOnWeekend(days);
    service.weekday = service.weekday || (days & 0x1F) != 0;
    service.loops += calls.loop ? 1 : 0;
    // When an end has no time the known times stay in place and RunsAt still uses them; only the
    // duration further down needs both ends.
    const bool timed = FillTimes(calls.times);
    const bool night = RunsAt(true, calls.times, trip, frequencies);
    const bool day = RunsAt(false, calls.times, trip, frequencies);
    service.night = service.night || night;
    service.day = service.day || day;
    for (const bool weekend : {false, true}) {
      if ((days & (weekend ? 0x60 : 0x1F)) == 0) continue;
      if (day) service.periods |= PeriodBit(false, weekend);
      if (night) service.periods |= PeriodBit(true, weekend);
    }

    // Looked up through a view of the reader's buffer; the stations are copied only when the
    // pattern is new, and they must be, since the next Read overwrites the buffer.
    auto at = index.find(PatternKey{feedTrip.route, calls.stations});
    if (at == index.end()) {
      at = index
               .emplace(std::make_pair(feedTrip.route, calls.stations),
                        static_cast<int>(result.patterns.size()))
               .first;
      Pattern pattern;
      pattern.route = feedTrip.route;
      pattern.stations = calls.stations;
      result.patterns.push_back(std::move(pattern));
      // The side vectors grow together with result.patterns, so that one index serves them all.
      knownDirections.push_back({0, 0});
      durations.emplace_back();
      unknownDirection.push_back(0);
    }
    const int p = at->second;
    Pattern& pattern = result.patterns[p];
    pattern.weeklyTrips += departures;
    if (feedTrip.direction == kNone) {
      unknownDirection[p] += departures;
    } else {
      knownDirections[p][feedTrip.direction] += departures;
    }
    if (!feedTrip.headsign.empty()) pattern.headsigns[feedTrip.headsign] += departures;
    if (timed) durations[p].emplace_back(calls.times.back() - calls.times.front(), trip);
  }

  // Directions: the feed's where it gives them, else along the route's busiest known pattern.
  std::vector<int> reference(feed.routes.size(), kNone);
  for (std::size_t p = 0; p < result.patterns.size(); ++p) {
    Pattern& pattern = result.patterns[p];
    const auto& known = knownDirections[p];
    // A tie gives 0. So does a pattern without known directions, but that value is replaced in the
    // next loop.
    pattern.direction = known[1] > known[0] ? 1 : 0;
    if (known[0] + known[1] == 0) continue;
    int& best = reference[pattern.route];
    if (best == kNone || pattern.weeklyTrips > result.patterns[best].weeklyTrips) best = int(p);
  }
  // Needs a loop of its own: the reference of a route is final only once all patterns have been
  // seen above.
  for (std::size_t p = 0; p < result.patterns.size(); ++p) {
    const auto& known = knownDirections[p];
    if (known[0] + known[1] > 0) continue;
    Pattern& pattern = result.patterns[p];
    // A reference into the vector, so the search below runs once for a route and its later
    // patterns reuse the result.
    int& best = reference[pattern.route];
    if (best == kNone) {
      // No pattern of the route has a direction: the busiest one defines direction 0.
      for (std::size_t q = 0; q < result.patterns.size(); ++q) {
        if (result.patterns[q].route == pattern.route &&
            (best == kNone || result.patterns[q].weeklyTrips > result.patterns[best].weeklyTrips)) {
          best = int(q);
        }
      }
      result.patterns[best].direction = 0;
    }
    pattern.direction = InferDirection(pattern, result.patterns[best]);
  }

  // The median trip's times.
  for (std::size_t p = 0; p < result.patterns.size(); ++p) {
    auto& trips = durations[p];
    if (trips.empty()) continue;
    std::sort(trips.begin(), trips.end());
    // Each trip counts once here, however often it runs. With four trips the index is 2, the third
    // shortest; equal durations are ordered by trip number, so the choice is repeatable.
    const int trip = trips[trips.size() / 2].second;
    const auto first =
        std::lower_bound(feed.stopTimes.begin(), feed.stopTimes.end(), trip,
                         [](const StopTime& row, int wanted) { return row.trip < wanted; });
    auto last = first;
    while (last != feed.stopTimes.end() && last->trip == trip) ++last;
    // The same rows give the same stations as in the first pass, which keeps the times and
    // timepoints in step with pattern.stations.
    TripCalls& calls = reader.Read(first - feed.stopTimes.begin(), last - feed.stopTimes.begin());
    FillTimes(calls.times);
    Pattern& pattern = result.patterns[p];
    // Copied by value, because the loop sets the front element to 0 in its first round.
    const int start = calls.times.front();
    for (int& time : calls.times) time -= start;
    // Moving out of the reader's buffers is allowed, as the next Read clears them before use.
    pattern.seconds = std::move(calls.times);
    pattern.timepoints = std::move(calls.timepoints);
  }
  return result;
}

// A pattern lists a station once, so no departure counts twice at a station. Each station number
// must be below stationCount.
std::vector<std::int64_t> StationDepartures(const Patterns& patterns, std::size_t stationCount) {
  std::vector<std::int64_t> departures(stationCount, 0);
  for (const Pattern& pattern : patterns.patterns) {
    for (const int station : pattern.stations) departures[station] += pattern.weeklyTrips;
  }
  return departures;
}

}  // namespace qv::gtfs

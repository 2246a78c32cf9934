#pragma once
// A feed's tables as the importer uses them: ids turned into indexes, times into seconds,
// dates into day numbers. Rows that could not be used are counted in `skipped`.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gtfs {

inline constexpr int kNone = -1;

struct Stop {
  std::string id;
  std::string name;
  double lat = 0;
  double lon = 0;
  int locationType = 0;  // 0 stop or platform, 1 station, 2 entrance, 3 node, 4 boarding area
  int parent = kNone;    // the station it belongs to
};

struct Route {
  std::string id;
  std::string shortName;
  std::string longName;
  int type = 3;
  std::optional<std::uint32_t> colour;  // 0xRRGGBB
};

// How the report names a route: its short name, else its long name.
inline const std::string& RouteName(const Route& route) {
  return route.shortName.empty() ? route.longName : route.shortName;
}

struct Trip {
  std::string id;
  int route = kNone;
  int service = kNone;
  int direction = kNone;  // 0, 1, or kNone when the feed leaves it blank
  std::string headsign;
};

// One row of stop_times.txt, compact: the file can hold millions.
struct StopTime {
  std::int32_t trip = kNone;
  std::int32_t stop = kNone;
  std::int32_t sequence = 0;
  std::int32_t time = kNone;  // departure, else arrival, in seconds; kNone when blank
  bool timepoint = false;     // the feed marks the time as exact
};

struct Service {
  std::string id;
  std::uint8_t weekdays = 0;  // bit 0 Monday .. bit 6 Sunday, from calendar.txt
  int startDay = 0;           // from calendar.txt; startDay > endDay when it has no row
  int endDay = -1;
  std::vector<int> added;    // calendar_dates.txt exception 1, in order
  std::vector<int> removed;  // exception 2, in order
};

struct Frequency {
  int trip = kNone;
  int start = 0;  // seconds
  int end = 0;
  int headway = 0;
};

struct Transfer {
  int from = kNone;  // stops
  int to = kNone;
  int type = 0;
};

// A kind of skipped row: how many, and where the first one was.
struct SkippedRows {
  int count = 0;
  std::string first;  // "stop_times.txt:17"
};

struct Feed {
  std::string agencyName;
  std::vector<Stop> stops;
  std::vector<Route> routes;
  std::vector<Trip> trips;
  std::vector<StopTime> stopTimes;  // by trip, then by sequence
  std::vector<Service> services;
  std::vector<Frequency> frequencies;
  std::vector<Transfer> transfers;
  bool hasTimepoints = false;                  // stop_times.txt marks timepoints at all
  std::map<std::string, SkippedRows> skipped;  // by what was wrong
  std::vector<std::string> warnings;
  std::vector<std::string> notes;  // what the import did with the feed's optional files
};

}  // namespace qv::gtfs

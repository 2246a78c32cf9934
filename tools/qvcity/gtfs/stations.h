#pragma once
// Stops grouped into the places a traveller names: the platforms of a station are its
// station (a missing or dangling parent leaves a stop its own station), and stations of the
// same name within a short walk are one, as the two sides of a street usually are.

#include <string>
#include <utility>
#include <vector>

#include "feed.h"
#include "stop_names.h"

namespace qv::gtfs {

inline constexpr double kSameStationMetres = 150;

struct Station {
  std::string feedName;  // as the feed writes it
  std::string clean;     // CleanStopName, not yet cut
  double lat = 0;
  double lon = 0;
  int feedStops = 0;                              // stations of the feed joined into this one
  std::vector<std::pair<double, double>> points;  // where each of them is
};

// Every feed station of one is within a short walk of every one of the other: joined, they
// are one place a rider changes at without a long walk.
bool WithinAWalk(const Station& a, const Station& b);

struct Stations {
  std::vector<Station> stations;
  std::vector<int> ofStop;                  // per feed stop: its station, kNone when never served
  std::vector<std::string> joined;          // report lines: stations joined by name and distance
  std::vector<std::string> transliterated;  // report lines: names written in Latin letters
};

// Throws ImportError naming every served stop whose name has a character with no ASCII
// form and no rule.
Stations GroupStations(const Feed& feed, const NameRules& rules);

}  // namespace qv::gtfs

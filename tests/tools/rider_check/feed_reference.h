#pragma once
// What a rider can do on a feed, read from the feed alone: the trip patterns (the stations a
// trip calls at, in stop_times order), when each route runs, and where a rider may change
// (within one station, along transfers.txt, or by a walk of at most 150 m).

#include <string>
#include <vector>

#include "feed.h"
#include "service_periods.h"

namespace qv::rider {

inline constexpr double kWalkMetres = 150;

struct TripPattern {
  int route = gtfs::kNone;
  std::vector<int> stations;  // feed stop indexes of stations, in stop_times order
};

struct FeedReference {
  gtfs::Feed feed;
  std::vector<int> stationOf;           // per feed stop: its parent station, else itself
  std::vector<TripPattern> patterns;    // each distinct (route, stations) once
  std::vector<Periods> routePeriods;    // per feed route
  std::vector<std::vector<int>> walks;  // per station: the other stations a rider may change to

  // A rider who left a ride at `from` may board at `to`.
  bool CanChange(int from, int to) const;
  // The stations and those a rider may change to from them, sorted, once each.
  std::vector<int> WithWalks(const std::vector<int>& stations) const;
};

FeedReference BuildReference(gtfs::Feed feed);

// Reads the feed (a zip or a directory) and builds its reference. Throws on a feed that
// cannot be read.
FeedReference LoadReference(const std::string& feedPath);

}  // namespace qv::rider

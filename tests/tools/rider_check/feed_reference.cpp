/*
 * Builds from a GTFS feed the facts that answers are judged by. BuildReference maps stops to
 * stations, condenses the stop times into distinct trip patterns, marks the stations those
 * patterns serve, and links stations by the feed's transfers and by short walks. The order
 * matters: patterns need the station map, and the walk search needs the served stations. The walk
 * lists are sorted last, which CanChange relies on for its binary search.
 */
#include "feed_reference.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "feed_files.h"
#include "feed_loader.h"
#include "geo.h"

namespace qv::rider {

namespace {

std::vector<int> Stations(const gtfs::Feed& feed) {
  std::vector<int> stationOf(feed.stops.size());
  for (std::size_t stop = 0; stop < feed.stops.size(); ++stop) {
    const int parent = feed.stops[stop].parent;
    // A stop without a parent is its own station, so station numbers are feed stop indexes as
    // well.
    stationOf[stop] = parent == gtfs::kNone ? static_cast<int>(stop) : parent;
  }
  return stationOf;
}

std::vector<TripPattern> Patterns(const gtfs::Feed& feed, const std::vector<int>& stationOf) {
  // Keyed by route and station list together: two routes along the same stations give two
  // patterns, while a hundred equal trips of one route give one.
  std::map<std::pair<int, std::vector<int>>, bool> seen;
  std::vector<TripPattern> patterns;
  auto finish = [&](int trip, std::vector<int>& stations) {
    // A trip with fewer than two known calls cannot carry anyone, and the initial kNone means no
    // trip has begun yet.
    if (trip != gtfs::kNone && stations.size() >= 2) {
      const int route = feed.trips[static_cast<std::size_t>(trip)].route;
      if (route != gtfs::kNone && !seen[{route, stations}]) {
        seen[{route, stations}] = true;
        patterns.push_back({route, stations});
      }
    }
    // Emptied even when nothing was kept, or the next trip would start with this one's stations.
    stations.clear();
  };
  std::vector<int> stations;
  int trip = gtfs::kNone;
  for (const gtfs::StopTime& time : feed.stopTimes) {  // by trip, then by sequence
    // A change of trip number closes the previous trip, so the rows of one trip must be adjacent.
    if (time.trip != trip) {
      finish(trip, stations);
      trip = time.trip;
    }
    if (time.stop != gtfs::kNone)
      stations.push_back(stationOf[static_cast<std::size_t>(time.stop)]);
  }
  // No further row follows the last trip to close it.
  finish(trip, stations);
  return patterns;
}

// One direction only; a link both ways takes two calls.
void Link(std::vector<std::vector<int>>& walks, int from, int to) {
  if (from != to) walks[static_cast<std::size_t>(from)].push_back(to);
}

// Stations whose stops (any of them) lie within a walk of each other, found through a grid
// of cells at least a walk wide and high.
void LinkWalks(const gtfs::Feed& feed, const std::vector<int>& stationOf,
               const std::vector<bool>& served, std::vector<std::vector<int>>& walks) {
  std::vector<int> placed;
  double farthestFromEquator = 0;
  for (std::size_t stop = 0; stop < feed.stops.size(); ++stop) {
    const gtfs::Stop& s = feed.stops[stop];
    // A position of 0, 0 is treated as none given. Left in, such stops would all appear within a
    // walk of each other.
    if (!served[static_cast<std::size_t>(stationOf[stop])] || (s.lat == 0 && s.lon == 0)) continue;
    placed.push_back(static_cast<int>(stop));
    farthestFromEquator = std::max(farthestFromEquator, std::abs(s.lat));
  }
  constexpr double kMetresPerDegree = 111320;
  const double cellLat = kWalkMetres / kMetresPerDegree;
  // A degree of longitude shrinks with the cosine of the latitude, so the stop farthest from the
  // equator sets the width. 150 m is about 0.00135 degrees of latitude; at 60 degrees the cosine
  // is 0.5 and the cell becomes about 0.0027 degrees wide. The floor of 0.01 keeps the division
  // sound close to a pole.
  const double cellLon = cellLat / std::max(0.01, std::cos(farthestFromEquator * M_PI / 180));
  std::map<std::pair<long, long>, std::vector<int>> cells;
  for (int stop : placed) {
    const gtfs::Stop& s = feed.stops[static_cast<std::size_t>(stop)];
    // floor, not a plain cast, which would round towards zero and merge the cells on both sides of
    // it.
    cells[{static_cast<long>(std::floor(s.lat / cellLat)),
           static_cast<long>(std::floor(s.lon / cellLon))}]
        .push_back(stop);
  }
  for (const auto& [cell, stops] : cells) {
    // Two stops within a walk can be at most one cell apart each way, so the nine cells around a
    // stop hold all its neighbours. Each cell takes its turn in the middle, which is how a pair
    // gets linked in both directions.
    for (long dLat = -1; dLat <= 1; ++dLat) {
      for (long dLon = -1; dLon <= 1; ++dLon) {
        const auto other = cells.find({cell.first + dLat, cell.second + dLon});
        if (other == cells.end()) continue;
        for (int a : stops) {
          for (int b : other->second) {
            const int from = stationOf[static_cast<std::size_t>(a)];
            const int to = stationOf[static_cast<std::size_t>(b)];
            if (from == to) continue;
            const gtfs::Stop& sa = feed.stops[static_cast<std::size_t>(a)];
            const gtfs::Stop& sb = feed.stops[static_cast<std::size_t>(b)];
            if (gtfs::DistanceMetres(sa.lat, sa.lon, sb.lat, sb.lon) <= kWalkMetres) {
              Link(walks, from, to);
            }
          }
        }
      }
    }
  }
}

}  // namespace

bool FeedReference::CanChange(int from, int to) const {
  if (from == to) return true;
  const std::vector<int>& near = walks[static_cast<std::size_t>(from)];
  return std::binary_search(near.begin(), near.end(), to);
}

std::vector<int> FeedReference::WithWalks(const std::vector<int>& stations) const {
  // The given stations stay in the result, as a rider may also board where they alighted.
  std::vector<int> all = stations;
  for (int station : stations) {
    const std::vector<int>& near = walks[static_cast<std::size_t>(station)];
    all.insert(all.end(), near.begin(), near.end());
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

FeedReference BuildReference(gtfs::Feed feed) {
  FeedReference reference;
  reference.stationOf = Stations(feed);
  reference.patterns = Patterns(feed, reference.stationOf);
  reference.routePeriods = RoutePeriods(feed);

  std::vector<bool> served(feed.stops.size(), false);
  for (const TripPattern& pattern : reference.patterns) {
    for (int station : pattern.stations) served[static_cast<std::size_t>(station)] = true;
  }
  reference.walks.resize(feed.stops.size());
  // Linked only from `from` to `to`: a feed that allows the change both ways lists it twice,
  // unless the stops are also within a walk.
  for (const gtfs::Transfer& transfer : feed.transfers) {
    constexpr int kNoTransfer = 3;
    if (transfer.from == gtfs::kNone || transfer.to == gtfs::kNone ||
        transfer.type == kNoTransfer) {
      continue;
    }
    Link(reference.walks, reference.stationOf[static_cast<std::size_t>(transfer.from)],
         reference.stationOf[static_cast<std::size_t>(transfer.to)]);
  }
  LinkWalks(feed, reference.stationOf, served, reference.walks);
  // Transfers and walks can yield the same link, and a walk is found once per pair of close stops,
  // so duplicates are expected here.
  for (std::vector<int>& near : reference.walks) {
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
  }
  // Moved last, since the steps above still read the feed.
  reference.feed = std::move(feed);
  return reference;
}

FeedReference LoadReference(const std::string& feedPath) {
  return BuildReference(gtfs::LoadFeed(gtfs::ReadFeedFiles(feedPath)));
}

}  // namespace qv::rider

/*
 * Groups the stops that appear in stop times into stations, in two joins. Each served stop first
 * goes up to its root in the feed, and each root becomes one candidate with a clean name.
 * Candidates of equal name that lie close together are then joined with a union-find and averaged
 * into one station. The index arrays built on the way are chained at the end to lead from a feed
 * stop to its station.
 */
#include "stations.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "geo.h"
#include "import_error.h"

namespace qv::gtfs {

namespace {

// The station a served stop belongs to: its parent station, or itself.
int RootOf(const Feed& feed, int stop) {
  // Three steps at most, so parents that form a loop still end.
  for (int depth = 0; depth < 3 && feed.stops[stop].parent != kNone; ++depth) {
    stop = feed.stops[stop].parent;
  }
  return stop;
}

// Halves the path while climbing; a set's top is the entry that is its own parent.
int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace

Stations GroupStations(const Feed& feed, const NameRules& rules) {
  std::vector<int> root(feed.stops.size(), kNone);
  for (const StopTime& row : feed.stopTimes) {
    if (root[row.stop] == kNone) root[row.stop] = RootOf(feed, row.stop);
  }
  // The feed's stations that are served, with their clean names.
  std::vector<int> roots;
  std::vector<int> rootIndex(feed.stops.size(), kNone);
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    // Roots keep the order of their first served stop, and rootIndex gives a root's place in both
    // roots and candidates.
    if (root[s] != kNone && rootIndex[root[s]] == kNone) {
      rootIndex[root[s]] = static_cast<int>(roots.size());
      roots.push_back(root[s]);
    }
  }
  std::vector<Station> candidates;
  std::vector<std::string> unmappable;
  for (const int stop : roots) {
    const Stop& feedStop = feed.stops[stop];
    Station station;
    station.feedName = feedStop.name;
    station.lat = feedStop.lat;
    station.lon = feedStop.lon;
    station.feedStops = 1;
    std::string character;
    if (auto clean = CleanStopName(station.feedName, rules, &character)) {
      // A name that cleans away to nothing is named by its place in the file.
      station.clean = clean->empty() ? "stop " + std::to_string(stop + 1) : *clean;
    } else {
      // Collected rather than thrown at once, so that one run names them all.
      unmappable.push_back("\"" + station.feedName + "\" (stop " + feedStop.id + ", \"" +
                           character + "\")");
    }
    candidates.push_back(std::move(station));
  }
  if (!unmappable.empty()) {
    std::string message =
        "stop names with characters that have no plain form (give them one "
        "in the rules' [translate] or [rename]):";
    for (const std::string& stop : unmappable) message += "\n  " + stop;
    throw ImportError(message);
  }

  // Same clean name within a short walk: one station.
  std::vector<int> parent(candidates.size());
  std::iota(parent.begin(), parent.end(), 0);
  std::map<std::string, std::vector<int>> byName;
  for (std::size_t i = 0; i < candidates.size(); ++i) byName[candidates[i].clean].push_back(int(i));
  for (const auto& [name, members] : byName) {
    for (std::size_t a = 0; a < members.size(); ++a) {
      for (std::size_t b = a + 1; b < members.size(); ++b) {
        const Station& first = candidates[members[a]];
        const Station& second = candidates[members[b]];
        // Nearness chains: with A to B 140 m and B to C 140 m, all three join though A to C may be
        // 280 m.
        if (DistanceMetres(first.lat, first.lon, second.lat, second.lon) <= kSameStationMetres) {
          parent[Find(parent, members[b])] = Find(parent, members[a]);
        }
      }
    }
  }
  Stations result;
  std::vector<int> merged(candidates.size(), kNone);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int top = Find(parent, static_cast<int>(i));
    if (merged[top] == kNone) {
      merged[top] = static_cast<int>(result.stations.size());
      result.stations.push_back(candidates[top]);
      result.stations.back().feedStops = 0;
      // The position restarts at zero because the loop sums every member's, the top's own
      // included.
      result.stations.back().lat = result.stations.back().lon = 0;
    }
    Station& station = result.stations[merged[top]];
    station.lat += candidates[i].lat;
    station.lon += candidates[i].lon;
    ++station.feedStops;
    merged[i] = merged[top];
  }
  for (Station& station : result.stations) {
    // The mean of the members; feedStops is at least 1 here, as each station was made for a
    // member.
    station.lat /= station.feedStops;
    station.lon /= station.feedStops;
    if (station.feedStops > 1) {
      result.joined.push_back("\"" + station.clean + "\": " + std::to_string(station.feedStops) +
                              " stops of that name within " +
                              std::to_string(int(kSameStationMetres)) + " m");
    }
  }
  result.ofStop.assign(feed.stops.size(), kNone);
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    // From stop to root, to candidate, to joined station.
    if (root[s] != kNone) result.ofStop[s] = merged[rootIndex[root[s]]];
  }
  return result;
}

}  // namespace qv::gtfs

#include "stations.h"

#include <re2/re2.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "ascii_folding.h"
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

// A name without what tells the bays, platforms and sides of one place apart ("Central
// Bay 3", "Main St (Northbound)", "Park Road Stop B"); the name itself when it has none.
std::string PlaceStem(const std::string& clean) {
  // RE2 runs this on every name in less time than std::regex took on the few that might
  // hold a designator; the two agree on it, as it matches once at most (at the name's end)
  // and holds no class whose meaning they differ on.
  static const re2::RE2 kDesignator(
      "(\\s*[-,(/]?\\s*\\b(bay|bays|platform|plat|stand|stop|gate|track|quay|stance|spor|"
      "plattform|side|door|pier)\\s*[a-z0-9]{1,3}\\)?"
      "|\\s*[-,(/]?\\s*\\b(northbound|southbound|eastbound|westbound|inbound|outbound|nb|sb|"
      "eb|wb|north side|south side|east side|west side)\\)?"
      "|\\s*\\([a-z0-9]{1,2}\\))$");
  std::string stem = clean;
  re2::RE2::Replace(&stem, kDesignator, "");
  return stem.size() >= 3 ? stem : clean;
}

// Halves the path while climbing; a set's top is the entry that is its own parent.
int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace

// A little inside the walk, so that no rounding of a position takes a pair past it.
bool WithinAWalk(const Station& a, const Station& b) {
  constexpr double kMargin = 5;
  for (const auto& [latA, lonA] : a.points) {
    for (const auto& [latB, lonB] : b.points) {
      if (DistanceMetres(latA, lonA, latB, lonB) > kSameStationMetres - kMargin) return false;
    }
  }
  return true;
}

Stations GroupStations(const Feed& feed, const NameRules& rules) {
  std::vector<int> root(feed.stops.size(), kNone);
  for (const StopTime& row : feed.stopTimes) {
    if (root[row.stop] == kNone) root[row.stop] = RootOf(feed, row.stop);
  }
  // The feed's stations that are served, with their clean names.
  std::vector<int> roots;
  std::vector<int> rootIndex(feed.stops.size(), kNone);
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    if (root[s] != kNone && rootIndex[root[s]] == kNone) {
      rootIndex[root[s]] = static_cast<int>(roots.size());
      roots.push_back(root[s]);
    }
  }
  struct Cleaned {
    std::optional<std::string> clean;
    std::string character;  // the first with no plain form, when clean is nullopt
  };
  std::unordered_map<std::string_view, Cleaned> cleaned;  // by feed name
  std::vector<Station> candidates;
  std::vector<std::string> unmappable;
  std::vector<std::string> transliterated;
  for (const int stop : roots) {
    const Stop& feedStop = feed.stops[stop];
    Station station;
    station.feedName = feedStop.name;
    station.lat = feedStop.lat;
    station.lon = feedStop.lon;
    station.points = {{feedStop.lat, feedStop.lon}};
    station.feedStops = 1;
    // Stops share names (the two sides of a street): each name is cleaned once.
    auto [known, added] = cleaned.try_emplace(feedStop.name);
    if (added) known->second.clean = CleanStopName(feedStop.name, rules, &known->second.character);
    const std::optional<std::string>& clean = known->second.clean;
    const std::string& character = known->second.character;
    if (clean) {
      // A name that cleans away to nothing is named by its place in the file.
      station.clean = clean->empty() ? "stop " + std::to_string(stop + 1) : *clean;
      if (rules.transliterate && HasOtherScript(station.feedName)) {
        transliterated.push_back("\"" + station.feedName + "\" -> \"" + station.clean + "\"");
      }
    } else {
      unmappable.push_back("\"" + station.feedName + "\" (stop " + feedStop.id + ", \"" +
                           character + "\")");
    }
    candidates.push_back(std::move(station));
  }
  if (!unmappable.empty()) {
    std::string message =
        "stop names with characters that have no plain form (give them one "
        "in the rules' [translate] or [rename], or ask for --transliterate):";
    for (const std::string& stop : unmappable) message += "\n  " + stop;
    throw ImportError(message);
  }

  // Same name within a short walk, but for a bay, platform or side: one station.
  std::vector<int> parent(candidates.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Names never meet across stems, so the order they are visited in is of no matter.
  std::unordered_map<std::string, std::vector<int>> byName;
  std::vector<std::string> stems;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    stems.push_back(PlaceStem(candidates[i].clean));
    byName[stems.back()].push_back(int(i));
  }
  std::vector<Station> groups = candidates;  // per union-find root: the points of its group
  for (const auto& [name, members] : byName) {
    for (std::size_t a = 0; a < members.size(); ++a) {
      for (std::size_t b = a + 1; b < members.size(); ++b) {
        // Joined only where every stop of the two is a short walk from every other.
        const int first = Find(parent, members[a]);
        const int second = Find(parent, members[b]);
        if (first == second || !WithinAWalk(groups[first], groups[second])) continue;
        parent[second] = first;
        groups[first].points.insert(groups[first].points.end(), groups[second].points.begin(),
                                    groups[second].points.end());
      }
    }
  }
  Stations result;
  result.transliterated = std::move(transliterated);
  std::vector<int> merged(candidates.size(), kNone);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int top = Find(parent, static_cast<int>(i));
    if (merged[top] == kNone) {
      merged[top] = static_cast<int>(result.stations.size());
      result.stations.push_back(candidates[top]);
      result.stations.back().feedStops = 0;
      result.stations.back().lat = result.stations.back().lon = 0;
      result.stations.back().points = groups[top].points;
    }
    Station& station = result.stations[merged[top]];
    // Bays of one place are named by the place.
    if (candidates[i].clean != station.clean) station.clean = stems[top];
    station.lat += candidates[i].lat;
    station.lon += candidates[i].lon;
    ++station.feedStops;
    merged[i] = merged[top];
  }
  for (Station& station : result.stations) {
    station.lat /= station.feedStops;
    station.lon /= station.feedStops;
    if (station.feedStops > 1) {
      result.joined.push_back("\"" + station.clean + "\": " + std::to_string(station.feedStops) +
                              " stops of that place within " +
                              std::to_string(int(kSameStationMetres)) + " m");
    }
  }
  result.ofStop.assign(feed.stops.size(), kNone);
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    if (root[s] != kNone) result.ofStop[s] = merged[rootIndex[root[s]]];
  }
  return result;
}

}  // namespace qv::gtfs

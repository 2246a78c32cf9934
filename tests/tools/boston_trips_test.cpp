// The subway trips of the built-in Boston city between every ordered pair of core stops,
// held against the MBTA's own station order: every leg is a real ride, every change is at
// one station, no trip uses more lines than needed, none passes a station twice, and none
// rides more than half again the stops of the shortest trip with as many lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/load_system.h"
#include "database/model_access.h"
#include "engine/city_engine.h"
#include "engine/core_search.h"
#include "engine/query_driver.h"
#include "engine/stop_matching.h"
#include "qvcity_test_city.h"

namespace qv {
namespace {

// A name as the program stores a typed one: lower case, apostrophe dropped.
std::string StoredName(std::string name) {
  std::erase(name, '\'');
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// One MBTA service pattern: its stations in travel order, as stored names.
struct Pattern {
  std::string key;
  std::vector<std::string> stations;

  // 1-based position of the station, 0 when the pattern does not serve it.
  int Position(const std::string& station) const {
    const auto at = std::find(stations.begin(), stations.end(), station);
    return at == stations.end() ? 0 : static_cast<int>(at - stations.begin()) + 1;
  }
};

// The patterns of the MBTA station list: a "LINE key | ..." row opens a pattern, an indented
// "Name | stop id | flags" row is its next station.
std::vector<Pattern> ReadMbtaPatterns(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<Pattern> patterns;
  std::string row;
  while (std::getline(in, row)) {
    if (row.starts_with("LINE ")) {
      patterns.push_back({row.substr(5, row.find(' ', 5) - 5), {}});
    } else if (row.starts_with("  ") && !patterns.empty()) {
      const std::size_t begin = row.find_first_not_of(' ');
      const std::size_t end = row.find(" |");
      patterns.back().stations.push_back(StoredName(row.substr(begin, end - begin)));
    }
  }
  return patterns;
}

// Shortest rides over the MBTA patterns, changing only at stations two patterns share.
class MbtaNetwork {
 public:
  explicit MbtaNetwork(std::vector<Pattern> patterns) : patterns_(std::move(patterns)) {}

  const std::vector<Pattern>& patterns() const { return patterns_; }

  // The fewest stops from a to b on exactly `lines` different patterns (1 to 3), each
  // ridden at least one stop; nothing when no such trip exists.
  std::optional<int> Shortest(const std::string& a, const std::string& b, int lines) const {
    std::optional<int> best;
    auto offer = [&](int stops) {
      if (!best || stops < *best) best = stops;
    };
    const int count = static_cast<int>(patterns_.size());
    for (int p = 0; p < count; ++p) {
      const int pa = patterns_[p].Position(a);
      if (pa == 0) continue;
      if (lines == 1) {
        if (const int pb = patterns_[p].Position(b)) offer(std::abs(pa - pb));
        continue;
      }
      for (int q = 0; q < count; ++q) {
        const int qb = patterns_[q].Position(b);
        if (q == p || qb == 0) continue;
        if (lines == 2) {
          ForEachChange(p, q, a, b,
                        [&](int ps, int qs) { offer(std::abs(pa - ps) + std::abs(qs - qb)); });
          continue;
        }
        for (int r = 0; r < count; ++r) {
          if (r == p || r == q) continue;
          ForEachChange(p, r, a, b, [&](int ps, int rs) {
            ForEachChange(r, q, patterns_[r].stations[rs - 1], b, [&](int rt, int qt) {
              if (rt != rs) offer(std::abs(pa - ps) + std::abs(rs - rt) + std::abs(qt - qb));
            });
          });
        }
      }
    }
    return best;
  }

  // 1 to 3, or 4 when three lines do not reach.
  int FewestLines(const std::string& a, const std::string& b) const {
    int lines = 1;
    while (lines <= 3 && !Shortest(a, b, lines)) ++lines;
    return lines;
  }

 private:
  // Calls visit(position on p, position on q) for every station both serve other than the
  // two named ones (a change there would leave a leg without a stop).
  template <typename Visit>
  void ForEachChange(int p, int q, const std::string& notHere, const std::string& norHere,
                     Visit visit) const {
    const Pattern& from = patterns_[p];
    for (int ps = 1; ps <= static_cast<int>(from.stations.size()); ++ps) {
      const std::string& station = from.stations[ps - 1];
      if (station == notHere || station == norHere) continue;
      if (const int qs = patterns_[q].Position(station)) visit(ps, qs);
    }
  }

  std::vector<Pattern> patterns_;
};

// Boston compiled from its source into an engine of the test support.
struct CompiledBoston : CityEngine {
  CompiledBoston() : CityEngine(CityBuilder()) {
    const city::RunResult run = city::RunQvcity("compile " + std::string(QV_SOURCE_DIR) +
                                                "/data/boston --ext .tr1 --dir " + dir.path());
    EXPECT_EQ(run.status, 0) << run.output;
    Load();
  }
};

// The MBTA pattern each line of the city follows (in either direction), by its stations.
std::vector<const Pattern*> PatternOfEachLine(const CityModel& city, const MbtaNetwork& mbta) {
  std::vector<const Pattern*> found(city.general.lineCount + 1, nullptr);
  for (int line = 1; line <= city.general.lineCount; ++line) {
    std::set<std::string> stops;
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      stops.insert(CoreStopName(city, line, index).str());
    }
    for (const Pattern& pattern : mbta.patterns()) {
      if (std::set<std::string>(pattern.stations.begin(), pattern.stations.end()) == stops) {
        found[line] = &pattern;
      }
    }
    EXPECT_NE(found[line], nullptr) << city.general.lineTitle[line].str();
  }
  return found;
}

// What is wrong with the search's trip from start to dest; empty when nothing is.
std::string TripFault(const Engine& engine, const std::vector<const Pattern*>& patternOf,
                      const MbtaNetwork& mbta, const std::string& start, const std::string& dest) {
  const Itinerary& it = engine.it;
  const int fewest = mbta.FewestLines(start, dest);
  if (it.coreKind == 0) {
    return fewest <= 3 ? "no trip, " + std::to_string(fewest) + " lines do" : "";
  }

  std::vector<CoreLeg> legs = {it.coreLegs[kFirstLeg]};
  if (it.coreKind == 3) legs.push_back(it.coreLegs[kMiddleLeg]);
  if (it.coreKind >= 2) legs.push_back(it.coreLegs[kLastLeg]);

  std::string described;
  std::vector<std::string> passed;  // every station of the trip, changes once
  int stops = 0;
  for (const CoreLeg& leg : legs) {
    const Pattern& pattern = *patternOf[leg.line];
    const std::string board = CoreStopName(engine.city(), leg.line, leg.board).str();
    const std::string alight = CoreStopName(engine.city(), leg.line, leg.alight).str();
    described += " / " + pattern.key + " " + board + " - " + alight + " (" +
                 std::to_string(std::abs(leg.board - leg.alight)) + ")";
    const int from = pattern.Position(board);
    const int to = pattern.Position(alight);
    if (from == to || std::abs(from - to) != std::abs(leg.board - leg.alight)) {
      return "not a real ride:" + described;
    }
    if (!passed.empty() && passed.back() != board) return "changes between stations:" + described;
    if (!passed.empty()) passed.pop_back();
    for (int at = from;; at += from < to ? 1 : -1) {
      passed.push_back(pattern.stations[at - 1]);
      if (at == to) break;
    }
    stops += std::abs(from - to);
  }

  const std::string first = passed.front();
  const std::string last = passed.back();
  const StopName startName(start);
  const StopName destName(dest);
  if ((first != start && !AreNearStops(engine.city(), startName, StopName(first))) ||
      (last != dest && !AreNearStops(engine.city(), destName, StopName(last)))) {
    return "rides between other stations:" + described;
  }
  if (it.coreKind > fewest) return std::to_string(fewest) + " lines do:" + described;
  std::vector<std::string> sorted = passed;
  std::sort(sorted.begin(), sorted.end());
  const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  if (twice != sorted.end()) return "passes " + *twice + " twice:" + described;
  const int shortest = mbta.Shortest(first, last, it.coreKind).value_or(stops);
  if (2 * stops > 3 * shortest) {
    return std::to_string(stops) + " stops where " + std::to_string(shortest) + " do:" + described;
  }
  return "";
}

TEST(BostonTrips, EverySubwayTripIsOneARiderWouldTake) {
  const MbtaNetwork mbta(
      ReadMbtaPatterns(std::string(QV_SOURCE_DIR) + "/tests/data/mbta/subway.txt"));
  CompiledBoston boston;
  const CityModel& city = boston.city;
  const std::vector<const Pattern*> patternOf = PatternOfEachLine(city, mbta);
  ASSERT_FALSE(HasFailure());

  std::set<std::string> coreStops;
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      coreStops.insert(CoreStopName(city, line, index).str());
    }
  }
  ASSERT_EQ(coreStops.size(), 125u);

  std::vector<std::string> faults;
  int pairs = 0;
  for (const std::string& start : coreStops) {
    for (const std::string& dest : coreStops) {
      if (start == dest) continue;
      ++pairs;
      StopName p(start);
      StopName q(dest);
      // The entry fields answer a near pair "Stops At Same Place" before any search.
      if (AreNearStops(city, p, q)) continue;
      // Each direction is searched afresh, not taken reversed from the transfer cache.
      boston.engine.transferCache.transferCount = 0;
      ResetQuery(boston.engine);
      SearchCore(boston.engine, p, q);
      const std::string fault = TripFault(boston.engine, patternOf, mbta, start, dest);
      if (!fault.empty()) faults.push_back(start + " -> " + dest + ": " + fault);
    }
  }
  EXPECT_EQ(pairs, 15500);
  std::string shown;
  for (std::size_t k = 0; k < std::min<std::size_t>(faults.size(), 20); ++k) {
    shown += faults[k] + "\n";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " trips are wrong, among them:\n" << shown;
}

}  // namespace
}  // namespace qv

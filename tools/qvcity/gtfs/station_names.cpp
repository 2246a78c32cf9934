/*
 * Gives each served station a stored name that no other has. Stations are grouped by their cut
 * name, so long names that differ only past the cut compete as well; the busiest of a group keeps
 * the name, and the others get a suffix from Distinguishing or a number, fitted in by WithSuffix.
 */
#include "station_names.h"

#include <algorithm>
#include <set>

namespace qv::gtfs {

namespace {

// The name with a suffix, the name cut (at a word) to leave room for it.
std::string WithSuffix(const std::string& clean, const std::string& suffix) {
  // At least one character is left for the name, however long the suffix; the last line then cuts
  // the suffix itself.
  const std::size_t room = kStopNameLength - std::min(kStopNameLength - 1, suffix.size());
  std::string base = CutStopName(clean);
  if (base.size() > room) {
    // One character more than fits, so that a word ending exactly at the limit is kept whole: the
    // blank after it is then found.
    base = base.substr(0, room + 1);
    const auto blank = base.rfind(' ');
    base.resize(blank == std::string::npos || blank == 0 ? room : blank);
  }
  return (base + suffix).substr(0, kStopNameLength);
}

// What serves the station and not the busiest one of its name, two at most: "(2)", "(1/9)".
std::string Distinguishing(const std::set<std::string>& own, const std::set<std::string>& busiest) {
  std::string label;
  int count = 0;
  for (const std::string& text : own) {
    if (busiest.contains(text) || count == 2) continue;
    label += (label.empty() ? "" : "/") + text;
    ++count;
  }
  return label.empty() ? label : " (" + label + ")";
}

}  // namespace

StationNames NameStations(const Stations& stations,
                          const std::map<int, std::set<std::string>>& served,
                          const std::vector<std::int64_t>& departures) {
  StationNames result;
  std::map<std::string, std::vector<int>> byName;
  for (const auto& [station, texts] : served) {
    const std::string& clean = stations.stations[station].clean;
    const std::string name = CutStopName(clean);
    if (name != clean) result.cut.push_back("\"" + clean + "\" -> \"" + name + "\"");
    byName[name].push_back(station);
  }
  // Holds every group's plain name before any is made, so that a made name cannot take one that a
  // later group keeps.
  std::set<std::string> taken;
  for (const auto& [name, members] : byName) taken.insert(name);
  for (auto& [name, members] : byName) {
    std::stable_sort(members.begin(), members.end(),
                     [&](int a, int b) { return departures[a] > departures[b]; });
    result.names[members.front()] = name;
    const std::set<std::string>& busiest = served.at(members.front());
    int number = 1;
    for (std::size_t m = 1; m < members.size(); ++m) {
      const int station = members[m];
      const std::string& clean = stations.stations[station].clean;
      const std::string suffix = Distinguishing(served.at(station), busiest);
      std::string told = suffix.empty() ? std::string() : WithSuffix(clean, suffix);
      // A route suffix already taken falls back to numbers, starting at 2. The number runs on
      // through the group: three stations with the same routes become "Main St", "Main St 2" and
      // "Main St 3".
      while (told.empty() || !taken.insert(told).second) {
        told = WithSuffix(clean, " " + std::to_string(++number));
      }
      result.names[station] = told;
      result.told.push_back("\"" + name + "\" -> \"" + told + "\"");
    }
  }
  return result;
}

}  // namespace qv::gtfs

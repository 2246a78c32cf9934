/*
 * Picks extra names that lead to a stop where the typed lookup alone would miss it. StopLookupOf
 * gathers the stop names of a source, TypedReaches imitates the lookup over them, and
 * ChooseAliases collects candidates, drops the ambiguous and the taken ones and fills the limit in
 * order of departures. TypedReaches searches StopLookup::other by halves, so that list must be
 * sorted, as StopLookupOf leaves it.
 */
#include "alias_choice.h"

#include <algorithm>
#include <set>

#include "geo.h"
#include "stop_names.h"

namespace qv::gtfs {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The text an alias is looked up by: the traveller's text after tidying, before the street
// abbreviation at its end is expanded. A part that ends in the expansion is written as the
// abbreviation, as signs write it.
std::string AliasName(std::string text) {
  text = TypedForm(text);
  // Four letters off "main street" leave "main st"; three off "park avenue" leave "park ave".
  if (text.ends_with(" street")) text.resize(text.size() - 4);
  if (text.ends_with(" avenue")) text.resize(text.size() - 3);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.substr(0, kStopNameLength);
}

// Cuts a name at dashes, slashes, brackets and commas, and keeps trimmed parts of three characters
// or more that are not just digits. Two parts must survive: "canal st (a)" keeps only "canal st",
// so it yields nothing.
std::vector<std::string> Parts(const std::string& clean) {
  std::vector<std::string> parts;
  std::string part;
  auto close = [&] {
    while (!part.empty() && part.back() == ' ') part.pop_back();
    const auto first = part.find_first_not_of(' ');
    if (first != std::string::npos) part = part.substr(first);
    const bool digits = part.find_first_not_of("0123456789 ") == std::string::npos;
    if (part.size() >= 3 && !digits) parts.push_back(part);
    part.clear();
  };
  for (const char c : clean) {
    if (c == '-' || c == '/' || c == '(' || c == ')' || c == ',') {
      close();
    } else {
      part += c;
    }
  }
  close();
  if (parts.size() < 2) parts.clear();  // a simple name is no compound
  return parts;
}

}  // namespace

// The steps run in the lookup's order and the first that matches decides: a text that is exactly
// another stop's name gives false, even if a later step would have led to stored.
bool TypedReaches(const std::string& text, const std::string& stored, const StopLookup& stops) {
  const std::string typed = TypedForm(text);
  const auto inOther = [&](const std::string& name) {
    return std::binary_search(stops.other.begin(), stops.other.end(), name);
  };
  if (Contains(stops.core, typed)) return typed == stored;
  if (inOther(typed)) return typed == stored;
  // " square" has 7 characters, so the longest name tried has 30. This goes before completion:
  // with "union city" and "union square" stored, "union" reaches "union square".
  if (typed.size() <= 23 && typed.find("square") == std::string::npos &&
      inOther(typed + " square")) {
    return typed + " square" == stored;
  }
  // Completion: the first name in byte order that begins with the text.
  const auto first = std::lower_bound(stops.other.begin(), stops.other.end(), typed);
  // lower_bound gives the first name not below the text; if any name begins with it, this one
  // does. With "park ave" and "park st" stored, "park" reaches only "park ave".
  return first != stops.other.end() && first->starts_with(typed) && *first == stored;
}

// Core names are gathered first, because a route stop that is also on the core is left out of
// other. Core names stay in line order and may repeat.
StopLookup StopLookupOf(const city::CitySource& source) {
  StopLookup lookup;
  for (const city::CoreLineSource& line : source.lines) {
    for (const city::NamedStop& stop : line.stops) lookup.core.push_back(stop.name);
  }
  for (const city::RouteSource& route : source.routes) {
    for (const city::RouteStopSource& stop : route.stops) {
      if (!Contains(lookup.core, stop.stop)) lookup.other.push_back(stop.stop);
    }
  }
  // unique drops only equal neighbours, so the sort has to come first.
  std::sort(lookup.other.begin(), lookup.other.end());
  lookup.other.erase(std::unique(lookup.other.begin(), lookup.other.end()), lookup.other.end());
  return lookup;
}

// Pre: departures has an entry for each station in names and nearestKept, and each nearest station
// is in names, or at() throws.
AliasChoice ChooseAliases(const Stations& stations, const std::map<int, std::string>& names,
                          const std::vector<std::int64_t>& departures, const StopLookup& stops,
                          const std::map<int, int>& nearestKept) {
  struct Wanted {
    std::int64_t departures;
    std::string name;
    std::string stop;
  };
  std::map<std::string, std::set<std::string>> holders;  // an alias name: the stops it could be
  std::vector<Wanted> wanted;
  auto wantFor = [&](int station, const std::string& text, const std::string& stored,
                     std::vector<Wanted>& list) {
    const std::string alias = AliasName(text);
    // A text that already finds its stop is not recorded in holders either, so it makes no other
    // alias ambiguous.
    if (alias.empty() || alias == stored || TypedReaches(text, stored, stops)) return;
    holders[alias].insert(stored);
    list.push_back({departures[station], alias, stored});
  };
  auto want = [&](int station, const std::string& text) {
    wantFor(station, text, names.at(station), wanted);
  };
  for (const auto& [station, stored] : names) {
    const std::string& clean = stations.stations[station].clean;
    // A name told apart from another station's is that station's when typed whole.
    if (clean.size() > kStopNameLength && CutStopName(clean) == stored) {
      want(station, clean.substr(0, kStopNameLength));
    }
    for (const std::string& part : Parts(clean)) want(station, part);
  }
  auto busiestFirst = [](std::vector<Wanted>& list) {
    // Stations with equal departures keep the order of their index, since both maps are walked in
    // key order; the same input gives the same aliases.
    std::stable_sort(list.begin(), list.end(),
                     [](const Wanted& a, const Wanted& b) { return a.departures > b.departures; });
  };
  busiestFirst(wanted);
  std::vector<Wanted> leftOut;
  for (const auto& [station, nearest] : nearestKept) {
    const Station& from = stations.stations[station];
    const Station& to = stations.stations[nearest];
    if (DistanceMetres(from.lat, from.lon, to.lat, to.lon) > kLeftOutAliasMetres) continue;
    wantFor(station, CutStopName(from.clean), names.at(nearest), leftOut);
  }
  busiestFirst(leftOut);
  // Sorted apart and appended: a kept station with 5 departures still goes before a left-out one
  // with 5000.
  wanted.insert(wanted.end(), leftOut.begin(), leftOut.end());
  AliasChoice choice;
  std::set<std::string> spent;
  for (const Wanted& alias : wanted) {
    // A name that reaches a stop as typed, or one that stands for several, would hide them.
    const std::string typed = TypedForm(alias.name);
    // holders must be complete by now, as a left-out station can make a kept station's part
    // ambiguous. The insert comes last, so only a name that passed the other tests is marked
    // spent; a repeat for the same stop is skipped without being counted.
    if (holders[alias.name].size() > 1 || Contains(stops.core, alias.name) ||
        Contains(stops.other, alias.name) || Contains(stops.core, typed) ||
        Contains(stops.other, typed) || !spent.insert(alias.name).second) {
      continue;
    }
    // Tested after the filters, so unspent counts usable names only: 103 of them give 100 aliases
    // and 3 unspent.
    if (static_cast<int>(choice.aliases.size()) == kMaxAliases) {
      ++choice.unspent;
      continue;
    }
    choice.aliases.push_back({.name = alias.name, .stop = alias.stop});
  }
  return choice;
}

}  // namespace qv::gtfs

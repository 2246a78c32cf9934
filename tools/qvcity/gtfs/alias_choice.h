#pragma once
// Aliases for the names a traveller types that the lookup would not reach: the whole name of
// a station whose stored name was cut, and the parts of compound names ("Times Sq-42 St"
// is typed "Times Sq"); then the names of stations left out, for the kept stop nearest to
// them. At most 100, the busiest stations first; a part that more than one station holds is
// no alias.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "city_source.h"
#include "stations.h"

namespace qv::gtfs {

inline constexpr int kMaxAliases = 100;

struct StopLookup {
  std::vector<std::string> core;   // core stop names
  std::vector<std::string> other;  // other stop names, in byte order, each once
};

// True when typing text finds the stop of that stored name: exactly on the core, or on the
// other network exactly, with " square" added, or as the first name that begins with it.
bool TypedReaches(const std::string& text, const std::string& stored, const StopLookup& stops);

struct AliasChoice {
  std::vector<city::AliasSource> aliases;
  int unspent = 0;  // wanted aliases beyond the 100
};

// The names of the source's core stops and route stops.
StopLookup StopLookupOf(const city::CitySource& source);

// A station left out this close to the kept stop nearest to it may be typed for that stop.
inline constexpr double kLeftOutAliasMetres = 400;

// nearestKept: per station left out, the named station nearest to it; the aliases left after
// the names of kept stations go to the busiest stations left out within a short walk.
AliasChoice ChooseAliases(const Stations& stations, const std::map<int, std::string>& names,
                          const std::vector<std::int64_t>& departures, const StopLookup& stops,
                          const std::map<int, int>& nearestKept);

}  // namespace qv::gtfs

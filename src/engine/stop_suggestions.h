#pragma once
// Names a query would find no stop for, and the stored names a traveller who typed one most
// likely meant.

#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "engine/engine.h"

namespace qv {

// At most this many suggestions for a name.
inline constexpr std::size_t kMaxSuggestions = 3;

struct UnmatchedName {
  StopName name;  // as the entry field hands it on
  bool isDestination = false;
  std::vector<StopName> suggestions;  // stored names or aliases, the likeliest first
};

// Pre: both names as the entry fields hand them on, both non-empty; city is the engine's.
// The search's own matching (aliases, abbreviations, " square" and " station", completion)
// decides, so a name is reported exactly when the search would find no stop for it. None
// when the two are one place: the entry fields answer that before any search. Leaves the
// engine's query reset.
std::vector<UnmatchedName> UnmatchedNames(Engine& engine, const CityModel& city,
                                          const StopName& start, const StopName& dest);

// Up to kMaxSuggestions stored stop names and alias names close to name (after the
// abbreviations are expanded): by edit distance to the whole name or to its beginning,
// then in byte order. None is so far off that it would be a guess, and none is an alias that
// stands for no stop.
std::vector<StopName> SuggestStopNames(const CityModel& city, const StopName& name);

}  // namespace qv

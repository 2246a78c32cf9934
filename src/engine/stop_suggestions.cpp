/*
 * Runs both names of a query through the search's own matching and, for each end that finds no
 * stop, ranks stored names by closeness to what was typed. Candidates start as the distinct stops,
 * are adjusted by the alias table, then filtered, sorted and cut to the limit. The matching writes
 * its results into the engine's query, so the query is reset before and after it.
 */
#include "engine/stop_suggestions.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "database/name_text.h"
#include "engine/name_closeness.h"
#include "engine/stop_matching.h"
#include "engine/stops.h"

namespace qv {

std::vector<StopName> SuggestStopNames(const CityModel& city, const StopName& name) {
  StopName typed = name;
  ExpandStreetAbbreviation(typed);
  std::set<std::string> stops;
  for (const ListedStop& stop : DistinctStops(city)) stops.insert(stop.name.str());
  // Only what matches when typed: the first alias of a name replaces it, so a name is offered
  // only when that alias stands for a stop.
  std::set<std::string> stored = stops;
  std::set<std::string> aliasNames;
  for (int k = 1; k <= city.aliasCount; ++k) {
    const Alias& alias = city.aliases[k];
    // Table order decides, as in the matching: a repeated alias name fails to insert and its later
    // entries are skipped.
    if (!aliasNames.insert(alias.aliasName.str()).second) continue;
    if (stops.contains(alias.stopName.str())) {
      stored.insert(alias.aliasName.str());
    } else {
      // An alias can share its name with a real stop; typing that name would lead to the alias's
      // unknown stop, so the name is withdrawn.
      stored.erase(alias.aliasName.str());
    }
  }

  std::vector<std::tuple<int, int, std::string>> ranked;  // closeness, whole distance, name
  for (const std::string& candidate : stored) {
    const int closeness = Closeness(typed.view(), candidate);
    if (closeness > FarthestCloseness(typed.view())) continue;
    ranked.emplace_back(closeness, EditDistance(typed.view(), candidate), candidate);
  }
  // Tuples compare from left to right, so with equal closeness the smaller whole distance wins:
  // (1, 1, "b") precedes (1, 4, "a").
  std::sort(ranked.begin(), ranked.end());
  std::vector<StopName> suggestions;
  for (const auto& [closeness, distance, candidate] : ranked) {
    if (suggestions.size() == kMaxSuggestions) break;
    suggestions.emplace_back(candidate);
  }
  return suggestions;
}

std::vector<UnmatchedName> UnmatchedNames(Engine& engine, const CityModel& city,
                                          const StopName& start, const StopName& dest) {
  if (start == dest || AreNearStops(city, start, dest)) return {};
  ResetQuery(engine);
  // Matching may rewrite its arguments, so it works on copies and the names are reported as they
  // were given.
  StopName p = start;
  StopName q = dest;
  const QueryMatch match = MatchQueryEnds(engine, p, q);
  const bool startFound = match.start.found || engine.it.startOtherRecord != 0;
  const bool destFound = match.dest.found || engine.it.destOtherRecord != 0;
  ResetQuery(engine);

  std::vector<UnmatchedName> unmatched;
  if (!startFound) unmatched.push_back({start, false, SuggestStopNames(city, start)});
  if (!destFound) unmatched.push_back({dest, true, SuggestStopNames(city, dest)});
  return unmatched;
}

}  // namespace qv

/*
 * Finds which ends of a query match no stop and proposes stored names close to them.
 * UnmatchedNames runs the engine's matching for both ends, and for each one that fails
 * SuggestStopNames ranks stop names and aliases by edit distance. The query state in the engine is
 * reset before and after, so call it when the last query's results are no longer needed.
 */
#include "cli/stop_suggestions.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cli/stops.h"
#include "database/name_text.h"
#include "engine/query_driver.h"
#include "engine/stop_matching.h"

namespace qv {

namespace {

// A beginning matched counts one edit more than the whole name, so "harvard" comes before
// "harvard avenue" for "harvrd".
int Closeness(std::string_view typed, std::string_view stored) {
  // For "harvrd", "harvard" scores 1; "harvard avenue" is 8 edits away as a whole, but its
  // beginning is 1 away, so it scores 2.
  return std::min(EditDistance(typed, stored), EditDistance(typed, stored, true) + 1);
}

// Further off than this is a guess: one edit in four characters, and at least one.
int FarthestCloseness(std::string_view typed) {
  // Integer division: 3 characters allow 1 edit, 6 allow 2, 8 allow 3.
  return 1 + static_cast<int>(typed.size()) / 4;
}

}  // namespace

int EditDistance(std::string_view a, std::string_view b, bool prefixOfB) {
  // rows[i][j]: the distance between the first i characters of a and the first j of b.
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::vector<int>> rows(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) rows[i][0] = static_cast<int>(i);
  std::iota(rows[0].begin(), rows[0].end(), 0);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      int best = std::min({rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + change});
      // Two neighbouring characters swapped count as one edit: "ab" to "ba" costs 1, not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, rows[i - 2][j - 2] + 1);
      }
      rows[i][j] = best;
    }
  }
  if (!prefixOfB) return rows[n][m];
  // The last row holds the distance from all of a to each beginning of b, the empty one included.
  return *std::min_element(rows[n].begin(), rows[n].end());
}

std::vector<StopName> SuggestStopNames(const CityModel& city, const StopName& name) {
  StopName typed = name;
  ExpandStreetAbbreviation(typed);
  // The set drops names that are both stop and alias, so none is suggested twice.
  std::set<std::string> stored;
  for (const ListedStop& stop : DistinctStops(city)) stored.insert(stop.name.str());
  for (int k = 1; k <= city.aliasCount; ++k) stored.insert(city.aliases[k].aliasName.str());

  std::vector<std::tuple<int, int, std::string>> ranked;  // closeness, whole distance, name
  for (const std::string& candidate : stored) {
    const int closeness = Closeness(typed.view(), candidate);
    if (closeness > FarthestCloseness(typed.view())) continue;
    ranked.emplace_back(closeness, EditDistance(typed.view(), candidate), candidate);
  }
  // Tuples sort by closeness, then whole distance, then name, which makes the order the same on
  // each run.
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
  StopName p = start;
  StopName q = dest;
  const QueryMatch match = MatchQueryEnds(engine, p, q);
  // Settled before the second ResetQuery, since both flags also read the records in engine.it.
  const bool startFound = match.start.found || engine.it.startOtherRecord != 0;
  const bool destFound = match.dest.found || engine.it.destOtherRecord != 0;
  ResetQuery(engine);

  std::vector<UnmatchedName> unmatched;
  if (!startFound) unmatched.push_back({start, false, SuggestStopNames(city, start)});
  if (!destFound) unmatched.push_back({dest, true, SuggestStopNames(city, dest)});
  return unmatched;
}

}  // namespace qv

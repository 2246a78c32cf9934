#include "engine/stop_matching.h"

#include <array>

#include "database/model_access.h"
#include "database/stop_names.h"

namespace qv {

namespace {

// A typed name no other stop has is tried once more with " square" added, while it has
// room for it (30 characters in all) and does not hold the word already.
constexpr std::size_t kLongestNameForSquare = 23;

// The first core stop of that name, in line order and then stop order; with an index, the
// first line whose first index of the name is not 0.
CoreMatch FindCoreStop(const CityModel& city, const SearchIndex* index, const StopName& name) {
  if (index) {
    const int id = index->core.IdOf(name.view());
    for (int line = 1; line <= city.general.lineCount && id != 0; ++line) {
      const int first = index->core.firstIndex[static_cast<std::size_t>(id)][line];
      if (first != 0) return {true, line, first};
    }
    return {};
  }
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      if (city.coreStopNames[line][index] == name) return {true, line, index};
    }
  }
  return {};
}

// The first alias of that name in table order stands for its stop.
void ApplyAlias(const CityModel& city, StopName& name) {
  for (int k = 1; k <= city.aliasCount; ++k) {
    if (city.aliases[k].aliasName == name) {
      name = city.aliases[k].stopName;
      return;
    }
  }
}

std::int16_t& OtherRecordOf(Itinerary& it, int end) {
  return end == 0 ? it.startOtherRecord : it.destOtherRecord;
}

// A name found nowhere is tried again with the text before its first " station", then
// before its first " square" (neither may open the name).
constexpr std::array<std::string_view, 2> kDroppedWords = {" station", " square"};

// One end with its retries; a shortened name is kept only when a core line holds it.
CoreMatch MatchEndWithRetries(Engine& engine, StopName& name, int end) {
  CoreMatch match = MatchOneEnd(engine, name, end);
  for (std::string_view dropped : kDroppedWords) {
    if (match.found || OtherRecordOf(engine.it, end) != 0 || engine.it.retryCore) break;
    const std::size_t at = name.view().find(dropped);
    if (at == std::string_view::npos || at == 0) continue;
    StopName shortened(name.view().substr(0, at));
    // An other stop found for the shortened name stays that end's other stop.
    const CoreMatch retry = MatchOneEnd(engine, shortened, end);
    if (retry.found) {
      name = shortened;
      match = retry;
    }
  }
  return match;
}

}  // namespace

bool AreNearStops(const CityModel& city, const StopName& a, const StopName& b) {
  const auto& slots = city.general.nearStops;
  for (int s = 1; s <= 2 * city.nearPairCount; s += 2) {
    if ((a == slots[s] && b == slots[s + 1]) || (b == slots[s] && a == slots[s + 1])) return true;
  }
  return false;
}

CoreMatch MatchOneEnd(Engine& engine, StopName& name, int end) {
  Itinerary& it = engine.it;
  const CityModel& city = engine.city();
  // The core part of a mixed trip searches names the mixed search took from the tables;
  // expanding them again could turn a stored "x st." into a name no line holds.
  if (!it.retryCore) ExpandStreetAbbreviation(name);
  const CoreMatch match = FindCoreStop(city, engine.Index(), name);
  if (it.retryCore) return match;

  std::int16_t& record = OtherRecordOf(it, end);
  bool& inOther = end == 0 ? it.startInOther : it.destInOther;
  record = 0;
  if (city.routeStopCount == 0) return match;

  StopRun run = FindStopRun(city, name, true, engine.context.messages);
  if (!run.found && name.size() <= kLongestNameForSquare &&
      name.view().find("square") == std::string_view::npos) {
    const StopName withSquare(name.str() + " square");
    run = FindStopRun(city, withSquare, true, engine.context.messages);
    if (run.found) name = withSquare;
  }
  // A name no core line holds and no other stop has exactly may be the beginning of an
  // other stop's name: the first such stop in name order completes it.
  if (!run.found && !match.found) {
    run = FindStopRun(city, name, false, engine.context.messages);
    if (run.found) name = RouteStopName(city, run.index);
  }
  if (run.found) {
    record = static_cast<std::int16_t>(run.index);
    inOther = true;
  }
  return match;
}

QueryMatch MatchQueryEnds(Engine& engine, StopName& start, StopName& dest) {
  // The names of a retried core part are stored names already, not aliases.
  if (!engine.it.retryCore) {
    ApplyAlias(engine.city(), start);
    ApplyAlias(engine.city(), dest);
  }
  QueryMatch match;
  match.start = MatchEndWithRetries(engine, start, 0);
  match.dest = MatchEndWithRetries(engine, dest, 1);
  return match;
}

}  // namespace qv

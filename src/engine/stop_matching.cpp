#include "engine/stop_matching.h"

#include <array>

#include "database/model_access.h"
#include "database/stop_names.h"

namespace qv {

namespace {

// A typed name no other stop has is tried once more with " square" added, while it has
// room for it (30 characters in all) and does not hold the word already.
constexpr std::size_t kLongestNameForSquare = 23;

// The first core stop of that name, in line order and then stop order.
CoreMatch FindCoreStop(const SearchPrimitives& form, const StopName& name) {
  int index = 0;
  const int line = form.FirstLineOf(name, form.IdOf(name), index);
  if (line == 0) return {};
  return {true, line, index};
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

// A stored name as it reaches the lookups when typed as shown: the entry's tidying and
// rewrites, then the abbreviations expanded.
StopName TypedForm(const StopName& stored, int end) {
  StopName typed = stored;
  TidyTypedName(typed);
  RewriteTypedName(typed, end == 1);
  ExpandStreetAbbreviation(typed);
  return typed;
}

// The first stored name, core stops in line order and then the other stops in name order,
// that the entry's rewrites turn into `searched` but that is not `searched` itself (such as
// "the pines", "o'hare" or "elm st"); empty when none.
StopName StoredNameTypedAs(const CityModel& city, const StopName& searched, int end) {
  auto typedAs = [&](const StopName& stored) {
    return !stored.empty() && stored != searched && TypedForm(stored, end) == searched;
  };
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      if (typedAs(city.coreStopNames[line][index])) return city.coreStopNames[line][index];
    }
  }
  for (int k = 1; k <= city.routeStopCount; ++k) {
    const StopName& stored = RouteStopName(city, k);
    if (typedAs(stored)) return stored;
  }
  return {};
}

// Looks the stored name up as it is, without the rewrites meant for typed text.
CoreMatch MatchStoredName(Engine& engine, StopName& name, const StopName& stored, int end) {
  const CityModel& city = engine.city();
  name = stored;
  const CoreMatch match = FindCoreStop(engine.Primitives(), name);
  if (city.routeStopCount == 0) return match;
  const StopRun run = FindStopRun(city, name, true, engine.context.messages);
  if (run.found) {
    OtherRecordOf(engine.it, end) = static_cast<std::int16_t>(run.index);
    (end == 0 ? engine.it.startInOther : engine.it.destInOther) = true;
  }
  return match;
}

// One end with its " station" and " square" retries; a shortened name is kept only when a
// core line holds it.
CoreMatch MatchWithDroppedWords(Engine& engine, StopName& name, int end) {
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

// One end with its retries. A name found nowhere may be a stored name that typing rewrites:
// it then stands for that name, so every stored name can be reached by typing it as shown.
CoreMatch MatchEndWithRetries(Engine& engine, StopName& name, int end) {
  CoreMatch match = MatchWithDroppedWords(engine, name, end);
  if (match.found || OtherRecordOf(engine.it, end) != 0 || engine.it.retryCore) return match;
  const StopName stored = StoredNameTypedAs(engine.city(), name, end);
  if (stored.empty()) return match;
  return MatchStoredName(engine, name, stored, end);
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
  const CoreMatch match = FindCoreStop(engine.Primitives(), name);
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

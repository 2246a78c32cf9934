/*
 * Resolves route stops, terminals and core stops to names, and counts the stops between two
 * records of a route. A route stop's name comes from the core table when its line is in use and
 * otherwise from the non-core names; a terminal is first found as a record and then named the same
 * way. Names come back as references into the model or to a constant, so a caller must not hold
 * one across a reload.
 */
#include "database/model_access.h"

#include <algorithm>

namespace qv {

bool IsCoreStopRef(const CityModel& model, StopRef ref) {
  return ref.stopLine >= 1 && ref.stopLine <= model.general.lineCount && ref.stopIndex >= 1 &&
         ref.stopIndex <= model.general.lineStopCount[ref.stopLine];
}

const StopName& CoreStopName(const CityModel& model, int line, int index) {
  // The test is against the table's capacity, not the counts in use, so an index past a line's
  // last stop still returns whatever that slot holds.
  if (!OneBased<int, kMaxLines>::InRange(line) || !OneBased<int, kMaxLineStops>::InRange(index)) {
    return kBlankStopName;
  }
  return model.coreStopNames[line][index];
}

const StopName& RouteStopName(const CityModel& model, int k) {
  if (k < 1 || k > model.routeStopCount) return kBlankStopName;
  const RouteStop& stop = model.routeStops[k];
  if (stop.stopLine >= 1 && stop.stopLine <= model.general.lineCount) {
    return CoreStopName(model, stop.stopLine, stop.stopIndex);
  }
  const std::vector<StopName>& names = model.otherStopNames.names;
  // A line above lineCount means a non-core stop. Testing for values below 1 first keeps a
  // negative index from turning into a huge size_t.
  if (stop.stopLine < 1 || stop.stopIndex < 1 ||
      static_cast<std::size_t>(stop.stopIndex) > names.size()) {
    return kBlankStopName;
  }
  return names[static_cast<std::size_t>(stop.stopIndex - 1)];
}

const StopName& TerminalName(const CityModel& model, int a, int b) {
  const RouteStop& from = model.routeStops[a];
  // Equal places give 'e'. With a at place 5 and b at place 2 the rider heads for the 's' end.
  const char wanted = model.routeStops[b].place < from.place ? 's' : 'e';
  for (int i = 1; i <= model.routeStopCount; ++i) {
    const RouteStop& stop = model.routeStops[i];
    if (stop.terminal == wanted && stop.routeText == from.routeText) return RouteStopName(model, i);
  }
  return kEmptyStopName;
}

bool IsCoreStopName(const CityModel& model, std::string_view name) {
  // The stored names hold no more than kCapacity characters, so an uncut longer name could never
  // match.
  const std::string_view wanted = name.substr(0, StopName::kCapacity);
  for (int line = 1; line <= model.general.lineCount; ++line) {
    const int stops = std::min<int>(model.lineStopCounts[line], kMaxLineStops);
    for (int index = 1; index <= stops; ++index) {
      if (model.coreStopNames[line][index] == wanted) return true;
    }
  }
  return false;
}

int CountStopsBetween(const CityModel& model, int a, int b) {
  const int lo = std::min(model.routeStops[a].place, model.routeStops[b].place);
  const int hi = std::max(model.routeStops[a].place, model.routeStops[b].place);
  // Starting at 1 counts one of the two end stops: places 3 and 7 with stops at 4, 5 and 6 give 4.
  int count = 1;
  int k = a;
  for (int step = 0; step < model.routeStopCount; ++step) {
    const int place = model.routeStops[k].place;
    if (place > lo && place < hi) ++count;
    k = model.routeStops[k].prevSameRoute;
    // Normally the ring leads back to a. A link out of range also ends the walk, and the step
    // limit ends one caught in a loop that misses a.
    if (k == a || k < 1 || k > model.routeStopCount) break;
  }
  return count;
}

}  // namespace qv

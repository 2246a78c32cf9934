/*
 * Derives lookup values from the city tables and answers whether a system has anything to search.
 * The Compute functions copy or count at the moment of the call, so they must run again after
 * their source tables change. CoreHasStops depends on this: it reads the derived per-line counts,
 * not those of the general record.
 */
#include "database/city_model.h"

#include <cassert>

namespace qv {

namespace {

bool SomeCoreLineHasStops(const CityModel& city) {
  for (int line = 1; line <= city.general.lineCount; ++line) {
    if (city.lineStopCounts[line] > 0) return true;
  }
  return false;
}

}  // namespace

CityModel::CityModel() {
  for (int line = 1; line <= 3; ++line) lineOptions[line].spareColour = kMaxColour;
  SetRouteStopCount(*this, 0);
}

void SetRouteStopCount(CityModel& model, int count) {
  assert(count >= 0 && count <= kMaxRouteStops);
  model.routeStopCount = count;
  // The whole record is reset first, so when the table shrinks nothing of the old record stays
  // beside the sentinel.
  model.routeStops[count + 1] = RouteStop{};
  model.routeStops[count + 1].stopLine = kSentinelStopLine;
}

void ComputeGeneralDerivedValues(CityModel& model) {
  const GeneralSetup& general = model.general;
  int filledSlots = 0;
  for (int slot = 1; slot <= 2 * kMaxNearPairs; ++slot) {
    if (!general.nearStops[slot].empty()) ++filledSlots;
  }
  // A half-filled pair is dropped: 5 filled slots give 2 pairs.
  model.nearPairCount = filledSlots / 2;
  for (int line = 1; line <= kMaxLines; ++line) {
    const bool inUse = line <= general.lineCount;
    // Lines past lineCount get 0 and an empty title, whatever the record still holds for them.
    model.lineStopCounts[line] = inUse ? general.lineStopCount[line] : 0;
    model.shortLineTitles[line] = inUse ? general.lineShortTitle[line].view().substr(0, 18) : "";
  }
}

void ComputeStopGroupFirst(CityModel& model) {
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const bool sameStop = k > 1 && model.routeStops[k].ref() == model.routeStops[k - 1].ref();
    // Only neighbours are compared: stops A, A, B, A give 1, 1, 3, 4.
    model.StopGroupFirst[k] = static_cast<std::int16_t>(sameStop ? model.StopGroupFirst[k - 1] : k);
  }
}

void ComputeDayOnlyRoutes(CityModel& model) {
  for (int k = 1; k <= model.otherRouteCount; ++k) {
    model.DayOnlyRoute[k] = IsDayOnlyCode(model.otherRoutes[k].dayCode);
  }
}

bool SystemUndefined(const GeneralSetup& general) {
  return general.coreName.empty() && general.otherName.empty();
}

bool CoreHasStops(const CityModel& city) {
  return !city.general.coreName.empty() && city.general.lineCount > 0 && SomeCoreLineHasStops(city);
}

}  // namespace qv

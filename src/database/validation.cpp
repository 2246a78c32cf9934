/*
 * Brings loaded counts, indexes and links into range by changing them in place, and reports
 * whether anything changed. The general setup has to be repaired first: its line count and stop
 * counts are the limits the other repairs check against, and the line count also bounds their
 * loops. NamesMissing only looks and changes nothing.
 */
#include "database/validation.h"

#include <algorithm>

#include "database/model_access.h"
#include "database/route_order.h"

namespace qv {

namespace {

template <typename T>
bool ClampTo(T& value, T limit) {
  if (value <= limit) return false;
  value = limit;
  return true;
}

bool LegPossible(const TransferLeg& leg, const GeneralSetup& general) {
  // Reads lineStopCount at the leg's line, so the line must be tested first; the && order below
  // sees to that.
  auto onLine = [&](int index) { return index >= 1 && index <= general.lineStopCount[leg.line]; };
  return leg.line >= 1 && leg.line <= general.lineCount && onLine(leg.boardIndex) &&
         onLine(leg.alightIndex);
}

// With 12 stops, a start of 20 and an end of 0 become 12 and 1; a start above the end is left so.
bool RepairRange(RangeTitle& range, int stops) {
  if (range.startIndex == 0) return false;  // an empty entry; its other bytes mean nothing
  if (stops == 0) {
    range.startIndex = 0;
    return true;
  }
  const auto last = static_cast<std::uint8_t>(stops);
  bool repaired = ClampTo(range.startIndex, last);
  if (range.endIndex == 0) {
    range.endIndex = 1;
    repaired = true;
  }
  // ClampTo stands on the left so that it runs even when a repair is already noted; swapped, ||
  // would skip it.
  return ClampTo(range.endIndex, last) || repaired;
}

}  // namespace

bool RepairGeneralSetup(GeneralSetup& general) {
  bool repaired = ClampTo(general.lineCount, static_cast<std::uint8_t>(kMaxLines));
  for (int line = 1; line <= kMaxLines; ++line) {
    repaired |= ClampTo(general.lineStopCount[line], static_cast<std::uint8_t>(kMaxLineStops));
    repaired |= ClampTo(general.lineColour[line], kMaxColour);
  }
  return repaired;
}

bool RepairTransferCache(TransferCache& cache, const GeneralSetup& general) {
  bool repaired = ClampTo(cache.transferCount, kMaxTransfers);
  int kept = 0;
  for (int k = 1; k <= cache.transferCount; ++k) {
    const TransferCacheEntry& entry = cache.entries[k];
    if (LegPossible(entry.first, general) && LegPossible(entry.last, general) &&
        LegPossible(entry.middle, general)) {
      // Compacts in place: kept never passes k, so no unread entry is overwritten. If only entry 2
      // of 3 is impossible, entry 3 moves to 2 and the count becomes 2.
      cache.entries[++kept] = entry;
    }
  }
  repaired |= kept != cache.transferCount;
  cache.transferCount = kept;
  return repaired;
}

bool RepairLineOptions(OneBased<LineOptions, kMaxLines>& options, const GeneralSetup& general) {
  bool repaired = false;
  for (int line = 1; line <= 3; ++line) repaired |= ClampTo(options[line].spareColour, kMaxColour);
  for (int line = 1; line <= general.lineCount; ++line) {
    for (int k = 1; k <= kRangesPerLine; ++k) {
      repaired |= RepairRange(options[line].carDirections[k], general.lineStopCount[line]);
      repaired |= RepairRange(options[line].carSigns[k], general.lineStopCount[line]);
    }
  }
  return repaired;
}

bool RepairRouteStops(CityModel& model) {
  bool repaired = false;
  const auto nowhere = StopRef{static_cast<std::int16_t>(model.general.lineCount + 1), 0};
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    const bool coreLine = stop.stopLine <= model.general.lineCount;
    if (coreLine && !IsCoreStopRef(model, stop.ref())) {
      stop.SetRef(nowhere);
      repaired = true;
    }
    // Tested after the reference may have changed above, so the flag is judged by the repaired
    // reference.
    if (stop.isCore && !IsCoreStopRef(model, stop.ref())) {
      stop.isCore = false;
      repaired = true;
    }
  }
  if (!RouteRingsSound(model)) {
    RebuildRouteRings(model);
    repaired = true;
  }
  return repaired;
}

bool NamesMissing(const CityModel& model) {
  const std::size_t names = model.otherStopNames.names.size();
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const RouteStop& stop = model.routeStops[k];
    if (stop.stopLine > model.general.lineCount &&
        static_cast<std::size_t>(stop.stopIndex) > names && stop.stopIndex > 0) {
      return true;
    }
  }
  return false;
}

}  // namespace qv

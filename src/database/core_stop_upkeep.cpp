#include "database/core_stop_upkeep.h"

#include "database/model_access.h"
#include "database/stop_names.h"

namespace qv {

namespace {

bool HasRouteStops(const CityModel& model) {
  return !model.general.otherName.empty() && model.routeStopCount > 0;
}

void PointAt(CityModel& model, RouteStop& stop, StopRef to) {
  stop.SetRef(to);
  stop.isCore = to.stopLine <= model.general.lineCount;
}

// Route stops are matched by the name they show, not by a binary search for one run: a
// stop served in two runs (a table not yet sorted again) still follows its name.
bool Named(const CityModel& model, int k, const StopName& name) {
  return RouteStopName(model, k) == name.view();
}

bool MoveToNewCoreStop(CityModel& model, const StopName& name, int line, int index,
                       bool shiftLine) {
  const StopRef to{static_cast<std::int16_t>(line), static_cast<std::int16_t>(index)};
  bool changed = false;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    // Records on an earlier line stay, since the first line holding a name wins. A record moved
    // here must not also take the shift below, or it would end one index too far.
    if (stop.stopLine >= line && Named(model, k, name)) {
      PointAt(model, stop, to);
      changed = true;
    } else if (shiftLine && stop.stopLine == line && stop.stopIndex >= index) {
      // Inserting at index 3 turns 3 into 4 and leaves 2 alone.
      ++stop.stopIndex;
      changed = true;
    }
  }
  return changed;
}

// Route stops of the name at (line, index) move to where the name lives without it; every
// other route stop of the line above index moves down by one. The line's names are not yet
// moved.
bool RouteStopsLeaveCoreStop(CityModel& model, FileSystem& files, int line, int index) {
  const StopName wanted = model.coreStopNames[line][index];
  bool changed = false;
  bool resolved = false;
  StopRef home;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    if (Named(model, k, wanted)) {
      // Looked up only when a route uses the name, so that no unused name is appended.
      if (!resolved) home = ResolveStopRef(model, files, wanted, line);
      resolved = true;
      PointAt(model, stop, home);
      changed = true;
    } else if (stop.stopLine == line && stop.stopIndex > index) {
      --stop.stopIndex;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool AfterCoreStopAdded(CityModel& model, int line, int index) {
  if (!HasRouteStops(model)) return false;
  return MoveToNewCoreStop(model, model.coreStopNames[line][index], line, index, false);
}

bool InsertCoreStop(CityModel& model, int line, int index, std::string_view name) {
  // The route stops are re-pointed first: they are matched by the names the line shows now.
  const bool changed =
      HasRouteStops(model) && MoveToNewCoreStop(model, StopName(name), line, index, true);
  auto& names = model.coreStopNames[line];
  auto& express = model.lineOptions[line].expressStop;
  const int count = ++model.general.lineStopCount[line];
  for (int k = count; k > index; --k) {
    names[k] = names[k - 1];
    express[k] = express[k - 1];
  }
  names[index] = name;
  express[index] = false;
  return changed;
}

bool RemoveCoreStop(CityModel& model, FileSystem& files, int line, int index) {
  // As for an insertion, the route stops go first, while the line still shows the name.
  const bool changed = HasRouteStops(model) && RouteStopsLeaveCoreStop(model, files, line, index);
  auto& names = model.coreStopNames[line];
  auto& express = model.lineOptions[line].expressStop;
  const int count = model.general.lineStopCount[line]--;
  for (int k = index; k < count; ++k) {
    names[k] = names[k + 1];
    express[k] = express[k + 1];
  }
  names[count] = StopName();
  express[count] = false;
  return changed;
}

bool HandOverLineStops(CityModel& model, FileSystem& files, int line) {
  if (!HasRouteStops(model)) return false;
  // The names that leave the core join the name file in the line's order, as handing the
  // stops over first to last would append them.
  for (int index = 1; index <= model.general.lineStopCount[line]; ++index) {
    const StopName& name = model.coreStopNames[line][index];
    for (int k = 1; k <= model.routeStopCount; ++k) {
      if (Named(model, k, name)) {
        ResolveStopRef(model, files, name, line);
        break;
      }
    }
  }
  bool changed = false;
  // From the last stop: a removal renumbers only the stops after it, which are gone.
  for (int index = model.general.lineStopCount[line]; index >= 1; --index) {
    changed = RemoveCoreStop(model, files, line, index) || changed;
  }
  return changed;
}

bool LowerRouteStopsAbove(CityModel& model, int line) {
  bool changed = false;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    if (stop.stopLine > line) {
      --stop.stopLine;
      changed = true;
    }
  }
  return changed;
}

bool RaiseRouteStopsFrom(CityModel& model, int line) {
  bool changed = false;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    if (stop.stopLine >= line) {
      ++stop.stopLine;
      changed = true;
    }
  }
  return changed;
}

void AssignStop(CityModel& model, FileSystem& files, int k, std::string_view name) {
  PointAt(model, model.routeStops[k], ResolveStopRef(model, files, name, 0));
}

void ClearLineRanges(CityModel& model, int line) {
  LineOptions& options = model.lineOptions[line];
  for (RangeTitle& range : options.carDirections) range.startIndex = 0;
  for (RangeTitle& range : options.carSigns) range.startIndex = 0;
  // These entries belong to the general record, so an edit of one line clears offsets 0, 3, 6 and
  // so on for all lines.
  for (std::size_t entry = 0; entry < model.general.reserved2024.size(); entry += 3) {
    model.general.reserved2024[entry] = 0;
  }
}

}  // namespace qv

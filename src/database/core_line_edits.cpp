/*
 * Edits whole core lines and single stops in the model. A line's data is spread over parallel
 * tables, which ClearLine and MoveLine treat together. Route stops refer to a core stop by line
 * and index, so an edit that shifts numbers also calls the upkeep functions that renumber them,
 * and the derived values are computed again once the counts are final.
 */
#include "database/core_line_edits.h"

#include "database/core_stop_upkeep.h"
#include "database/near_stop_names.h"

namespace qv {

namespace {

void ClearLine(CityModel& model, int line) {
  GeneralSetup& general = model.general;
  general.lineStopCount[line] = 0;
  general.lineTitle[line] = "";
  general.lineShortTitle[line] = "";
  general.lineColour[line] = kMaxColour;
  general.reservedPerLine[static_cast<std::size_t>(line - 1)] = 0;
  model.coreStopNames[line] = {};
  // Records 1 to 3 carry the route colours, which belong to the position, not the line.
  const std::uint8_t spareColour = model.lineOptions[line].spareColour;
  model.lineOptions[line] = LineOptions{};
  model.lineOptions[line].spareColour = spareColour;
}

void MoveLine(CityModel& model, int from, int to) {
  GeneralSetup& general = model.general;
  general.lineStopCount[to] = general.lineStopCount[from];
  general.lineTitle[to] = general.lineTitle[from];
  general.lineShortTitle[to] = general.lineShortTitle[from];
  general.lineColour[to] = general.lineColour[from];
  general.reservedPerLine[static_cast<std::size_t>(to - 1)] =
      general.reservedPerLine[static_cast<std::size_t>(from - 1)];
  model.coreStopNames[to] = model.coreStopNames[from];
  const std::uint8_t spareColour = model.lineOptions[to].spareColour;
  model.lineOptions[to] = model.lineOptions[from];
  model.lineOptions[to].spareColour = spareColour;
}

// Call it after the stop count has changed, because the derived per-line counts are copied from
// the general record.
void StopsChanged(CityModel& model, int line) {
  ClearLineRanges(model, line);
  ComputeGeneralDerivedValues(model);
}

}  // namespace

bool AppendCoreLine(CityModel& model, std::string_view longTitle, std::string_view shortTitle) {
  GeneralSetup& general = model.general;
  const int line = ++general.lineCount;
  ClearLine(model, line);
  general.lineTitle[line] = longTitle;
  general.lineShortTitle[line] = shortTitle;
  ComputeGeneralDerivedValues(model);
  return RaiseRouteStopsFrom(model, line);
}

bool DeleteCoreLine(CityModel& model, FileSystem& files, int line) {
  GeneralSetup& general = model.general;
  // Taken first: the hand-over removes the line's stops.
  const auto names = model.coreStopNames[line];
  const int stops = general.lineStopCount[line];
  bool changed = HandOverLineStops(model, files, line);
  for (int later = line + 1; later <= general.lineCount; ++later) MoveLine(model, later, later - 1);
  ClearLine(model, general.lineCount);
  --general.lineCount;
  // The call stands left of the ||, so it runs even when changed is already true.
  changed = LowerRouteStopsAbove(model, line) || changed;
  for (int index = 1; index <= stops; ++index) ForgetGoneCoreName(model, names[index].view());
  ComputeGeneralDerivedValues(model);
  return changed;
}

int FindLineStop(const CityModel& model, int line, std::string_view name) {
  for (int index = 1; index <= model.general.lineStopCount[line]; ++index) {
    // Stored names end at 30 characters, so a longer name finds nothing.
    if (model.coreStopNames[line][index] == name) return index;
  }
  return 0;
}

bool AddLineStop(CityModel& model, int line, std::string_view name) {
  const int index = ++model.general.lineStopCount[line];
  model.coreStopNames[line][index] = name;
  StopsChanged(model, line);
  return AfterCoreStopAdded(model, line, index);
}

void RenameLineStop(CityModel& model, int line, int index, std::string_view name) {
  const StopName old = model.coreStopNames[line][index];
  // Line and index stay the same, so route stops pointing here need no renumbering.
  model.coreStopNames[line][index] = name;
  RenameGoneCoreName(model, old.view(), name);
  StopsChanged(model, line);
}

bool InsertLineStop(CityModel& model, int line, int index, std::string_view name) {
  const bool changed = InsertCoreStop(model, line, index, name);
  StopsChanged(model, line);
  return changed;
}

bool DeleteLineStop(CityModel& model, FileSystem& files, int line, int index) {
  // A copy, since the removal overwrites this slot with the next stop's name or blanks it.
  const StopName name = model.coreStopNames[line][index];
  const bool changed = RemoveCoreStop(model, files, line, index);
  ForgetGoneCoreName(model, name.view());
  StopsChanged(model, line);
  return changed;
}

}  // namespace qv

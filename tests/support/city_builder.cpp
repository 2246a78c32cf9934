/*
 * Collects lines, routes and aliases as plain lists, then turns them into numbered model tables
 * and, on request, writes these out as data files. The adding methods record what they are given,
 * and Build works on copies, so one builder can be built several times. Build keeps a fixed order:
 * core names first, because looking up a route stop depends on them, then routes with their stops,
 * sorting, rings and aliases, and the derived values last.
 */
#include "support/city_builder.h"

#include <algorithm>
#include <stdexcept>

#include "database/file_names.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "database/table_images.h"

namespace qv {

namespace {

// Core names win over other names, and the first line that has the name is taken. A name outside
// the core gets lineCount + 1 as its line and its 1-based position in the name table as its index;
// in a city of two lines the first such name is {3, 1}. Unknown names are appended, so the call
// can change the model.
StopRef RefFor(CityModel& model, const std::string& name) {
  for (int line = 1; line <= model.general.lineCount; ++line) {
    for (int index = 1; index <= model.general.lineStopCount[line]; ++index) {
      if (model.coreStopNames[line][index] == name) {
        return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(index)};
      }
    }
  }
  std::vector<StopName>& names = model.otherStopNames.names;
  auto known =
      std::find_if(names.begin(), names.end(), [&](const StopName& n) { return n == name; });
  if (known == names.end()) known = names.insert(names.end(), StopName(name));
  return {static_cast<std::int16_t>(model.general.lineCount + 1),
          static_cast<std::int16_t>(known - names.begin() + 1)};
}

void Put(FileSystem& files, std::string_view base, const std::string& extension,
         const std::vector<std::uint8_t>& bytes) {
  if (!files.Replace(DataFileName(base, extension), bytes).ok()) {
    throw std::runtime_error("cannot write " + DataFileName(base, extension));
  }
}

}  // namespace

CityBuilder::CityBuilder() {
  general_.systemName = "Test City";
  general_.coreName = "Subway";
  general_.otherName = "Bus";
  general_.lockState = static_cast<std::uint8_t>(LockState::kLockedWithCore);
}

CityBuilder& CityBuilder::Line(std::string_view title, const std::vector<std::string>& stops) {
  lines_.push_back(stops);
  // Keeps express_ parallel to lines_, so that Build and Express can index it by line - 1.
  express_.emplace_back();
  const int line = static_cast<int>(lines_.size());
  general_.lineCount = static_cast<std::uint8_t>(line);
  general_.lineStopCount[line] = static_cast<std::uint8_t>(stops.size());
  general_.lineTitle[line] = title;
  general_.lineShortTitle[line] = title;
  return *this;
}

CityBuilder& CityBuilder::Route(std::string_view text, const std::vector<StopAtPlace>& stops,
                                std::int16_t dayCode, std::int16_t weekendCode) {
  routes_.push_back({std::string(text), stops, dayCode, weekendCode});
  return *this;
}

CityBuilder& CityBuilder::AliasFor(std::string_view aliasName, std::string_view stopName) {
  aliases_.emplace_back(aliasName, stopName);
  return *this;
}

CityBuilder& CityBuilder::NearPair(std::string_view first, std::string_view near) {
  // A pair takes an odd slot and the even one after it, so the search looks at slots 1, 3, 5 and
  // on.
  int slot = 1;
  while (slot < 2 * kMaxNearPairs && !general_.nearStops[slot].empty()) slot += 2;
  general_.nearStops[slot] = first;
  general_.nearStops[slot + 1] = near;
  return *this;
}

CityBuilder& CityBuilder::NoTurn(std::string_view stop) {
  int slot = 1;
  while (slot < kNoTurnStops && !general_.noTurnStops[slot].empty()) ++slot;
  general_.noTurnStops[slot] = stop;
  return *this;
}

CityBuilder& CityBuilder::Express(int line, const std::vector<int>& stops) {
  // Replaces any earlier list for the line; at() throws when no such line was added.
  express_.at(static_cast<std::size_t>(line - 1)) = stops;
  return *this;
}

CityModel CityBuilder::Build(const std::string& extension) const {
  CityModel model;
  model.general = general_;
  for (int line = 1; line <= static_cast<int>(lines_.size()); ++line) {
    const std::vector<std::string>& stops = lines_[static_cast<std::size_t>(line - 1)];
    for (int index = 1; index <= static_cast<int>(stops.size()); ++index) {
      model.coreStopNames[line][index] = stops[static_cast<std::size_t>(index - 1)];
    }
    LineOptions& options = model.lineOptions[line];
    for (int stop : express_[static_cast<std::size_t>(line - 1)]) options.expressStop[stop] = true;
    // Counted on the flags, not on the list given, so a stop listed twice counts once and a single
    // express stop leaves hasExpress false.
    options.hasExpress =
        std::count(options.expressStop.begin(), options.expressStop.end(), true) >= 2;
  }

  model.otherStopNames.fileName = DataFileName(kCramdonFile, extension);
  model.otherStopNames.fileCode = io::kOk;
  std::vector<PlannedRoute> routes = routes_;
  // This is text order, not number order: "C10" comes before "C2". Other stop names are numbered
  // while the sorted list is walked, so their order follows it and not the order of the Route
  // calls.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const PlannedRoute& a, const PlannedRoute& b) { return a.text < b.text; });
  int count = 0;
  for (const PlannedRoute& route : routes) {
    OtherRoute& entry = model.otherRoutes[++model.otherRouteCount];
    entry.routeText = route.text;
    entry.dayCode = route.dayCode;
    entry.weekendCode = route.weekendCode;
    // The route editor lists a route's stops by place, equal places in entry order.
    std::vector<StopAtPlace> byPlace = route.stops;
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const StopAtPlace& a, const StopAtPlace& b) { return a.place < b.place; });
    std::vector<int> stopList;
    for (const StopAtPlace& planned : byPlace) {
      RouteStop& stop = model.routeStops[++count];
      stop.SetRef(RefFor(model, planned.name));
      stop.routeText = route.text;
      // Cast to one byte, so places must be 0 to 255; 300 would come out as 44.
      stop.place = static_cast<std::uint8_t>(planned.place);
      stopList.push_back(count);
    }
    SetRouteStopCount(model, count);
    for (int k : stopList)
      model.routeStops[k].isCore = IsCoreStopRef(model, model.routeStops[k].ref());
    // stopList holds positions in the unsorted table, so the ends are marked before SortRouteStops
    // puts the records in another order.
    MarkRouteEnds(model, stopList);
  }
  SortRouteStops(model);
  RebuildRouteRings(model);

  std::vector<std::pair<std::string, std::string>> aliases = aliases_;
  std::stable_sort(aliases.begin(), aliases.end());
  for (const auto& [aliasName, stopName] : aliases) {
    model.aliases[++model.aliasCount] = {StopName(aliasName), StopName(stopName)};
  }

  ComputeGeneralDerivedValues(model);
  ComputeStopGroupFirst(model);
  ComputeDayOnlyRoutes(model);
  return model;
}

void CityBuilder::WriteFiles(FileSystem& files, const std::string& extension) const {
  WriteCityFiles(Build(extension), files, extension);
}

void WriteCityFiles(const CityModel& model, FileSystem& files, const std::string& extension) {
  Put(files, kGeneralFile, extension, GeneralImage(model));
  Put(files, kSubwayFile, extension, CoreStopNamesImage(model));
  Put(files, kDirectFile, extension, LineOptionsImage(model));
  if (model.transferCache.transferCount > 0) {
    Put(files, kThreeFile, extension, TransferCacheImage(model.transferCache));
  }
  if (model.aliasCount > 0)
    Put(files, kNortonFile, extension, AliasesImage(model, model.aliasCount));
  // One condition covers both files, so routes without a single stop are written to neither. A
  // file skipped here is not removed if it was there already.
  if (model.routeStopCount > 0) {
    Put(files, kRalphFile, extension, RouteStopsImage(model));
    Put(files, kAliceFile, extension, OtherRoutesImage(model));
  }
  if (!model.otherStopNames.names.empty()) {
    Put(files, kCramdonFile, extension, OtherStopNamesImage(model));
  }
}

}  // namespace qv

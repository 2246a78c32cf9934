// The other network and the aliases: what the manager's route editor and alias list enter.

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "builder_steps.h"
#include "database/alias_order.h"
#include "database/model_access.h"
#include "database/record_codec.h"
#include "database/route_order.h"
#include "database/stop_names.h"
#include "database/work_files.h"
#include "model_queries.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

constexpr std::string_view kNameFile = "cramdon";

// The name file starts as the source's list when it gives one (names no route uses, or an
// order of its own); ResolveStopRef appends every other name as it is first used.
void StartNameFile(const CitySource& source, FileSystem& work, CityModel& model) {
  OtherStopNames& file = model.otherStopNames;
  file.fileName = std::string(kNameFile);
  for (const std::string& name : source.otherStopNames.value_or(std::vector<std::string>())) {
    file.names.emplace_back(name);
  }
  if (!work.Replace(file.fileName, EncodeRecords(std::span<const StopName>(file.names))).ok()) {
    throw std::runtime_error("cannot write the work directory's name file");
  }
  file.fileCode = io::kOk;
}

// The routes in route-text order (byte order, as the route table keeps them).
std::vector<const RouteSource*> RoutesInTextOrder(const CitySource& source) {
  std::vector<const RouteSource*> routes;
  for (const RouteSource& route : source.routes) routes.push_back(&route);
  std::stable_sort(routes.begin(), routes.end(),
                   [](const RouteSource* a, const RouteSource* b) { return a->route < b->route; });
  return routes;
}

OtherRoute RouteRecord(const RouteSource& route) {
  OtherRoute record;
  record.routeText = route.route;
  record.dayCode =
      static_cast<std::int16_t>(route.dayCode.value_or(route.dayOnly ? kDayOnly : kDayAndNight));
  record.weekendCode = static_cast<std::int16_t>(
      route.weekendCode.value_or(route.weekdayOnly ? kWeekdaysOnly : kEveryDay));
  record.reserved = route.reserved;
  return record;
}

void EnterRoutes(const CitySource& source, FileSystem& work, CityModel& model) {
  int routeCount = 0;
  int stopCount = 0;
  for (const RouteSource* route : RoutesInTextOrder(source)) {
    if (route->routeRecord && routeCount < kMaxOtherRoutes) {
      model.otherRoutes[++routeCount] = RouteRecord(*route);
    }
    for (const RouteStopSource& stop : route->stops) {
      if (stopCount == kMaxRouteStops) break;
      RouteStop& record = model.routeStops[++stopCount];
      record = RouteStop{};
      record.SetRef(ResolveStopRef(model, work, stop.stop, 0));
      record.isCore = record.stopLine <= model.general.lineCount;
      record.routeText = route->route;
      record.place = static_cast<std::uint8_t>(stop.place);
      record.inRange = stop.inRange;
    }
  }
  model.otherRouteCount = routeCount;
  SetRouteStopCount(model, stopCount);
}

void BuildAliases(const CitySource& source, CityModel& model, SourceErrors& errors) {
  std::vector<Alias> aliases;
  for (const AliasSource& alias : source.aliases) {
    if (!alias.stop.empty() && !IsStopOfCity(model, alias.stop)) {
      errors.Add(kAliasesToml, alias.line,
                 "alias " + QuotedText(alias.name) + " stands for " + QuotedText(alias.stop) +
                     ", which is no stop of the city");
    }
    aliases.push_back({alias.name, alias.stop});
  }
  model.aliasCount = std::min<int>(static_cast<int>(aliases.size()), kMaxAliases);
  std::copy_n(aliases.begin(), model.aliasCount, model.aliases.all().begin());
  SortAliases(model, model.aliasCount);
}

}  // namespace

void BuildNetwork(const CitySource& source, FileSystem& work, CityModel& model,
                  SourceErrors& errors, DatabaseMessages& messages) {
  StartNameFile(source, work, model);
  EnterRoutes(source, work, model);
  // The manager's save of the other network: stop-name order and the rings.
  SaveOtherNetwork(model, work, messages);
  MarkAllRouteEnds(model);
  BuildAliases(source, model, errors);
}

}  // namespace qv::city

// routes.toml: the other routes with their stops and places, and the optional full list of
// the non-core stop names.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "database/records.h"
#include "database/stop_names.h"
#include "file_readers.h"
#include "text_bytes.h"
#include "toml_fields.h"

namespace qv::city {

namespace {

// Checks only the letters a to z. A stored byte above 127, such as an accented code page 437
// letter, is never counted as lower case.
bool HasLowerCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Fills route.route or leaves it empty when there is no usable text. ReadRoutesToml relies on that
// and leaves a route with empty text out of its duplicate check. Text that is in lower case or
// marks a deleted stop is reported but kept, so later messages can still name the route.
void ReadRouteText(FieldReader& fields, RouteSource& route) {
  if (!fields.Has("route")) {
    fields.errors().Add(kRoutesToml, fields.line(), "\"route\" is missing in [[route]]");
    return;
  }
  // The limit of 3 counts stored bytes, after the conversion from UTF-8, so an accented letter
  // with a code page 437 byte uses up one place and not two.
  route.route = fields.Text("route", 3);
  const int line = LineOf(*fields.Node("route"));
  // Text has already reported a wrong type, an unmappable character or too long a text by
  // returning empty, so the checks below would have nothing to judge.
  if (route.route.empty()) return;
  if (HasLowerCase(route.route)) {
    fields.errors().Add(kRoutesToml, line,
                        "route text " + QuotedText(route.route) +
                            " must be in upper case, as the route editor keeps it");
  } else if (route.route == kDeletedRouteText) {
    fields.errors().Add(kRoutesToml, line, "route text \"XXX\" marks a deleted route stop");
  }
}

// Reads both flags first, because each optional code is then held against its flag. A code that is
// absent, or was refused as out of range, skips its check, so one mistake gives one message.
void ReadCodes(FieldReader& fields, RouteSource& route) {
  route.dayOnly = fields.Flag("day_only", false);
  route.weekdayOnly = fields.Flag("weekday_only", false);
  route.dayCode = fields.OptionalInteger("day_code", INT16_MIN, INT16_MAX);
  route.weekendCode = fields.OptionalInteger("weekend_code", INT16_MIN, INT16_MAX);
  // The two sides must agree in both directions. With day_code 250 the range test is true, so
  // day_only must be true; with day_code 150 it is false, so day_only = true is reported.
  if (route.dayCode && (*route.dayCode >= 201 && *route.dayCode <= 799) != route.dayOnly) {
    fields.errors().Add(kRoutesToml, fields.line(),
                        "day_code " + std::to_string(*route.dayCode) +
                            " disagrees with day_only (201 to 799 is a day-only route)");
  }
  // Same pattern with a single value: weekend_code 0 without weekday_only compares true with false
  // and is reported, and so is weekend_code 5 with weekday_only = true.
  if (route.weekendCode && (*route.weekendCode == 0) != route.weekdayOnly) {
    fields.errors().Add(kRoutesToml, fields.line(),
                        "weekend_code " + std::to_string(*route.weekendCode) +
                            " disagrees with weekday_only (0 is a weekday-only route)");
  }
}

// Reads the stops in the order given and appends each one even when something in it was reported,
// so that the counts and the order check go on over the whole list.
void ReadStops(FieldReader& fields, RouteSource& route) {
  const std::string where = "the stops of route " + QuotedText(route.route);
  ForEachTable(fields.Array("stops"), kRoutesToml, "a route stop", fields.errors(),
               [&](const toml::table& table) {
                 FieldReader stop(table, kRoutesToml, where, fields.errors());
                 RouteStopSource entry;
                 entry.line = stop.line();
                 entry.stop = stop.StopName("stop", true);
                 // OptionalInteger gives nullopt both for a missing key and for a bad value, and
                 // reports only the bad value. The missing key therefore needs its own message
                 // here.
                 if (!stop.Has("place")) {
                   fields.errors().Add(kRoutesToml, entry.line, "\"place\" is missing");
                 }
                 const std::optional<int> place = stop.OptionalInteger("place", 0, 255);
                 entry.place = place.value_or(0);
                 entry.inRange = stop.Flag("in_range", false);
                 stop.RejectUnknownKeys();
                 // Tested with == and not >=, while the stops past the limit are still appended:
                 // the size passes through the limit once, so a route that is far too long gets
                 // one message, at its first stop too many.
                 if (static_cast<int>(route.stops.size()) == kMaxRouteStopsOnRoute) {
                   fields.errors().Add(kRoutesToml, entry.line,
                                       Ordinal(kMaxRouteStopsOnRoute + 1) + " stop (" +
                                           QuotedText(entry.stop) + ") on route " +
                                           QuotedText(route.route) + ": a route holds at most " +
                                           std::to_string(kMaxRouteStopsOnRoute));
                 }
                 if (place && !route.stops.empty() && entry.place < route.stops.back().place) {
                   fields.errors().Add(kRoutesToml, entry.line,
                                       "place " + std::to_string(entry.place) +
                                           " is below the place " +
                                           std::to_string(route.stops.back().place) +
                                           " of the stop before: stops go in travel order");
                 }
                 route.stops.push_back(std::move(entry));
               });
}

// A missing key leaves otherStopNames unset, while an empty array sets it to an empty list.
// RoutesText in the writer keeps the same distinction.
void ReadOtherStopNames(const toml::array* array, CitySource& city, SourceErrors& errors) {
  if (!array) return;
  std::vector<std::string>& names = city.otherStopNames.emplace();
  for (const toml::node& node : *array) {
    if (static_cast<int>(names.size()) == kMaxOtherStopNames) {
      errors.Add(kRoutesToml, LineOf(node),
                 "more than " + std::to_string(kMaxOtherStopNames) + " other_stop_names");
      return;
    }
    // A refused name comes back empty and is still added, so it counts towards the limit and the
    // later names keep their positions.
    names.push_back(StopNameOf(node, "other stop name", kRoutesToml, errors));
  }
}

}  // namespace

// Reads the root keys, then each [[route]] through the helpers above, and adds every route to the
// city even after errors. The caller must therefore look at errors before using the result. Limits
// that span routes, and repeated route texts, are checked here because a helper sees one route at
// a time.
void ReadRoutesToml(const toml::table& root, CitySource& city, SourceErrors& errors) {
  FieldReader file(root, kRoutesToml, "routes.toml", errors);
  ReadOtherStopNames(file.Array("other_stop_names"), city, errors);
  std::map<std::string, int> firstLine;
  int routeStops = 0;
  ForEachTable(
      file.Array("route"), kRoutesToml, "[[route]]", errors, [&](const toml::table& table) {
        FieldReader fields(table, kRoutesToml, "[[route]]", errors);
        RouteSource route;
        route.line = fields.line();
        ReadRouteText(fields, route);
        // Node does no type check, so the type is tested here. The name is kept as the UTF-8 text
        // of the source and not converted to stored bytes, unlike the route text and the stop
        // names.
        if (const toml::node* name = fields.Node("name"); name && !name->is_string()) {
          errors.Add(kRoutesToml, LineOf(*name), "\"name\" must be a string");
        } else if (name) {
          route.name = name->as_string()->get();
        }
        ReadCodes(fields, route);
        const Bytes reserved = fields.Hex("reserved", 3);
        // Hex returns at most the 3 bytes asked for, which is the size of route.reserved, so the
        // copy cannot run past it. A shorter value fills only the front.
        std::copy(reserved.begin(), reserved.end(), route.reserved.begin());
        route.routeRecord = fields.Flag("route_record", true);
        ReadStops(fields, route);
        fields.RejectUnknownKeys();

        if (!route.route.empty()) {
          // emplace leaves an existing entry alone, so a third use of the same route text still
          // points to the line of the first.
          auto [known, added] = firstLine.emplace(route.route, route.line);
          if (!added) {
            errors.Add(kRoutesToml, route.line,
                       "route " + QuotedText(route.route) + " is already given at line " +
                           std::to_string(known->second));
          }
        }
        if (static_cast<int>(city.routes.size()) == kMaxOtherRoutes) {
          errors.Add(
              kRoutesToml, route.line,
              Ordinal(kMaxOtherRoutes + 1) + " route: at most " + std::to_string(kMaxOtherRoutes));
        }
        const int before = routeStops;
        routeStops += static_cast<int>(route.stops.size());
        // True only for the route that carries the total over the limit, so this is reported once.
        // If the limit were 100, with 98 stops before and 5 in this route, the total becomes 103
        // and index 100 - 98 = 2 picks the third stop, the 101st of all. The index stays inside
        // the route because the new total is above the limit.
        if (before <= kMaxRouteStops && routeStops > kMaxRouteStops) {
          errors.Add(kRoutesToml,
                     route.stops[static_cast<std::size_t>(kMaxRouteStops - before)].line,
                     Ordinal(kMaxRouteStops + 1) + " route stop: a system holds at most " +
                         std::to_string(kMaxRouteStops));
        }
        // The route is moved from here, so its stops must be counted and its line used before this
        // point.
        city.routes.push_back(std::move(route));
      });
  file.RejectUnknownKeys();
}

}  // namespace qv::city

/*
 * Traces each stop and route of a feed to what it became in the city, then writes both results as
 * CSV text. StopOutcomesOf maps every stop to a station and looks that station up among the city's
 * names; a miss gets a reason and the nearest named station. RouteOutcomesOf first gathers texts
 * and reasons in arrays indexed by feed route, and only then makes rows from them. Stations are
 * indexes into choices.stations.stations, with kNone for no station. The map choices.nearestKept
 * must be filled beforehand, from the same names.
 */
#include "import_outcomes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "geo.h"

namespace qv::gtfs {

namespace {

// The station a stop stands for: its own, or for a station or entrance that no trip calls at,
// that of a platform inside it.
std::vector<int> StationOfEveryStop(const Feed& feed, const Stations& stations) {
  std::vector<int> station = stations.ofStop;
  // From child to parent: the first stop in feed order that has a station gives it to a parent
  // without one, and later siblings leave it alone. Say stop 0 has no station, its platform 1 is
  // at station 5 and its entrance 2 has none: this pass sets stop 0 to 5, and the next sets stop 2
  // to 5.
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    const int parent = feed.stops[s].parent;
    if (station[s] != kNone && parent != kNone && station[parent] == kNone) {
      station[parent] = station[s];
    }
  }
  // From parent to child, and only after the first pass, because a child can take no more than its
  // parent has by then.
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    const int parent = feed.stops[s].parent;
    if (station[s] == kNone && parent != kNone) station[s] = station[parent];
  }
  return station;
}

// The named stations by latitude, searched outwards from a position's latitude until no
// nearer one can follow.
class NearestNamed {
 public:
  // The keys of names are used as indexes into stations, so each must be in range. The cosines are
  // worked out once here, as every search reads them again.
  NearestNamed(const Stations& stations, const std::map<int, std::string>& names) {
    for (const auto& [station, name] : names) {
      const Station& at = stations.stations[station];
      byLatitude_.push_back({at.lat, at.lon, BoundingCos(at.lat), station});
    }
    std::sort(byLatitude_.begin(), byLatitude_.end(),
              [](const Point& a, const Point& b) { return a.lat < b.lat; });
  }

  // kNone when no station is named.
  int operator()(double lat, double lon) const {
    // The first point at or above the wanted latitude. The walk up begins on it and the walk down
    // on the one before it, so no point is looked at twice.
    const auto start =
        std::lower_bound(byLatitude_.begin(), byLatitude_.end(), lat,
                         [](const Point& p, double wanted) { return p.lat < wanted; });
    int best = kNone;
    double nearest = std::numeric_limits<double>::max();
    const double latitudeCos = BoundingCos(lat);
    // False ends the walk in the current direction; true moves on to the next point.
    auto consider = [&](const Point& point) {
      // The latitude difference alone is a lower bound of the distance and never shrinks along a
      // walk, so once it passes the nearest found, the points after it are too far as well. This
      // holds only while the points stay sorted by latitude.
      if (std::abs(point.lat - lat) * kRadians * kEarthRadius > nearest) return false;
      // East-west alone puts most of the band too far: no need for the whole distance.
      const double eastWest = std::abs(point.lon - lon) * kRadians * kEarthRadius *
                              std::min(latitudeCos, point.latitudeCos);
      // Skips this point but not the walk, since the next latitude may hold a point closer in
      // longitude. A bound of -1 makes eastWest zero or less, so such a point gets its full
      // distance measured.
      if (eastWest > nearest * kSafely) return true;
      const double metres = DistanceMetres(lat, lon, point.lat, point.lon);
      // Strictly less, so of two points equally far the one met first stays, and the walk up comes
      // first.
      if (metres < nearest) {
        nearest = metres;
        best = point.station;
      }
      return true;
    };
    for (auto up = start; up != byLatitude_.end() && consider(*up); ++up) {
    }
    // The nearest found on the way up still counts here and can end this walk early. The iterator
    // stands one past the point it tests, which keeps begin() from being stepped over.
    for (auto down = start; down != byLatitude_.begin() && consider(*(down - 1)); --down) {
    }
    return best;
  }

 private:
  struct Point {
    double lat;
    double lon;
    double latitudeCos;
    int station;
  };
  // A bound below the distance is trusted to pass it by more than its rounding.
  static constexpr double kSafely = 1 + 1e-9;

  // Between two latitudes on the globe, the cosine of either bounds that of their mean from
  // below; off the globe (a feed's bad position) no bound is taken.
  static double BoundingCos(double lat) {
    return std::abs(lat) <= 90 ? std::cos(lat * kRadians) : -1;
  }
  std::vector<Point> byLatitude_;
};

// Per station the trips call at: why it has no city name, when it has none.
std::vector<std::string> LeftOutReasons(const ImportChoices& choices) {
  const std::size_t count = choices.stations.stations.size();
  std::vector<bool> cut(count, false);
  std::vector<bool> oneWay(count, false);
  // A station that one line lists both as dropped and as one way counts there as one way, not as
  // cut. The flags add up over all lines and routes: if one line lists station 7 in both and a
  // route lists it as dropped alone, both flags are set and the cut is the reason given.
  auto look = [&](const std::vector<int>& dropped, const std::vector<int>& oneWayOnly) {
    const std::set<int> atOneWay(oneWayOnly.begin(), oneWayOnly.end());
    for (const int station : oneWayOnly) oneWay[station] = true;
    for (const int station : dropped) {
      if (!atOneWay.contains(station)) cut[station] = true;
    }
  };
  for (const CoreLine& line : choices.core.lines) look(line.dropped, line.oneWayOnly);
  for (const CityRoute& route : choices.routes.routes) look(route.dropped, route.oneWayOnly);
  std::vector<std::string> reasons(count);
  // Stations with a city name get a text here too; StopOutcomesOf reads the entry only for those
  // without.
  for (std::size_t s = 0; s < count; ++s) {
    reasons[s] = cut[s]      ? "cut to fit the stops a line or route can hold"
                 : oneWay[s] ? "served one way only"
                             : "its routes are left out";
  }
  return reasons;
}

// A field with a comma, quote or line break is wrapped in quotes and its own quotes are doubled:
// Pier "A" becomes "Pier ""A""". Other fields pass unchanged.
std::string Quoted(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Takes pointers to spare copies of the fields, which must live until the call returns.
std::string Record(const std::vector<const std::string*>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += Quoted(*fields[i]);
  }
  return record + "\r\n";
}

}  // namespace

std::map<int, int> NearestKeptStations(const Stations& stations,
                                       const std::map<int, std::string>& names) {
  std::map<int, int> nearest;
  // Without names there is nothing to be nearest to, so the map stays empty instead of holding
  // kNone for every station.
  if (names.empty()) return nearest;
  const NearestNamed find(stations, names);
  for (std::size_t s = 0; s < stations.stations.size(); ++s) {
    if (names.contains(int(s))) continue;
    const Station& station = stations.stations[s];
    nearest[int(s)] = find(station.lat, station.lon);
  }
  return nearest;
}

// Gives one row per stop, in feed order. A stop is either named, at a station without a name, or
// at no station at all, and the last two differ in where the nearest kept stop is measured from.
std::vector<StopOutcome> StopOutcomesOf(const Feed& feed, const ImportChoices& choices) {
  const std::map<int, std::string>& names = choices.names.names;
  const std::vector<int> stationOf = StationOfEveryStop(feed, choices.stations);
  const NearestNamed find(choices.stations, names);
  const std::vector<std::string> reasons = LeftOutReasons(choices);
  std::vector<StopOutcome> outcomes;
  outcomes.reserve(feed.stops.size());
  for (std::size_t s = 0; s < feed.stops.size(); ++s) {
    const Stop& stop = feed.stops[s];
    StopOutcome outcome;
    outcome.stopId = stop.id;
    outcome.stopName = stop.name;
    const int station = stationOf[s];
    if (const auto named = names.find(station); station != kNone && named != names.end()) {
      outcome.cityName = named->second;
      outcomes.push_back(std::move(outcome));
      continue;
    }
    int nearest = kNone;
    if (station == kNone) {
      outcome.leftOutReason = "no trip calls here";
      // With no station to go by, the search starts from the stop's own position.
      nearest = find(stop.lat, stop.lon);
    } else {
      outcome.leftOutReason = reasons[station];
      // Measured from the station's position, so all stops of one left-out station show the same
      // kept stop.
      if (const auto found = choices.nearestKept.find(station); found != choices.nearestKept.end())
        nearest = found->second;
    }
    // A station in nearestKept that is missing from names would make at() throw. When the city has
    // no names at all, the field stays empty.
    if (nearest != kNone) outcome.nearestKept = names.at(nearest);
    outcomes.push_back(std::move(outcome));
  }
  return outcomes;
}

std::vector<RouteOutcome> RouteOutcomesOf(const Feed& feed, const ImportChoices& choices,
                                          const city::CitySource& source) {
  std::vector<std::string> text(feed.routes.size());
  // The texts of a route's further city routes: its weekday night service, its other patterns.
  std::vector<std::vector<std::string>> moreTexts(feed.routes.size());
  std::vector<std::string> why(feed.routes.size());
  for (std::size_t l = 0; l < choices.core.lines.size(); ++l) {
    // Relies on source.lines having the same order as choices.core.lines.
    text[choices.core.lines[l].route] = source.lines[l].title;
  }
  for (std::size_t r = 0; r < choices.routes.routes.size(); ++r) {
    const CityRoute& route = choices.routes.routes[r];
    const std::string& cityText = choices.texts.texts[r];
    // One city route can stand for two feed routes, so its text goes to both; a route without a
    // partner has kNone there.
    for (const int feedRoute : {route.route, route.partner}) {
      if (feedRoute == kNone) continue;
      if (route.nightCopy || route.variant) {
        moreTexts[feedRoute].push_back(cityText);
      } else {
        text[feedRoute] = cityText;
      }
    }
  }
  // Of several reasons for one route the last written stays: one way replaces a drop, and unchosen
  // replaces both. A reason is shown only if the route ends up without a text.
  for (const DroppedRoute& dropped : choices.routes.dropped) why[dropped.route] = dropped.why;
  for (const int route : choices.core.oneWayRoutes) {
    why[route] = "runs one way only (no trip serves its stations the other way)";
  }
  for (const int route : choices.core.unchosenRoutes) {
    why[route] = "adds no station to the core lines chosen (or no room for an 11th line)";
  }
  std::vector<RouteOutcome> outcomes;
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    const Route& route = feed.routes[r];
    RouteOutcome outcome;
    outcome.routeId = route.id;
    outcome.shortName = route.shortName;
    outcome.routeText = text[r];
    if (text[r].empty()) {
      // A recorded reason comes first, then the missing mode, and what remains is put down to
      // having no trips. A route of type 7 without a mode or a recorded reason reads "route_type 7
      // is not carried, or the rules drop it".
      outcome.leftOutReason =
          !why[r].empty() ? why[r]
          : choices.modes[r] == Mode::kNone
              ? "route_type " + std::to_string(route.type) + " is not carried, or the rules drop it"
              : "no trip in the week";
    }
    outcomes.push_back(outcome);
    for (const std::string& more : moreTexts[r]) {
      outcome.routeText = more;
      outcomes.push_back(outcome);
    }
  }
  return outcomes;
}

// The order of the fields in each record must match this header, as nothing else ties a value to
// its column.
std::string StopsCsv(const std::vector<StopOutcome>& stops) {
  std::string text = "stop_id,stop_name,city_name,left_out_reason,nearest_kept\r\n";
  for (const StopOutcome& stop : stops) {
    text += Record(
        {&stop.stopId, &stop.stopName, &stop.cityName, &stop.leftOutReason, &stop.nearestKept});
  }
  return text;
}

std::string RoutesCsv(const std::vector<RouteOutcome>& routes) {
  std::string text = "route_id,route_short_name,route_text,left_out_reason\r\n";
  for (const RouteOutcome& route : routes) {
    text += Record({&route.routeId, &route.shortName, &route.routeText, &route.leftOutReason});
  }
  return text;
}

}  // namespace qv::gtfs

/*
 * Lays out large synthetic cities as lines and routes handed to CityBuilder. Connections come from
 * names alone: lines and routes meet wherever they are given the same stop name, so the name
 * generators decide which trips exist. Three core layouts pass name replacements per line to
 * CoreLimitCity, while the others place routes stop by stop, some of them along core lines. Each
 * city function returns the builder, and stop names become table entries only when the caller
 * builds it.
 */
#include "support/bench_cities.h"

namespace qv {

namespace {

// Line `line` with stop names "l<line> <index>", then the given names put in place.
std::vector<std::string> LineStops(int line, const LineNames& named) {
  std::vector<std::string> stops;
  const std::string prefix = Numbered("l", line) + " ";
  for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(Numbered(prefix, index));
  // Indexes are 1-based, so (33, "dest") replaces stops[32]. They must lie in 1 to kMaxLineStops,
  // as they are used unchecked; if one is given twice, the later name stays.
  for (const auto& [index, name] : named) stops[static_cast<std::size_t>(index - 1)] = name;
  return stops;
}

constexpr int kLongRoutes = 10;  // at each end
constexpr int kStopsAfterEnd = kMaxRouteStopsOnRoute - 1;
constexpr int kSideStops = kLongRoutes * kStopsAfterEnd;  // 160
constexpr int kFeedersPerSide = 290;
constexpr int kHubs = 145;
constexpr int kPlaceStep = 10;

// Stop k (0-based) of the long routes of one side ("a" or "b").
std::string SideStop(std::string_view side, int k) {
  // For k = 17 this gives 17 / 16 + 1 = 2 and 17 % 16 + 1 = 2, so "a2 2".
  return Numbered(Numbered(side, k / kStopsAfterEnd + 1) + " ", k % kStopsAfterEnd + 1);
}

}  // namespace

std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

CityBuilder CoreLimitCity(const std::vector<LineNames>& lines) {
  CityBuilder city;
  for (int line = 1; line <= kMaxLines; ++line) {
    // `lines` needs an entry for every line up to kMaxLines, an empty one for a line that keeps
    // its generated names.
    city.Line(Numbered("line", line), LineStops(line, lines[static_cast<std::size_t>(line - 1)]));
  }
  for (int slot = 1; slot <= kNoTurnStops; ++slot) city.NoTurn(Numbered("no turn ", slot));
  return city;
}

CityBuilder TwoLineLayout() {
  std::vector<LineNames> lines;
  for (int line = 1; line <= kMaxLines; ++line) {
    LineNames named;
    for (int index = 2; index <= 32; ++index) named.emplace_back(index, Numbered("c", index));
    named.emplace_back(line <= 5 ? 1 : 33, line <= 5 ? "start" : "dest");
    lines.push_back(named);
  }
  return CoreLimitCity(lines);
}

CityBuilder ThreeLinesFoundLayout() {
  std::vector<LineNames> lines;
  for (int line = 1; line <= 4; ++line) lines.push_back({{1, "start"}, {33, "x"}});
  lines.push_back({{32, "x"}, {33, "y"}});
  for (int line = 6; line <= 9; ++line) lines.push_back({{32, "y"}, {33, "dest"}});
  lines.push_back({});
  return CoreLimitCity(lines);
}

CityBuilder ThreeLinesNoTripLayout() {
  std::vector<LineNames> lines;
  for (int line = 1; line <= kMaxLines; ++line) {
    lines.push_back({{line <= 5 ? 1 : 33, line <= 5 ? "start" : "dest"}});
  }
  return CoreLimitCity(lines);
}

CityBuilder FourRideLayout(bool sharedHubs) {
  CityBuilder city;
  for (int route = 1; route <= kLongRoutes; ++route) {
    std::vector<StopAtPlace> fromStart = {{"start", 0}};
    std::vector<StopAtPlace> fromDest = {{"dest", 0}};
    for (int k = 1; k <= kStopsAfterEnd; ++k) {
      const int stop = (route - 1) * kStopsAfterEnd + k - 1;
      fromStart.push_back({SideStop("a", stop), k * kPlaceStep});
      fromDest.push_back({SideStop("b", stop), k * kPlaceStep});
    }
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), fromDest);
  }
  // The two moduli differ, so the pairs vary: s = 0 joins "a1 1" to "hub 0", while s = 160 is back
  // at "a1 1" but with "hub 15". With shared hubs, A1, "0", "290" and B1 make a trip of 4 x 10 =
  // 40 places through "hub 0".
  for (int s = 0; s < kFeedersPerSide; ++s) {
    city.Route(Numbered("", s),
               {{SideStop("a", s % kSideStops), 0}, {Numbered("hub ", s % kHubs), kPlaceStep}});
    const std::string hub = Numbered(sharedHubs ? "hub " : "far hub ", s % kHubs);
    city.Route(Numbered("", kFeedersPerSide + s),
               {{hub, 0}, {SideStop("b", s % kSideStops), kPlaceStep}});
  }
  return city;
}

CityBuilder LimitCityWithFeeders() {
  constexpr int kHubIndex = 17;
  constexpr int kFeederRoutes = 10;
  CityBuilder city;
  city.general().otherName = "Bus";
  auto coreStop = [](int line, int index) {
    return index == kHubIndex ? std::string("hub") : Numbered(Numbered("l", line) + " ", index);
  };
  for (int line = 1; line <= kMaxLines; ++line) {
    std::vector<std::string> stops;
    for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(coreStop(line, index));
    city.Line(Numbered("line ", line), stops);
  }
  for (int route = 1; route <= kFeederRoutes; ++route) {
    std::vector<StopAtPlace> fromStart = {{"start", 0}};
    std::vector<StopAtPlace> toDest = {{"dest", 0}};
    for (int k = 1; k < kMaxRouteStopsOnRoute; ++k) {
      // Every other stop of the line, leaving the hub out.
      const int index = 2 * k - 1 < kHubIndex ? 2 * k - 1 : 2 * k + 1;
      fromStart.push_back({coreStop(route, index), k * 3});
      toDest.push_back({coreStop(kMaxLines + 1 - route, index), k * 3});
    }
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), toDest);
  }
  const int fillers = kMaxOtherRoutes - 2 * kFeederRoutes;
  // Neighbouring fillers share a corner, so the 580 routes form a chain of 581 stops apart from
  // the rest of the city. With the 20 long routes they make 20 x 17 + 580 x 2 = 1500 route stops.
  for (int route = 1; route <= fillers; ++route) {
    city.Route(Numbered("", route),
               {{Numbered("corner ", route), 0}, {Numbered("corner ", route + 1), 5}});
  }
  return city;
}

namespace {

// The stops of a corridor route, ten places apart: `end` and then <side>1..<side>16, or
// <side>1..<side>16 and then `end`.
std::vector<StopAtPlace> CorridorStops(std::string_view end, std::string_view side, bool endFirst) {
  std::vector<StopAtPlace> stops;
  if (endFirst) stops.push_back({std::string(end), 0});
  for (int k = 1; k <= kCorridorStops; ++k) {
    stops.push_back({Numbered(side, k), (endFirst ? k : k - 1) * kPlaceStep});
  }
  if (!endFirst) stops.push_back({std::string(end), kCorridorStops * kPlaceStep});
  return stops;
}

}  // namespace

CityBuilder SharedCorridors(int routes, bool linked) {
  CityBuilder city;
  const std::vector<StopAtPlace> fromStart = CorridorStops("start", "a", true);
  const std::vector<StopAtPlace> toDest = CorridorStops("dest", "b", false);
  for (int route = 1; route <= routes; ++route) {
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), toDest);
  }
  // a1..a16 and b1..b16 have no name in common, so this route is the only connection. Its two
  // records still fit beside the fullest corridors: 1496 + 2 = 1498.
  if (linked) city.Route("L", {{Numbered("a", kCorridorStops), 0}, {"b1", kPlaceStep}});
  return city;
}

CityBuilder OneCorridor(int routes) {
  CityBuilder city;
  for (int route = 1; route <= routes; ++route) {
    // Route 2 starts at c17, where route 1 ends; route 5 covers c65 to c81, and route 6 is back at
    // c1.
    const int first = (route - 1) % kCorridorStretches * kCorridorStops + 1;
    std::vector<StopAtPlace> stops;
    for (int k = 0; k <= kCorridorStops; ++k)
      stops.push_back({Numbered("c", first + k), k * kPlaceStep});
    city.Route(Numbered("C", route), stops);
  }
  return city;
}

namespace {

constexpr int kHubIndex = 17;

// Stop index of line 1 or 2 of the hub cities.
std::string HubLineStop(int line, int index) {
  return index == kHubIndex ? std::string("hub") : Numbered(Numbered("l", line) + " ", index);
}

// Lines 1 and 2 of 33 stops, meeting at their 17th stop.
CityBuilder HubLines() {
  CityBuilder city;
  for (int line = 1; line <= 2; ++line) {
    std::vector<std::string> stops;
    for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(HubLineStop(line, index));
    city.Line(Numbered("line ", line), stops);
  }
  return city;
}

}  // namespace

CityBuilder HubWithCorridorFeeders(int routes) {
  CityBuilder city = HubLines();
  std::vector<StopAtPlace> fromStart = {{"start", 0}};
  std::vector<StopAtPlace> toDest = {{"dest", 0}};
  for (int k = 1; k <= kCorridorStops; ++k) {
    // Every other stop of the line, leaving the hub out.
    const int index = 2 * k - 1 < kHubIndex ? 2 * k - 1 : 2 * k + 1;
    fromStart.push_back({HubLineStop(1, index), k * 3});
    toDest.push_back({HubLineStop(2, index), k * 3});
  }
  for (int route = 1; route <= routes; ++route) {
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), toDest);
  }
  return city;
}

CityBuilder HubWithThroughRoutes(int routes) {
  CityBuilder city = HubLines();
  std::vector<StopAtPlace> stops = {{"f", 0}};
  for (int index = 1; index < kHubIndex; index += 2) stops.push_back({HubLineStop(1, index), 0});
  for (int index = kHubIndex + 2; index < kMaxLineStops; index += 2) {
    stops.push_back({HubLineStop(2, index), 0});
  }
  stops.push_back({"g", 0});
  for (std::size_t k = 0; k < stops.size(); ++k) stops[k].place = static_cast<int>(k) * 3;
  for (int route = 1; route <= routes; ++route) city.Route(Numbered("T", route), stops);
  city.Route("S", {{"start", 0}, {"f", 5}});
  city.Route("D", {{"g", 0}, {"dest", 5}});
  return city;
}

}  // namespace qv

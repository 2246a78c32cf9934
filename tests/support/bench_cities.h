#pragma once
// The cities of the benchmarks, all at the file format's limits, which the differential test
// of the search forms runs as well.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/city_builder.h"

namespace qv {

// "<prefix><n>", built by appending (g++ 12 warns wrongly about "literal" + string).
std::string Numbered(std::string_view prefix, int n);

// 10 lines of 33 stops named "l<line> <index>" but for the given (index, name) of each
// line, and all five no-turn slots in use (none of them a stop, so every change is allowed
// and every check is made).
using LineNames = std::vector<std::pair<int, std::string>>;
CityBuilder CoreLimitCity(const std::vector<LineNames>& lines);

// "start" on lines 1-5, "dest" on lines 6-10, and stops 2-32 shared by every line: every
// pair of boarding and alighting weighs every change.
CityBuilder TwoLineLayout();
// "start" on lines 1-4 (with "x" at their last stop), "dest" on lines 6-9 (with "y"
// before it), and line 5 the only middle line, joining "x" and "y" at its far end: every
// pair of boarding and alighting scans nearly everything before its first candidate.
CityBuilder ThreeLinesFoundLayout();
// "start" on lines 1-5 and "dest" on lines 6-10 with no stop in common: no trip of three
// lines, so every combination is examined to the end.
CityBuilder ThreeLinesNoTripLayout();

// 600 routes and 1500 route stops, the longest routes of 17 stops, and no core. Every trip
// from "start" to "dest" needs four rides and costs at least 40 places, so no pass ends
// early. Ten routes of 17 stops leave "start" and ten leave "dest" (places 0, 10, .., 160);
// 290 two-stop routes join the 160 other stops of the start routes to 145 hubs, and 290
// more join hubs to the stops of the destination routes: with shared hubs a four-ride trip
// exists, with separate hubs there is none.
CityBuilder FourRideLayout(bool sharedHubs);

// 10 lines of 33 stops that all meet at their 17th stop ("hub"), 600 routes and 1500 route
// stops. Ten routes leave "start" and ten reach "dest", each along 16 stops of one line, so
// a mixed trip weighs every pair of core stops of the two sides; 580 two-stop routes fill
// the tables.
CityBuilder LimitCityWithFeeders();

// Cities of many routes along one corridor of stops, sized by how many routes share it.
// Each corridor route has 17 stops, ten places apart. Every one passes `qvcity check`.
constexpr int kCorridorStops = kMaxRouteStopsOnRoute - 1;  // after "start", before "dest"
// Routes sharing a corridor at which the route-stop table is full: 2 x 44 x 17 = 1496.
constexpr int kMostRoutesPerCorridor = kMaxRouteStops / (2 * kMaxRouteStopsOnRoute);

// `routes` routes "A<n>" from "start" along a1..a16 and as many "B<n>" along b1..b16 to
// "dest". Unlinked there is no trip from "start" to "dest", so every pass of the other
// search weighs every candidate; linked, one two-stop route "L" from a16 to b1 makes the
// only trip one of three rides.
CityBuilder SharedCorridors(int routes, bool linked);

// `routes` routes "C<n>" of 17 stops along one corridor c1..c81 of five stretches that
// share their end stops (c17, c33, c49, c65), route n on stretch (n - 1) % 5: from c1 to c81
// takes five rides, one more than a trip may have, so there is no trip and no core for the
// mixed search to try.
CityBuilder OneCorridor(int routes);
constexpr int kCorridorStretches = 5;
constexpr int kMostRoutesOnOneCorridor = kMaxRouteStops / kMaxRouteStopsOnRoute;  // 88

// Two core lines of 33 stops that meet at their 17th stop ("hub"); `routes` bus routes
// "A<n>" from "start" along every other stop of line 1 and as many "B<n>" along line 2 to
// "dest" (the hub left out), so the trip is bus, core, bus and the mixed search weighs
// every pair of the two sides' core stops.
CityBuilder HubWithCorridorFeeders(int routes);
// The same two lines and `routes` bus routes from "f" along every other stop of line 1 and
// then of line 2 to "g"; one bus route joins "start" to "f" and one "g" to "dest". From
// "start" to "dest" both ends get a feeder ride, the rides of both reach the same core
// stops on every route, and a trip whose two rides are on one route is turned down.
CityBuilder HubWithThroughRoutes(int routes);

}  // namespace qv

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

}  // namespace qv

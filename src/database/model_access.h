#pragma once
// The accessors every search, list and editor uses to read stop names from the model.
// They never read out of bounds: a StopRef that points nowhere reads as a single blank.

#include <string_view>

#include "database/city_model.h"

namespace qv {

inline constexpr StopName kBlankStopName{" "};
inline constexpr StopName kEmptyStopName{};

// True when ref is a stop of a core line in use: line 1..lineCount, index 1..its stop count.
bool IsCoreStopRef(const CityModel& model, StopRef ref);

// CoreStopNames[line][index]; a blank outside the table.
const StopName& CoreStopName(const CityModel& model, int line, int index);

// The name of route stop k: a core stop's name, or record stopIndex of the non-core names;
// a blank when that record cannot be read. Pre: 1 <= k <= routeStopCount.
const StopName& RouteStopName(const CityModel& model, int k);

// The end of the route a rider from route stop a to route stop b travels towards: the first
// record of a's route marked 's' (b has a lower place than a) or 'e' (otherwise). Empty when
// no record carries that marker.
const StopName& TerminalName(const CityModel& model, int a, int b);

// True when some stop of a core line in use has exactly this name (cut to 30 characters).
bool IsCoreStopName(const CityModel& model, std::string_view name);

// The stops ridden from route stop a to route stop b of one route: 1 plus every stop of the
// ring whose place lies strictly between theirs. The walk stops after routeStopCount steps.
int CountStopsBetween(const CityModel& model, int a, int b);

}  // namespace qv

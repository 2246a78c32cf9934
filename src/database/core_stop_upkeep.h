#pragma once
// Keeping the other network's stop references right while the core lines are edited: a
// route stop always points at the stop of its name on the first core line that holds it,
// or at the name's record in the name file, and follows its name when core stops are
// added, inserted or deleted and when a whole line goes. Each operation returns true when
// a route stop was re-pointed or renumbered (the route-stop work file is then out of date).
// They leave the route stops alone when the system has no other network or no route stops.
// An insertion or a removal moves the line's names itself: the route stops must follow
// their names before the names move, and no caller can then get that order wrong.

#include <string_view>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv {

// After the name at (line, index) was stored: route stops of that name on a later line or
// off the core move to it.
bool AfterCoreStopAdded(CityModel& model, int line, int index);

// Puts `name` at (line, index), the line's later stops and their express flags moving up
// by one: route stops of that name on a later line or off the core move to (line, index);
// every other route stop of the line at index or later moves up with its stop.
// Pre: the line has fewer than 33 stops; 1 <= index <= its count + 1.
bool InsertCoreStop(CityModel& model, int line, int index, std::string_view name);

// Removes the stop at (line, index), the later stops and their express flags moving down by
// one: route stops of its name move to where the name lives without this stop (another
// line, else the name file, appended when missing); every other route stop of the line
// above index moves down with its stop. Pre: 1 <= index <= the line's count.
bool RemoveCoreStop(CityModel& model, FileSystem& files, int line, int index);

// Before line `line` leaves the table: its stops are removed from the last to the first,
// so no route stop stays on the line; names that leave the core join the name file in the
// line's order. The caller then moves the later lines down and lowers every route stop above
// the line by one (LowerRouteStopsAbove).
bool HandOverLineStops(CityModel& model, FileSystem& files, int line);

// Every route stop on a line above `line`, or off the core, gets a line one lower.
bool LowerRouteStopsAbove(CityModel& model, int line);

// Every route stop on line `line` or above (the stops off the core when a line was just
// added as `line`) gets a line one higher.
bool RaiseRouteStopsFrom(CityModel& model, int line);

// Points route stop k at the stop called `name` by the same rule: the first core line
// holding it, else its record in the name file (appended when missing).
void AssignStop(CityModel& model, FileSystem& files, int k, std::string_view name);

// Empties the line's car-direction and car-sign ranges and the first byte of every
// reserved 3-byte entry of the general record: the stop numbers they used may have moved.
void ClearLineRanges(CityModel& model, int line);

}  // namespace qv

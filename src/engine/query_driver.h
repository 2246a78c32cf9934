#pragma once
// One directions query after another, for as long as the program runs.

#include <functional>

#include "engine/engine.h"
#include "engine/other_search.h"

namespace qv {

// Resets what a load of the system invalidates (express table, legs, records) and takes
// the loaded transfer cache.
void ResetAfterLoad(Engine& engine);

// The load of a system for queries: slot's files from engine's data directory into system,
// the travel switches a query starts with, and ResetAfterLoad. betweenHalves as for
// LoadSystemFiles. Pre: engine searches system.
const LoadReport& LoadForQueries(LoadedSystem& system, Engine& engine, SystemSlot slot,
                                 const std::function<void()>& betweenHalves = {});

// After a reload nothing on the screen may belong to the city before it: clears screen rows
// 1 to 23 and the express hint beside the entry lines, the copy of the directions in
// screenSave and the route texts offered with the fields.
void ForgetShownDirections(Engine& engine);

// The other search as the driver runs it: the marker cell written, the search, and what
// it found placed among the query's trips (engine.shown), drawn and returned.
OtherTrip SearchOtherNetwork(Engine& engine, const StopName& start, const StopName& dest,
                             OtherSearchRules rules);

// One whole query: the names, the passes, the outcome. The driver's loop repeats it.
void RunOneQuery(Engine& engine, DirectionsHost& host);

// The query's searching half: the names in engine.it.queryStart and queryDest, searched in
// one pass or two (a mixed trip's core part), then the outcome on the screen and as data.
QueryResult SearchQuery(Engine& engine);

// Writes the transfer cache "three" when the query remembered a new route in it, after
// presenting the screen, so that the write never delays the directions; a failed write
// stops the program as every failed data file write does.
void SaveGrownTransferCache(Engine& engine);

[[noreturn]] void RunQueries(Engine& engine, DirectionsHost& host);

}  // namespace qv

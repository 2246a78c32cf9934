#pragma once
// One city system in memory: every table of its eight data files and the values derived
// from them at load. The engine, the browser and the manager read and edit it directly.
//
// Indexing: every table is a OneBased table, indexed 1..N as the files count (lines 1..10,
// stops 1..33, route stops 1..routeStopCount, routes 1..otherRouteCount, aliases
// 1..aliasCount, cache entries 1..transferCount); 0 is never a slot. The route-stop table
// has one slot more than its limit for the sentinel: record routeStopCount+1 always has
// stopLine kSentinelStopLine, so change the count only through SetRouteStopCount.

#include <string>
#include <vector>

#include "database/records.h"
#include "platform/file_system.h"

namespace qv {

// The working copies of the route colours (lines 1, 2, 3 of "direct"); the shell forces
// them to 15 on a monochrome screen.
struct RouteColours {
  std::uint8_t other = kMaxColour;
  std::uint8_t special = kMaxColour;
  std::uint8_t special2 = kMaxColour;
};

// The non-core stop names ("cramdon"), read once per load; the file keeps its layout and
// new names are appended to it and to this copy together.
struct OtherStopNames {
  std::string fileName;              // "cramdon" + the extension of the load
  int fileCode = io::kFileNotFound;  // how reading the file went; kOk: names are complete
  std::vector<StopName> names;       // record n is names[n - 1]
};

struct CityModel {
  CityModel();

  GeneralSetup general;
  OneBased<OneBased<StopName, kMaxLineStops>, kMaxLines> coreStopNames;  // [line][index]
  OneBased<LineOptions, kMaxLines> lineOptions;

  OneBased<RouteStop, kMaxRouteStops + 1> routeStops;  // 1..routeStopCount, then the sentinel
  int routeStopCount = 0;
  OneBased<OtherRoute, kMaxOtherRoutes> otherRoutes;
  int otherRouteCount = 0;
  OneBased<Alias, kMaxAliases> aliases;
  int aliasCount = 0;
  TransferCache transferCache;

  // Derived at load; an edit takes effect in them at the next load, except StopGroupFirst,
  // which the writers that reorder the route stops keep in step.
  OneBased<std::int16_t, kMaxRouteStops> StopGroupFirst;  // first record of k's run
  OneBased<bool, kMaxOtherRoutes> DayOnlyRoute;
  int nearPairCount = 0;
  OneBased<std::int16_t, kMaxLines> lineStopCounts;
  OneBased<FixedString<18>, kMaxLines> shortLineTitles;
  RouteColours routeColours;

  OtherStopNames otherStopNames;

  // The data files the last load found damaged and repaired in memory.
  std::vector<std::string> damagedFiles;
};

// Sets routeStopCount and puts the sentinel after the last record.
// Pre: 0 <= count <= kMaxRouteStops.
void SetRouteStopCount(CityModel& model, int count);

// nearPairCount, lineStopCounts and the short titles from the general record.
void ComputeGeneralDerivedValues(CityModel& model);

// StopGroupFirst over records 1..routeStopCount.
void ComputeStopGroupFirst(CityModel& model);

// DayOnlyRoute over routes 1..otherRouteCount.
void ComputeDayOnlyRoutes(CityModel& model);

// A system without a core and without an other network has nothing to search yet.
bool SystemUndefined(const GeneralSetup& general);

// A core network named, with lines, and some line with stops: the one the traveller may
// leave out of the searches.
bool CoreHasStops(const CityModel& city);

}  // namespace qv

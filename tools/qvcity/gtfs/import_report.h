#pragma once
// What an import chose and why, for IMPORT.txt beside the source: every drop, cut, join and
// rename with its reason. Its first block is the summary that import-gtfs also prints.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "feed.h"

namespace qv::gtfs {

struct ReportedLine {
  std::string title;
  int stations = 0;
  std::vector<std::string> dropped;  // stored names of the stations cut
  int express = 0;
  std::string expressFrom;  // the route whose pattern gave the express stops
};

struct ReportedRoute {
  std::string text;
  std::string feedName;
  std::string mode;
  int stops = 0;
  std::vector<std::string> dropped;  // the stops that are not principal
  double tripsPerDay = 0;
  bool dayOnly = false;
  bool weekdayOnly = false;
  bool placesByDistance = false;
};

struct ImportReport {
  std::string systemName;
  bool namedByOperator = false;  // --name gave the system name
  std::string weekOf;            // "2024-12-16"
  std::int64_t weekDepartures = 0;
  int feedStops = 0;
  int feedRoutes = 0;
  int feedTrips = 0;
  int stations = 0;  // served, after joining
  std::vector<std::string> warnings;
  std::map<std::string, SkippedRows> skipped;
  std::vector<std::string> joined;
  std::vector<std::string> transliterated;
  std::vector<std::string> notes;
  std::vector<ReportedLine> lines;
  std::vector<std::string> unchosenCore;  // route names
  bool coreFull = false;                  // 10 lines were chosen
  int coreStations = 0;
  std::vector<ReportedRoute> routes;
  int routeStops = 0;
  std::vector<std::pair<std::string, std::string>> droppedRoutes;  // name, why
  std::vector<std::pair<std::string, std::string>> renamedRoutes;  // feed name, text
  std::string specialLetter;
  std::string special2Letter;
  std::vector<std::string> loops;  // routes with trips that call at a station twice
  std::vector<std::string> cutNames;
  std::vector<std::string> toldApart;
  std::vector<std::string> nearPairs;
  int nearUnspent = 0;
  std::vector<std::string> noTurn;
  int aliases = 0;
  int aliasesUnspent = 0;
  int keptStations = 0;
  std::vector<std::string> oneWay;    // joined mirrors, routes left out or kept one way
  std::vector<std::string> periods;   // routes left out or flagged for when they run
  std::vector<std::string> patterns;  // a route's other patterns kept as routes of their own
  std::vector<std::string> numbers;   // whether route numbers are shown, per system
  std::vector<std::string> counts;    // whether stop counts are shown, per system
  std::vector<std::string> leftOut;   // stations left out, with the kept stop nearest
};

// The summary: a few lines, the same for the same feed and rules.
std::string SummaryText(const ImportReport& report);

// The whole of IMPORT.txt: the summary, then a section for each kind of choice.
std::string ReportText(const ImportReport& report);

}  // namespace qv::gtfs

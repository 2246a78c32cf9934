// The checks of the route-stop table: each record's route text and stop reference, the
// stop-name order with one run per stop, the rings and the terminal markers.

#include <algorithm>
#include <map>
#include <set>

#include "check_context.h"
#include "database/file_names.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "database/stop_names.h"
#include "model_queries.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// The tests form one chain, so a record gets at most one problem about its text, the first that
// applies. A text that is too long is therefore not also reported for lower case. Digits and signs
// pass the case test.
void CheckRouteText(const RouteStop& stop, int k, Problems& problems) {
  const std::string_view text = stop.routeText.view();
  if (text.empty()) {
    problems.Add(kRalphFile, k, "the route text is empty");
  } else if (text == kDeletedRouteText) {
    problems.Add(kRalphFile, k, "a deleted record (route text \"XXX\") left in the table");
  } else if (text.size() > 3) {
    problems.Add(kRalphFile, k,
                 "route text " + QuotedText(text) + " is longer than 3 characters; it is used as " +
                     QuotedText(text.substr(0, 3)));
  } else if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    problems.Add(kRalphFile, k, "route text " + QuotedText(text) + " is not in upper case");
  }
}

// The stop a record points at must be where the name lives: a core name at the first core
// line that holds it, any other name at its first record in the name file. Returns false
// when the reference points nowhere.
bool CheckStopRef(CheckedSystem& system, int k, Problems& problems) {
  CityModel& model = system.model;
  const RouteStop& stop = model.routeStops[k];
  const int lineCount = model.general.lineCount;
  const auto names = static_cast<int>(model.otherStopNames.names.size());
  const std::string ref =
      "line " + std::to_string(stop.stopLine) + " index " + std::to_string(stop.stopIndex);
  // The line number decides which kind of stop this is, not the stored mark. With 3 core lines, 1
  // to 3 are core, 4 stands for the name file, and 0 or less points nowhere.
  const bool core = stop.stopLine >= 1 && stop.stopLine <= lineCount;
  // A wrong mark is reported but does not stop the check, because the reference can still be
  // followed by its line number.
  if (stop.isCore != core) {
    problems.Add(kRalphFile, k,
                 std::string("the core mark is ") + (stop.isCore ? "on" : "off") + " for " + ref);
  }
  // This and the index test below must come before RouteStopName, which looks the name up through
  // the reference.
  if (core ? !IsCoreStopRef(model, stop.ref()) : stop.stopLine < 1) {
    problems.Add(kRalphFile, k, ref + " is no stop of a core line");
    return false;
  }
  if (!core && (stop.stopIndex < 1 || stop.stopIndex > names)) {
    problems.Add(kRalphFile, k,
                 ref + " is past the " + std::to_string(names) + " names of " +
                     model.otherStopNames.fileName);
    return false;
  }
  // Also no reason to return false: the index is within the name file, so the name can be read and
  // the order check can use it.
  if (!core && stop.stopLine != lineCount + 1) {
    problems.Add(kRalphFile, k,
                 ref + ": stops off the core are on line " + std::to_string(lineCount + 1));
  }
  const StopName& name = RouteStopName(model, k);
  // Asks about the name, not the reference, so a core name that was put into the name file comes
  // here too. Its home is then a core line, which differs from the stored reference and is
  // reported.
  if (IsCoreStopName(model, name)) {
    // A core name never reaches the name file here, so nothing is appended.
    const StopRef home = ResolveStopRef(model, *system.files, name, 0);
    if (home != stop.ref()) {
      problems.Add(kRalphFile, k,
                   QuotedText(name) + " at " + ref + "; the stop is index " +
                       std::to_string(home.stopIndex) + " of line " +
                       std::to_string(home.stopLine) + ", the first core line with it");
    }
    return true;
  }
  const auto& list = model.otherStopNames.names;
  // Name records count from 1, hence the + 1. If a name stands at records 3 and 7 and the stop
  // points at 7, first is 3 and the difference is reported.
  const auto first = std::find(list.begin(), list.end(), name.view()) - list.begin() + 1;
  if (first != stop.stopIndex) {
    problems.Add(kRalphFile, k,
                 QuotedText(name) + " at name record " + std::to_string(stop.stopIndex) +
                     "; the name's first record is " + std::to_string(first));
  }
  return true;
}

// sound[k] says whether the reference of record k could be followed. Records without that are
// skipped, since their names cannot be read; a neighbour's order is then not judged against them.
// Equal names in a row are in order.
void CheckOrderAndRuns(const CityModel& model, const std::vector<bool>& sound, Problems& problems) {
  std::map<std::pair<int, int>, int> lastOfStop;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (!sound[static_cast<std::size_t>(k)]) continue;
    const StopName& name = RouteStopName(model, k);
    if (k > 1 && sound[static_cast<std::size_t>(k - 1)] &&
        name < RouteStopName(model, k - 1).view()) {
      problems.Add(kRalphFile, k,
                   QuotedText(name) + " is out of stop-name order after " +
                       QuotedText(RouteStopName(model, k - 1)));
    }
    const RouteStop& stop = model.routeStops[k];
    // For a stop at records 4, 5 and 9, record 5 finds 4 just before it and passes, while 9 finds
    // 5 and is reported. A skipped record between two of the same stop also counts as a gap.
    auto [last, added] = lastOfStop.try_emplace({stop.stopLine, stop.stopIndex}, k);
    if (!added && last->second != k - 1) {
      problems.Add(kRalphFile, k,
                   QuotedText(name) + " is also record " + std::to_string(last->second) +
                       ", not next to it: one stop in two runs");
    }
    // Moves on even after a report, so a second run is reported once at its start and not again
    // for each record in it.
    last->second = k;
  }
}

void CheckRings(const CityModel& model, Problems& problems) {
  // The links are rebuilt in a copy, so the model keeps those read from the file to compare with.
  // The stored links are compared one by one and not followed, so a wrong one cannot lead this
  // check astray.
  CityModel rebuilt = model;
  RebuildRouteRings(rebuilt);
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const int link = model.routeStops[k].prevSameRoute;
    const int wanted = rebuilt.routeStops[k].prevSameRoute;
    if (link != wanted) {
      problems.Add(kRalphFile, k,
                   "ring link " + std::to_string(link) + "; the route's previous record is " +
                       std::to_string(wanted));
    }
  }
}

void CheckRoutes(const CityModel& model, Problems& problems) {
  // MarkRouteEnds writes its markers into this copy, which leaves the stored ones in model to be
  // compared with them.
  CityModel marked = model;
  std::set<std::string> recorded;
  for (const OtherRoute& route : model.otherRoutes.first(model.otherRouteCount)) {
    recorded.insert(route.routeText.str());
  }
  for (const std::string& text : RouteTextsOfStops(model)) {
    const std::vector<int> list = RouteStopList(model, text);
    // The list need not be in record order, so the lowest number is looked for; problems of the
    // route as a whole are reported at its first record in the table.
    const int first = *std::min_element(list.begin(), list.end());
    if (list.size() > static_cast<std::size_t>(kMaxRouteStopsOnRoute)) {
      problems.Add(kRalphFile, first,
                   "route " + QuotedText(text) + " has " + std::to_string(list.size()) +
                       " stops; at most " + std::to_string(kMaxRouteStopsOnRoute));
    }
    if (!recorded.contains(text)) {
      problems.Add(kRalphFile, first,
                   "route " + QuotedText(text) + " has no route record in alice");
    }
    MarkRouteEnds(marked, list);
    for (int k : list) {
      const char terminal = model.routeStops[k].terminal;
      const char wanted = marked.routeStops[k].terminal;
      if (terminal != wanted) {
        problems.Add(kRalphFile, k,
                     "terminal marker '" + std::string(1, terminal) + "' on route " +
                         QuotedText(text) + "; it is '" + std::string(1, wanted) + "'");
      }
    }
  }
}

}  // namespace

// The checks of single records run first because they fill sound, which CheckOrderAndRuns needs
// for a record and the one before it. The ring and route checks then go over the table without it.
void CheckRouteStops(CheckedSystem& system, Problems& problems) {
  CityModel& model = system.model;
  // One entry more than there are records, because records count from 1; entry 0 is unused and
  // stays false.
  std::vector<bool> sound(static_cast<std::size_t>(model.routeStopCount) + 1, false);
  for (int k = 1; k <= model.routeStopCount; ++k) {
    CheckRouteText(model.routeStops[k], k, problems);
    sound[static_cast<std::size_t>(k)] = CheckStopRef(system, k, problems);
  }
  CheckOrderAndRuns(model, sound, problems);
  CheckRings(model, problems);
  CheckRoutes(model, problems);
}

}  // namespace qv::city

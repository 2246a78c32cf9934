/*
 * Answers one START to DEST query without the screen's entry fields. EntryName puts each argument
 * through the steps a typed name goes through, and AskForRoute takes two such names, sets up the
 * engine's itinerary and runs the search. The directions are then read from the screen cells, so
 * they must be taken before anything else draws there.
 */
#include "cli/route.h"

#include <algorithm>
#include <string_view>

#include "cli/text.h"
#include "database/name_text.h"
#include "engine/query_driver.h"
#include "engine/stop_matching.h"

namespace qv {

std::optional<StopName> EntryName(const std::string& argument, bool isDestination,
                                  std::string& problem) {
  const std::string what = isDestination ? "DEST" : "START";
  // An entry field takes the characters 32 to 126 and no others.
  if (!std::all_of(argument.begin(), argument.end(), [](char c) { return c >= 32 && c <= 126; })) {
    problem = what + " holds characters no entry field takes";
    return std::nullopt;
  }
  std::string_view text = argument;
  const std::size_t first = text.find_first_not_of(' ');
  // A blank argument has no first character and becomes empty, which the check after the rewriting
  // reports.
  text = first == std::string_view::npos
             ? std::string_view()
             : text.substr(first, text.find_last_not_of(' ') + 1 - first);
  // Measured after trimming, so outer blanks do not count. The message spells out the 30, so a
  // change of kCapacity must change it too.
  if (text.size() > StopName::kCapacity) {
    problem = what + " is longer than an entry field (30 characters)";
    return std::nullopt;
  }
  StopName name(text);
  TidyTypedName(name);
  RewriteTypedName(name, isDestination);
  // Tested last because the rewriting can also leave nothing.
  if (name.empty()) {
    problem = what + " names no stop";
    return std::nullopt;
  }
  return name;
}

std::string_view OutcomeMessage(QueryOutcome outcome) {
  switch (outcome) {
    case QueryOutcome::kSamePlace:
      return "Stops At Same Place";
    case QueryOutcome::kCancelled:
      return "Search cancelled";
    case QueryOutcome::kNotFound:
    case QueryOutcome::kShown:
      break;
  }
  return "Your Route Not Found";
}

RouteAnswer AskForRoute(Engine& engine, const StopName& start, const StopName& dest) {
  RouteAnswer answer;
  // The entry fields' own check, before any search.
  if (start == dest || AreNearStops(engine.city(), start, dest)) {
    answer.result.outcome = QueryOutcome::kSamePlace;
    return answer;
  }

  ResetQuery(engine);
  Itinerary& it = engine.it;
  it.routeFound = true;
  it.queryStart = start;
  it.queryDest = dest;
  engine.directions.typedStart = start;
  engine.directions.typedDest = dest;
  answer.result = SearchQuery(engine);
  // For other outcomes text stays empty and the caller has OutcomeMessage.
  if (answer.result.outcome == QueryOutcome::kShown)
    answer.text = DirectionsText(engine.context.ui.cells);
  return answer;
}

}  // namespace qv

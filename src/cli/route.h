#pragma once
// One directions query from the command line, answered by the directions screen's own
// search and directions code on the session's hidden screen.

#include <optional>
#include <string>
#include <vector>

#include "cli/session.h"
#include "database/fixed_string.h"
#include "engine/query_result.h"

namespace qv {

// An argument made into the name an entry field would hand on: tidied and rewritten as
// typed names are. nullopt with the reason in problem when no field could hold it, or when
// it names nothing (blank, or "here").
std::optional<StopName> EntryName(const std::string& argument, bool isDestination,
                                  std::string& problem);

struct RouteAnswer {
  QueryResult result;
  std::vector<std::string> text;  // the directions as the printout has them, when shown
};

// The screen's message for a query that showed no directions.
std::string_view OutcomeMessage(QueryOutcome outcome);

// Pre: the engine's system is loaded; start and dest come from EntryName. A transfer cache
// the search added to is left unsaved (SaveGrownTransferCache).
RouteAnswer AskForRoute(Engine& engine, const StopName& start, const StopName& dest);

}  // namespace qv

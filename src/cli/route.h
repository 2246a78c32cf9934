#pragma once
// One directions query from the command line, answered by the directions screen's own
// search and directions code on the session's hidden screen.

#include <optional>
#include <string>
#include <vector>

#include "database/fixed_string.h"
#include "cli/session.h"
#include "cli/trips.h"

namespace qv {

// An argument made into the name an entry field would hand on: tidied and rewritten as
// typed names are. nullopt with the reason in problem when no field could hold it, or when
// it names nothing (blank, or "here").
std::optional<StopName> EntryName(const std::string& argument, bool isDestination,
                                  std::string& problem);

struct RouteAnswer {
  bool found = false;
  std::string message;             // what the screen showed when nothing was found
  std::vector<std::string> text;   // the directions as the printout has them
  std::vector<ShownPanel> panels;  // their rides
};

// Pre: the session has loaded its system; start and dest come from EntryName.
RouteAnswer AskForRoute(CommandSession& session, const StopName& start, const StopName& dest);

}  // namespace qv

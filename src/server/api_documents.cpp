/*
 * Turns the server's plain structs into the JSON bodies of the API. Each function builds a fresh
 * value from its arguments and shares no state with the others. The system list and the stop
 * completions both take their id from SystemId, so a client can send back the "system" value it
 * was given.
 */
#include "server/api_documents.h"

namespace qv {

std::string SystemId(SystemSlot slot) {
  return slot.builtIn() ? "boston" : std::to_string(slot.userNumber());
}

// Json::array() makes the lists start as arrays: with no systems the body holds [] and not null,
// and a system to which no switch applies still has an empty "switches" list.
Json SystemsDocument(const std::vector<SystemSummary>& systems) {
  Json list = Json::array();
  for (const SystemSummary& system : systems) {
    Json switches = Json::array();
    if (system.nightApplies) switches.push_back("night");
    if (system.weekendApplies) switches.push_back("weekend");
    if (system.ignoreCoreApplies) switches.push_back("ignoreCore");
    list.push_back(Json{{"system", SystemId(system.slot)},
                        {"name", system.name},
                        {"core", system.hasCore},
                        {"other", system.hasOther},
                        {"switches", std::move(switches)}});
  }
  return Json{{"systems", std::move(list)}};
}

// "q" gives back the typed text unchanged, so a reply can be told from one for an earlier
// keystroke.
Json StopsDocument(const SystemSummary& system, const std::string& typed, const StopsReply& reply) {
  Json matches = Json::array();
  for (const CompletedName& match : reply.matches) {
    matches.push_back(Json{{"name", match.name}, {"core", match.core}, {"alias", match.alias}});
  }
  return Json{{"system", SystemId(system.slot)},
              {"q", typed},
              {"matches", std::move(matches)},
              {"suggestions", reply.suggestions}};
}

Json ErrorDocument(int status, const std::string& message) {
  return Json{{"error", Json{{"status", status}, {"message", message}}}};
}

}  // namespace qv

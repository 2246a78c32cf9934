#pragma once
// The bodies of the JSON API (version 1).

#include <string>
#include <vector>

#include "server/system_answerer.h"

namespace qv {

// "boston", "1", "2" or "3": the system parameter's value for the slot.
std::string SystemId(SystemSlot slot);

// {"systems": [{"system", "name", "core", "other", "switches": [...]}, ...]}
Json SystemsDocument(const std::vector<SystemSummary>& systems);

// {"system", "q", "matches": [{"name", "core", "alias"}, ...], "suggestions": [...]}
Json StopsDocument(const SystemSummary& system, const std::string& typed, const StopsReply& reply);

// {"error": {"status", "message"}}
Json ErrorDocument(int status, const std::string& message);

}  // namespace qv

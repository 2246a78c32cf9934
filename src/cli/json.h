#pragma once
// The answers of the command line as JSON, names in UTF-8 and in their display form.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/query_result.h"
#include "engine/stop_suggestions.h"
#include "engine/stops.h"

namespace qv {

// The documents, for a caller that adds to them (the web server).
nlohmann::ordered_json RouteDocument(const Engine& engine, const QueryResult& result);
nlohmann::ordered_json UnmatchedDocument(const CityModel& city,
                                         const std::vector<UnmatchedName>& unmatched);

// The engine's last query and what it found: the names searched, the travel switches, each
// trip shown as its legs (line or route, boarding and alighting stop, stops ridden, the
// terminal or car sign it heads for), and the express information.
std::string RouteJson(const Engine& engine, const QueryResult& result);

// The names of a query that match no stop: {"system": ..., "unmatched": [{"end": "start" or
// "destination", "name": ..., "suggestions": [...]}, ...]}, names as stored (lower case).
std::string UnmatchedJson(const CityModel& city, const std::vector<UnmatchedName>& unmatched);

// [{"name": ..., "core": ...}, ...]
std::string StopsJson(const std::vector<ListedStop>& stops);

}  // namespace qv

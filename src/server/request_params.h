#pragma once
// The parameters of a request to the page or the API, decoded by the HTTP library and
// checked here as the entry fields check what a traveller types: every value that reaches
// a search has passed these checks.

#include <map>
#include <string>
#include <variant>

#include "database/fixed_string.h"
#include "database/system_slot.h"

namespace qv {

// The decoded query string, a name for each value (a name may come more than once).
using QueryParams = std::multimap<std::string, std::string>;

// The longest value of any one parameter, before any other check: more is refused.
inline constexpr std::size_t kMaxParamBytes = 256;

// Why a request cannot be answered: its HTTP status (400 or 404) and what was wrong.
struct ParamError {
  int status = 400;
  std::string message;
  friend bool operator==(const ParamError&, const ParamError&) = default;
};

struct TravelSwitches {
  bool night = false;
  bool weekend = false;
  bool ignoreCore = false;
  friend bool operator==(const TravelSwitches&, const TravelSwitches&) = default;
};

struct RouteRequest {
  SystemSlot system;
  StopName start;  // as the entry field hands the name on
  StopName dest;
  TravelSwitches switches;
};

struct StopsRequest {
  SystemSlot system;
  std::string typed;  // what was typed so far: printable, at most an entry field's width
};

// "boston" or "1" to "3", as --system takes them.
std::variant<SystemSlot, ParamError> SystemParam(const QueryParams& params);

// system, from, to, and night, weekend and ignoreCore ("1", "true" or "on"; "0", "false" or
// empty). Any other parameter, or one given twice, is an error.
std::variant<RouteRequest, ParamError> ParseRouteRequest(const QueryParams& params);

// system and q (may be empty).
std::variant<StopsRequest, ParamError> ParseStopsRequest(const QueryParams& params);

}  // namespace qv

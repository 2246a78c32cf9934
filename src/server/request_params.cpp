/*
 * Turns decoded query parameters into typed requests, or into the first error found. Both parsers
 * run ShapeProblem first, then read the system, then their own values. Each step returns a variant
 * or an optional, and an error is handed straight back, so a request is returned only when every
 * part passed. Nothing is shared between calls.
 */
#include "server/request_params.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "cli/route.h"

namespace qv {

namespace {

// The names each request accepts; a parameter missing from its list is refused before its value is
// read.
constexpr std::array<std::string_view, 6> kRouteParams = {"system", "from",    "to",
                                                          "night",  "weekend", "ignoreCore"};
constexpr std::array<std::string_view, 2> kStopsParams = {"system", "q"};

ParamError BadRequest(std::string message) {
  return ParamError{400, std::move(message)};
}

// Every name known, none twice, no value too long.
std::optional<ParamError> ShapeProblem(const QueryParams& params,
                                       std::span<const std::string_view> known) {
  // upper_bound jumps past all values of one name, so each distinct name is looked at once: for
  // from, from, to the loop runs twice, and count finds the doubled "from".
  for (auto it = params.begin(); it != params.end(); it = params.upper_bound(it->first)) {
    const std::string& name = it->first;
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      // The unknown name is not repeated in the message, unlike the known ones below.
      return BadRequest("unknown parameter");
    }
    if (params.count(name) > 1) return BadRequest(name + ": given more than once");
  }
  for (const auto& [name, value] : params) {
    if (value.size() > kMaxParamBytes) return BadRequest(name + ": too long");
  }
  return std::nullopt;
}

// Null tells a missing parameter from an empty one. The pointer leads into params and holds only
// while params lives unchanged.
const std::string* Value(const QueryParams& params, const std::string& name) {
  const auto it = params.find(name);
  return it == params.end() ? nullptr : &it->second;
}

// Missing and empty both mean off. Other spellings, such as "yes" or "TRUE", are errors and not
// taken as off.
std::variant<bool, ParamError> Switch(const QueryParams& params, const std::string& name) {
  const std::string* value = Value(params, name);
  if (!value || value->empty() || *value == "0" || *value == "false") return false;
  if (*value == "1" || *value == "true" || *value == "on") return true;
  return BadRequest(name + ": expected 1 or 0");
}

// A name as an entry field would hand it on; the field's own reasons, named by parameter.
std::variant<StopName, ParamError> TypedName(const QueryParams& params, const std::string& name,
                                             bool isDestination) {
  const std::string* value = Value(params, name);
  if (!value) return BadRequest(name + ": missing");
  std::string problem;
  const std::optional<StopName> entry = EntryName(*value, isDestination, problem);
  if (!entry) {
    // The reason begins with the command line's name for the argument.
    const std::size_t blank = problem.find(' ');
    // The first word of the reason is replaced by the parameter's name, and substr keeps the
    // blank: "WORD is wrong" for "to" becomes "to is wrong". A reason without a blank has nothing
    // to keep and gets the general text.
    return BadRequest(name +
                      (blank == std::string::npos ? ": not a stop name" : problem.substr(blank)));
  }
  return *entry;
}

}  // namespace

// A missing system is a 400, but a value that names none is a 404. Called on its own, this checks
// neither length nor repeats.
std::variant<SystemSlot, ParamError> SystemParam(const QueryParams& params) {
  const std::string* value = Value(params, "system");
  if (!value) return BadRequest("system: missing");
  if (std::optional<SystemSlot> slot = SystemSlot::FromOption(*value)) return *slot;
  return ParamError{404, "system: no such system"};
}

std::variant<RouteRequest, ParamError> ParseRouteRequest(const QueryParams& params) {
  // Must come first: Value looks at one entry of a name, so a repeated parameter would otherwise
  // go unnoticed.
  if (std::optional<ParamError> problem = ShapeProblem(params, kRouteParams)) return *problem;
  RouteRequest request;
  const auto system = SystemParam(params);
  // get_if gives null when the variant holds the value, so the std::get after it cannot throw.
  if (const ParamError* error = std::get_if<ParamError>(&system)) return *error;
  request.system = std::get<SystemSlot>(system);

  const auto start = TypedName(params, "from", false);
  if (const ParamError* error = std::get_if<ParamError>(&start)) return *error;
  request.start = std::get<StopName>(start);
  const auto dest = TypedName(params, "to", true);
  if (const ParamError* error = std::get_if<ParamError>(&dest)) return *error;
  request.dest = std::get<StopName>(dest);

  // Pairs each name with the address of its field, so one loop checks and fills all three. The
  // order here decides which bad switch is reported when several are wrong.
  const std::array<std::pair<const char*, bool*>, 3> switches = {
      {{"night", &request.switches.night},
       {"weekend", &request.switches.weekend},
       {"ignoreCore", &request.switches.ignoreCore}}};
  for (const auto& [name, flag] : switches) {
    const auto value = Switch(params, name);
    if (const ParamError* error = std::get_if<ParamError>(&value)) return *error;
    *flag = std::get<bool>(value);
  }
  return request;
}

std::variant<StopsRequest, ParamError> ParseStopsRequest(const QueryParams& params) {
  if (std::optional<ParamError> problem = ShapeProblem(params, kStopsParams)) return *problem;
  StopsRequest request;
  const auto system = SystemParam(params);
  if (const ParamError* error = std::get_if<ParamError>(&system)) return *error;
  request.system = std::get<SystemSlot>(system);
  const std::string* typed = Value(params, "q");
  // A missing q is treated as an empty one, so it is not an error.
  request.typed = typed ? *typed : "";
  // Printable ASCII only. Bytes of 128 and above fail whether char is signed or not, so a UTF-8
  // accented letter is refused.
  if (!std::all_of(request.typed.begin(), request.typed.end(),
                   [](char c) { return c >= 32 && c <= 126; })) {
    return BadRequest("q holds characters no entry field takes");
  }
  // A q of 31 to 256 bytes is refused here; a longer one was already refused by ShapeProblem.
  if (request.typed.size() > StopName::kCapacity) {
    return BadRequest("q is longer than an entry field (30 characters)");
  }
  return request;
}

}  // namespace qv

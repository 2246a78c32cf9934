#pragma once
// What the server asks of one loaded system. Any number of requests may ask one answerer
// at once, each on its own worker thread; an answerer never changes the system it answers
// for (a reload makes a new one).

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "database/system_slot.h"
#include "server/request_params.h"

namespace qv {

using Json = nlohmann::ordered_json;

// What the systems list says of a system.
struct SystemSummary {
  SystemSlot slot;
  std::string name;  // UTF-8
  bool hasCore = false;
  bool hasOther = false;
  // The main menu's switches that apply to the system.
  bool nightApplies = false;
  bool weekendApplies = false;
  bool ignoreCoreApplies = false;
};

enum class RouteStatus {
  kFound,         // directions
  kNoTrip,        // "Your Route Not Found" or "Stops At Same Place"
  kUnmatched,     // a name matches no stop
  kDoesNotApply,  // a switch the system has no use for
  kCancelled,     // the search ran past its limit
};

struct RouteReply {
  RouteStatus status = RouteStatus::kNoTrip;
  // The command line's JSON answer with "outcome" first and, when found, the directions
  // as "text" lines; the page draws from it too.
  Json document;
};

// A stop name offered while a name is typed.
struct CompletedName {
  std::string name;  // UTF-8, as stored (lower case): what the field may take
  bool core = false;
  bool alias = false;
};

struct StopsReply {
  std::vector<CompletedName> matches;    // best first
  std::vector<std::string> suggestions;  // the command line's "did you mean", when few match
};

class SystemAnswerer {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~SystemAnswerer() = default;
  virtual const SystemSummary& Summary() const = 0;
  // A search still running at deadline is cancelled.
  virtual RouteReply Route(const RouteRequest& request, Clock::time_point deadline) = 0;
  virtual StopsReply Stops(const StopsRequest& request) const = 0;
};

}  // namespace qv

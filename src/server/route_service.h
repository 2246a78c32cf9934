#pragma once
// A route request from its parameters to its answer and HTTP status, for the API, the
// page and the page's fragment alike.

#include <chrono>
#include <optional>
#include <string>

#include "server/request_params.h"
#include "server/system_registry.h"

namespace qv {

struct RouteService {
  int status = 200;
  std::optional<RouteReply> reply;  // absent: the request was refused, for error
  std::string error;
};

RouteService AnswerRoute(const SystemRegistry& systems, const QueryParams& params,
                         std::chrono::milliseconds searchLimit);

// The HTTP status of an answer: 200 for every answer a rider can act on, 400 for a switch
// that does not apply, 503 for a search cancelled at its limit.
int HttpStatusOf(RouteStatus status);

// The answerer of a request's system, or the status and message that refuse it.
struct SystemChoice {
  std::shared_ptr<SystemAnswerer> answerer;
  int status = 200;
  std::string error;
};
SystemChoice ChooseSystem(const SystemRegistry& systems, SystemSlot slot);

}  // namespace qv

/*
 * Takes raw query parameters to a reply with an HTTP status. AnswerRoute parses the parameters,
 * has ChooseSystem find an answerer, then runs the search and maps its outcome through
 * HttpStatusOf. A refusal carries an error and no reply.
 */
#include "server/route_service.h"

namespace qv {

int HttpStatusOf(RouteStatus status) {
  switch (status) {
    case RouteStatus::kDoesNotApply:
      return 400;
    case RouteStatus::kCancelled:
      return 503;
    case RouteStatus::kFound:
    case RouteStatus::kNoTrip:
    case RouteStatus::kUnmatched:
      break;
  }
  return 200;
}

SystemChoice ChooseSystem(const SystemRegistry& systems, SystemSlot slot) {
  SystemLookup lookup = systems.Find(slot);
  switch (lookup.state) {
    case SystemState::kNone:
      return {nullptr, 404, "system: no such system"};
    case SystemState::kUnavailable:
      return {nullptr, 503, "the system is being reloaded and cannot answer now"};
    case SystemState::kReady:
      break;
  }
  return {std::move(lookup.answerer), 200, {}};
}

RouteService AnswerRoute(const SystemRegistry& systems, const QueryParams& params,
                         std::chrono::milliseconds searchLimit) {
  const auto parsed = ParseRouteRequest(params);
  if (const ParamError* error = std::get_if<ParamError>(&parsed)) {
    return {error->status, std::nullopt, error->message};
  }
  const RouteRequest& request = std::get<RouteRequest>(parsed);
  // The choice shares ownership of the answerer, keeping it alive through the search even if the
  // registry lets go of it.
  const SystemChoice choice = ChooseSystem(systems, request.system);
  if (!choice.answerer) return {choice.status, std::nullopt, choice.error};
  RouteReply reply = choice.answerer->Route(request, SystemAnswerer::Clock::now() + searchLimit);
  // The status is taken first, because the next line moves the reply away.
  const int status = HttpStatusOf(reply.status);
  return {status, std::move(reply), {}};
}

}  // namespace qv

/*
 * Answers route and stop-name requests for one system with pooled command line sessions. Load
 * reads the system once into loaded_, sums it up and sets up the shared transfer cache. Route then
 * takes an idle worker, or builds one by copying from loaded_, lets Answer run the search on it,
 * and puts it back. A worker belongs to one request at a time, so searches can run side by side.
 * What they share is loaded_ and summary_, which are only read, the pool under idleMutex_, and the
 * cache, which locks itself.
 */
#include "server/session_answerer.h"

#include <iostream>
#include <stdexcept>

#include "cli/json.h"
#include "cli/route.h"
#include "cli/stop_suggestions.h"
#include "cli/text.h"
#include "engine/main_screen.h"
#include "engine/other_directions.h"
#include "engine/query_driver.h"
#include "platform/program_stop.h"
#include "server/stop_completion.h"

namespace qv {

namespace {

// Works out which switches apply to the model. Night and weekend need route stops; ignoring the
// core needs core stops, route stops and a non-empty otherName. With routeStopCount 0 all three
// come out false, and Answer then refuses each of them.
SystemSummary SummaryOf(const CityModel& city, SystemSlot slot) {
  const bool routes = city.routeStopCount > 0;
  const bool core = CoreHasStops(city);
  return SystemSummary{.slot = slot,
                       .name = Cp437ToUtf8(city.general.systemName.view()),
                       .hasCore = core,
                       .hasOther = routes,
                       .nightApplies = routes,
                       .weekendApplies = routes,
                       .ignoreCoreApplies = core && !city.general.otherName.empty() && routes};
}

bool DoesNotApply(const SystemSummary& summary, const TravelSwitches& switches) {
  return (switches.night && !summary.nightApplies) ||
         (switches.weekend && !summary.weekendApplies) ||
         (switches.ignoreCore && !summary.ignoreCoreApplies);
}

// The command line's JSON document after the outcome.
Json WithOutcome(std::string_view outcome, const std::string& commandLineJson) {
  // The outcome goes in first; a field of the same name in the parsed answer would replace its
  // value.
  Json document{{"outcome", std::string(outcome)}};
  Json answer = Json::parse(commandLineJson);
  for (auto& [key, value] : answer.items()) document[key] = std::move(value);
  return document;
}

int LegColour(const CityModel& city, const CoreLeg& leg) {
  return city.general.lineColour[leg.line];
}

int LegColour(const CityModel& city, const OtherRideLeg& ride) {
  switch (RouteKindOf(city, ride.board)) {
    case RouteKind::kSpecial:
      return city.routeColours.special;
    case RouteKind::kSpecial2:
      return city.routeColours.special2;
    case RouteKind::kOther:
      break;
  }
  return city.routeColours.other;
}

// Each leg's colour on the screen (0 to 15), for the page to draw it in.
void AddLegColours(Json& document, const CityModel& city, const QueryResult& result) {
  Json& trips = document["trips"];
  for (std::size_t t = 0; t < result.trips.size() && t < trips.size(); ++t) {
    Json& legs = trips[t]["legs"];
    const std::vector<TripLeg>& shown = result.trips[t].legs;
    for (std::size_t l = 0; l < shown.size() && l < legs.size(); ++l) {
      legs[l]["colour"] = std::visit([&](const auto& leg) { return LegColour(city, leg); }, shown[l]);
    }
  }
}

}  // namespace

// directory_ is declared before loaded_ and so is set first. loaded_ must read the member, as the
// parameter has been moved from.
SessionAnswerer::SessionAnswerer(std::string directory, SystemSlot slot)
    : directory_(std::move(directory)), loaded_(directory_, slot) {}

SessionLoad SessionAnswerer::Load(const std::string& directory, SystemSlot slot) {
  std::unique_ptr<SessionAnswerer> answerer(new SessionAnswerer(directory, slot));
  CommandSession& session = answerer->loaded_.session;
  SessionLoad load;
  try {
    // A false return may mean that no system is defined, so the model's general data decides; a
    // ProgramStop below counts as a defined system that failed.
    if (!session.Load()) {
      load.defined = !SystemUndefined(session.city.general);
      load.problem = answerer->loaded_.messages.str();
      return load;
    }
  } catch (const ProgramStop& stop) {
    load.defined = true;
    load.problem = stop.report;
    return load;
  }
  answerer->summary_ = SummaryOf(session.city, slot);
  answerer->cache_ = std::make_unique<SharedTransferCache>(session.city.transferCache, directory,
                                                           slot.Extension());
  load.defined = true;
  load.answerer = std::move(answerer);
  return load;
}

// Takes the most recently returned worker. The lock covers only the pool: the model is copied for
// a new worker after it is released, so other requests need not wait.
std::unique_ptr<SessionAnswerer::Worker> SessionAnswerer::TakeWorker() {
  {
    const std::lock_guard lock(idleMutex_);
    if (!idle_.empty()) {
      std::unique_ptr<Worker> worker = std::move(idle_.back());
      idle_.pop_back();
      return worker;
    }
  }
  auto worker = std::make_unique<Worker>(directory_, loaded_.session.system);
  worker->session.city = loaded_.session.city;
  worker->session.travel = loaded_.session.travel;
  ResetAfterLoad(worker->session.engine);
  return worker;
}

void SessionAnswerer::ReturnWorker(std::unique_ptr<Worker> worker) {
  const std::lock_guard lock(idleMutex_);
  idle_.push_back(std::move(worker));
}

// A worker goes back only after Answer returns normally. On an exception the unique_ptr destroys
// it, and a later request builds a fresh one if none is idle.
RouteReply SessionAnswerer::Route(const RouteRequest& request, Clock::time_point deadline) {
  std::unique_ptr<Worker> worker = TakeWorker();
  RouteReply reply;
  try {
    reply = Answer(*worker, request, deadline);
  } catch (const ProgramStop& stop) {
    // The worker's state is whatever the stop left: it answers no more.
    throw std::runtime_error(stop.report.empty() ? "the search stopped" : stop.report);
  }
  ReturnWorker(std::move(worker));
  return reply;
}

RouteReply SessionAnswerer::Answer(Worker& worker, const RouteRequest& request,
                                   Clock::time_point deadline) {
  if (DoesNotApply(summary_, request.switches)) {
    return {RouteStatus::kDoesNotApply,
            Json{{"outcome", "doesNotApply"}, {"message", "Does not apply"}}};
  }
  CommandSession& session = worker.session;
  worker.messages.str("");
  session.platform.BeginQuery(deadline);
  // A pooled worker still has the last request's switches. Without this reset, a night request
  // would leave dayTravel false for the next one, since the lines below only switch one way.
  session.travel = loaded_.session.travel;
  if (request.switches.night) session.travel.dayTravel = false;
  if (request.switches.weekend) session.travel.weekdayTravel = false;
  if (request.switches.ignoreCore) session.travel.ignoreCore = true;
  // Must come before the search, so that it can use routes other workers remembered. A new worker
  // has version 0 and the shared cache starts at 1, so its first call copies.
  cache_->Refresh(session.city.transferCache, worker.cacheVersion);

  const std::vector<UnmatchedName> unmatched =
      UnmatchedNames(session.engine, session.city, request.start, request.dest);
  if (!unmatched.empty()) {
    return {RouteStatus::kUnmatched,
            WithOutcome("unmatched", UnmatchedJson(session.city, unmatched))};
  }
  const RouteAnswer answer = AskForRoute(session, request.start, request.dest);
  // Tested before the outcome, so remembered routes are kept even when no trip was found. The flag
  // is cleared because the worker is used again.
  if (session.engine.it.transferCacheGrown) {
    session.engine.it.transferCacheGrown = false;
    std::string problem;
    // The cache only saves searching next time: the trip found stands without it.
    if (!cache_->Merge(session.city.transferCache, problem)) {
      std::cerr << "qvdir: " << problem << " (the transfer cache was not saved)\n";
    }
  }
  switch (answer.result.outcome) {
    case QueryOutcome::kShown: {
      Json document = WithOutcome("found", RouteJson(session.engine, answer.result));
      AddLegColours(document, session.city, answer.result);
      document["text"] = answer.text;
      return {RouteStatus::kFound, std::move(document)};
    }
    case QueryOutcome::kCancelled:
      return {RouteStatus::kCancelled,
              Json{{"outcome", "cancelled"}, {"message", OutcomeMessage(answer.result.outcome)}}};
    case QueryOutcome::kSamePlace:
    case QueryOutcome::kNotFound:
      break;
  }
  const bool samePlace = answer.result.outcome == QueryOutcome::kSamePlace;
  return {RouteStatus::kNoTrip, Json{{"outcome", samePlace ? "samePlace" : "notFound"},
                                     {"message", OutcomeMessage(answer.result.outcome)}}};
}

// Needs no worker and no lock, since loaded_ is only read after Load.
StopsReply SessionAnswerer::Stops(const StopsRequest& request) const {
  return CompleteStopName(loaded_.session.city, request.typed);
}

}  // namespace qv

/*
 * Answers route and stop-name requests for one system from a single loaded copy. Load fills
 * loader_, then makes the summary and the shared transfer cache from it. For a route request,
 * Route borrows a worker, whose engine has its own settings and screen; Answer resets the
 * settings, refreshes the cache, checks both names, searches, and merges newly remembered routes
 * back. Found trips become JSON by moving fields rather than copying their values. After Load,
 * requests change only the pool, under its mutex, the cache, and the worker they hold.
 */
#include "server/shared_system_answerer.h"

#include <iostream>
#include <stdexcept>

#include "cli/json.h"
#include "cli/route.h"
#include "cli/text.h"
#include "database/city_model.h"
#include "engine/other_directions.h"
#include "engine/query_driver.h"
#include "engine/stop_suggestions.h"
#include "platform/program_stop.h"
#include "server/stop_completion.h"

namespace qv {

namespace {

SystemSummary SummaryOf(const LoadedSystem& system) {
  const CityModel& city = system.city();
  return SystemSummary{.slot = system.slot(),
                       .name = Cp437ToUtf8(city.general.systemName.view()),
                       .hasCore = CoreHasStops(city),
                       .hasOther = city.routeStopCount > 0,
                       .nightApplies = system.Applies(TravelSwitch::kNight),
                       .weekendApplies = system.Applies(TravelSwitch::kWeekend),
                       .ignoreCoreApplies = system.Applies(TravelSwitch::kIgnoreCore)};
}

bool DoesNotApply(const SystemSummary& summary, const TravelSwitches& switches) {
  return (switches.night && !summary.nightApplies) ||
         (switches.weekend && !summary.weekendApplies) ||
         (switches.ignoreCore && !summary.ignoreCoreApplies);
}

// Moves the fields of from after those of to. An object that grows copies every field it
// holds, so to is given room for them all first, and for extra more.
void MoveFields(Json& from, Json& to, std::size_t extra = 0) {
  // Both must be JSON objects, as get_ref throws for any other kind. Fields are appended with no
  // search for an equal key, so the two must share none. Moving 3 fields into a target of 1 with
  // extra 1 reserves 1 + 3 + 1 = 5.
  Json::object_t& source = from.get_ref<Json::object_t&>();
  Json::object_t& target = to.get_ref<Json::object_t&>();
  target.reserve(target.size() + source.size() + extra);
  // The keys stay behind in from but their values are gone, so from is not to be read afterwards.
  for (auto& [key, value] : source) target.emplace_back(key, std::move(value));
}

// The command line's JSON document after the outcome, with room for extra more fields.
Json WithOutcome(std::string_view outcome, Json answer, std::size_t extra = 0) {
  Json document = Json::object();
  document.get_ref<Json::object_t&>().emplace_back("outcome", outcome);
  MoveFields(answer, document, extra);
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
  // Both lists bound the loops: with 3 trips in the result and 2 in the document, only the first 2
  // get colours and nothing is indexed past its end.
  for (std::size_t t = 0; t < result.trips.size() && t < trips.size(); ++t) {
    Json& legs = trips[t]["legs"];
    const std::vector<TripLeg>& shown = result.trips[t].legs;
    for (std::size_t l = 0; l < shown.size() && l < legs.size(); ++l) {
      // The leg may have no spare room, so it is rebuilt with space for one field more, instead of
      // growing and copying all its fields.
      Json leg = Json::object();
      MoveFields(legs[l], leg, 1);
      leg.get_ref<Json::object_t&>().emplace_back(
          "colour", std::visit([&](const auto& ride) { return LegColour(city, ride); }, shown[l]));
      legs[l] = std::move(leg);
    }
  }
}

}  // namespace

// engine is declared after platform, ui, travel and screenSave, so those are already built when it
// is handed them. Keep that order of members.
SharedSystemAnswerer::Worker::Worker(const LoadedSystem& system, const std::string& directory)
    : platform(directory), engine(system, {ui, travel, platform.Files(), *this}, screenSave) {
  travel = system.StartingTravel();
  ResetAfterLoad(engine);
}

// Only notes the reason: Route prefers it to the stop's own report when the search ends in a
// ProgramStop.
void SharedSystemAnswerer::Worker::ReportNameFileError(int code) {
  failure = "Error reading data file cramdon (Error: " + std::to_string(code) + ")";
}

SharedSystemAnswerer::SharedSystemAnswerer(std::string directory, SystemSlot slot)
    : directory_(std::move(directory)), loader_(directory_, slot, loadMessages_) {}

SystemLoad SharedSystemAnswerer::Load(const std::string& directory, SystemSlot slot) {
  std::unique_ptr<SharedSystemAnswerer> answerer(new SharedSystemAnswerer(directory, slot));
  CommandSession& session = answerer->loader_;
  SystemLoad load;
  try {
    // On a false return the loader's messages become the problem, and defined tells a system that
    // failed to load from one that is not defined.
    if (!session.Load()) {
      load.defined = !session.loaded.Undefined();
      load.problem = answerer->loadMessages_.str();
      return load;
    }
  } catch (const ProgramStop& stop) {
    load.defined = true;
    load.problem = stop.report;
    return load;
  }
  answerer->summary_ = SummaryOf(session.loaded);
  answerer->cache_ = std::make_unique<SharedTransferCache>(session.city().transferCache, directory,
                                                           slot.Extension());
  load.defined = true;
  load.answerer = std::move(answerer);
  return load;
}

std::unique_ptr<SharedSystemAnswerer::Worker> SharedSystemAnswerer::TakeWorker() {
  {
    const std::lock_guard lock(idleMutex_);
    if (!idle_.empty()) {
      std::unique_ptr<Worker> worker = std::move(idle_.back());
      idle_.pop_back();
      return worker;
    }
  }
  // Built outside the lock, so a slow construction holds up no other request. The worker is handed
  // the loaded system by reference; idle_ is declared last, so idle workers are destroyed before
  // loader_.
  return std::make_unique<Worker>(loader_.loaded, directory_);
}

void SharedSystemAnswerer::ReturnWorker(std::unique_ptr<Worker> worker) {
  const std::lock_guard lock(idleMutex_);
  idle_.push_back(std::move(worker));
}

// The worker returns to the pool on success only. An exception destroys it, after any failure text
// has been copied into the new error.
RouteReply SharedSystemAnswerer::Route(const RouteRequest& request, Clock::time_point deadline) {
  std::unique_ptr<Worker> worker = TakeWorker();
  RouteReply reply;
  try {
    reply = Answer(*worker, request, deadline);
  } catch (const ProgramStop& stop) {
    // The worker's state is whatever the stop left: it answers no more.
    const std::string& why = worker->failure.empty() ? stop.report : worker->failure;
    throw std::runtime_error(why.empty() ? "the search stopped" : why);
  }
  ReturnWorker(std::move(worker));
  return reply;
}

RouteReply SharedSystemAnswerer::Answer(Worker& worker, const RouteRequest& request,
                                        Clock::time_point deadline) {
  if (DoesNotApply(summary_, request.switches)) {
    return {RouteStatus::kDoesNotApply,
            Json{{"outcome", "doesNotApply"}, {"message", "Does not apply"}}};
  }
  Engine& engine = worker.engine;
  const CityModel& city = engine.city();
  worker.platform.BeginQuery(deadline);
  // Each request starts from the system's own settings: a pooled worker would otherwise carry over
  // weekdayTravel false from an earlier weekend request.
  worker.travel = loader_.loaded.StartingTravel();
  if (request.switches.night) worker.travel.dayTravel = false;
  if (request.switches.weekend) worker.travel.weekdayTravel = false;
  if (request.switches.ignoreCore) worker.travel.ignoreCore = true;
  cache_->Refresh(engine.transferCache, worker.cacheVersion);

  const std::vector<UnmatchedName> unmatched =
      UnmatchedNames(engine, city, request.start, request.dest);
  if (!unmatched.empty()) {
    return {RouteStatus::kUnmatched, WithOutcome("unmatched", UnmatchedDocument(city, unmatched))};
  }
  RouteAnswer answer = AskForRoute(engine, request.start, request.dest);
  if (engine.it.transferCacheGrown) {
    engine.it.transferCacheGrown = false;
    std::string problem;
    // The cache only saves searching next time: the trip found stands without it.
    if (!cache_->Merge(engine.transferCache, problem)) {
      std::cerr << "qvdir: " << problem << " (the transfer cache was not saved)\n";
    }
  }
  switch (answer.result.outcome) {
    case QueryOutcome::kShown: {
      // The 1 keeps room for the text added last, so appending it does not make the document grow
      // and copy its trips.
      Json document = WithOutcome("found", RouteDocument(engine, answer.result), 1);
      AddLegColours(document, city, answer.result);
      document.get_ref<Json::object_t&>().emplace_back("text", std::move(answer.text));
      return {RouteStatus::kFound, std::move(document)};
    }
    case QueryOutcome::kCancelled:
      return {RouteStatus::kCancelled,
              Json{{"outcome", "cancelled"}, {"message", OutcomeMessage(answer.result.outcome)}}};
    case QueryOutcome::kSamePlace:
    case QueryOutcome::kNotFound:
      break;
  }
  // kShown and kCancelled have returned by now, which leaves the two outcomes that have a message
  // but no trip.
  const bool samePlace = answer.result.outcome == QueryOutcome::kSamePlace;
  return {RouteStatus::kNoTrip, Json{{"outcome", samePlace ? "samePlace" : "notFound"},
                                     {"message", OutcomeMessage(answer.result.outcome)}}};
}

// Reads the shared system directly, so completing a name takes no worker from the pool.
StopsReply SharedSystemAnswerer::Stops(const StopsRequest& request) const {
  return CompleteStopName(loader_.city(), request.typed);
}

}  // namespace qv

/*
 * Answers a directions query by running the engine's search on the session's hidden screen.
 * EntryName first turns each argument into a stop name. AskForRoute then resets the engine, sets
 * both ends, and searches while a listener collects the rides. A trip's text is read from the
 * screen cells, and the message of a failed query is looked up in the screens that were answered.
 */
#include "cli/route.h"

#include <algorithm>
#include <string_view>

#include "engine/name_text.h"
#include "engine/query_driver.h"
#include "engine/stop_matching.h"
#include "cli/text.h"

namespace qv {

namespace {

constexpr std::string_view kSamePlace = "Stops At Same Place";
constexpr std::string_view kNotFound = "Your Route Not Found";

// Columns and rows count from 1. Each row is searched by itself, so a text broken across two rows
// is not found.
bool ScreenShows(const ScreenCells& cells, std::string_view text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line;
    for (int column = 1; column <= kScreenColumns; ++column) {
      line.push_back(static_cast<char>(cells.Char(column, row)));
    }
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The message box a failed query waited on; the query driver shows one of these two.
std::string MessageShown(const std::vector<ScreenCells>& answeredScreens) {
  // The newest screen is tried first, so the last message shown wins over earlier ones.
  for (auto screen = answeredScreens.rbegin(); screen != answeredScreens.rend(); ++screen) {
    for (std::string_view text : {kSamePlace, kNotFound}) {
      if (ScreenShows(*screen, text)) return std::string(text);
    }
  }
  return std::string(kNotFound);
}

// The listener hears the rides of one query, however the query ends.
class Listening {
 public:
  // The engine holds a bare pointer, so the listener must outlive this object. Copying is deleted
  // because the end of a copy would clear the pointer while the query still runs.
  Listening(Engine& engine, RideListener& listener) : engine_(engine) {
    engine_.rideListener = &listener;
  }
  ~Listening() { engine_.rideListener = nullptr; }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  Engine& engine_;
};

}  // namespace

std::optional<StopName> EntryName(const std::string& argument, bool isDestination,
                                  std::string& problem) {
  const std::string what = isDestination ? "DEST" : "START";
  // An entry field takes the characters 32 to 126 and no others.
  if (!std::all_of(argument.begin(), argument.end(), [](char c) { return c >= 32 && c <= 126; })) {
    problem = what + " holds characters no entry field takes";
    return std::nullopt;
  }
  std::string_view text = argument;
  const std::size_t first = text.find_first_not_of(' ');
  // "  park st " has its first letter at 2 and its last at 8, which gives a length of 8 + 1 - 2 =
  // 7. A blank argument becomes an empty text and is refused below.
  text = first == std::string_view::npos
             ? std::string_view()
             : text.substr(first, text.find_last_not_of(' ') + 1 - first);
  // Measured after trimming, so outer blanks do not count, and before StopName is built, so a long
  // name is refused rather than cut.
  if (text.size() > StopName::kCapacity) {
    problem = what + " is longer than an entry field (30 characters)";
    return std::nullopt;
  }
  StopName name(text);
  TidyTypedName(name);
  RewriteTypedName(name, isDestination);
  // Tested after the rewriting, which can also leave nothing.
  if (name.empty()) {
    problem = what + " names no stop";
    return std::nullopt;
  }
  return name;
}

RouteAnswer AskForRoute(CommandSession& session, const StopName& start, const StopName& dest) {
  Engine& engine = session.engine;
  RouteAnswer answer;
  // The entry fields' own check, before any search.
  if (start == dest || AreNearStops(session.city, start, dest)) {
    answer.message = kSamePlace;
    return answer;
  }

  ShownTrips trips;
  // Declared after trips, so it is destroyed first and the engine never points at a dead listener.
  const Listening listening(engine, trips);
  // The reset precedes the assignments so that it cannot undo them.
  ResetQuery(engine);
  Itinerary& it = engine.it;
  it.routeFound = true;
  it.queryStart = start;
  it.queryDest = dest;
  engine.directions.typedStart = start;
  engine.directions.typedDest = dest;
  SearchQuery(engine);

  if (it.sameShown || trips.panels().empty()) {
    answer.message = MessageShown(session.platform.answeredScreens());
    return answer;
  }
  answer.found = true;
  answer.text = DirectionsText(session.ui.cells);
  answer.panels = trips.panels();
  return answer;
}

}  // namespace qv

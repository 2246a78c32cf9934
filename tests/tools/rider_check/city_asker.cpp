#include "city_asker.h"

#include <sstream>

#include "cli/json.h"
#include "cli/route.h"
#include "engine/query_driver.h"
#include "engine/stop_suggestions.h"
#include "platform/program_stop.h"

namespace qv::rider {

namespace {

// What one query changes, over a system loaded once.
struct QueryState : DatabaseMessages {
  QueryState(const LoadedSystem& system, const std::string& directory)
      : platform(directory), engine(system, {ui, travel, platform.Files(), *this}, screenSave) {
    travel = system.StartingTravel();
    ResetAfterLoad(engine);
  }
  // A query's messages ("Your Route Not Found") are its outcome.
  void ShowMessage(std::string_view) override {}
  void ShowFatalMessage(std::string_view) override {}
  void ShowStatus(std::string_view) override {}
  void ReportNameFileError(int) override {}

  HeadlessPlatform platform;
  Ui ui{platform};
  TravelSettings travel;
  ScreenImage screenSave;
  Engine engine;
};

}  // namespace

CityAsker::CityAsker(const std::string& directory, SystemSlot system, std::ostream& err)
    : directory_(directory), loaded_(directory, system, err) {}

bool CityAsker::Load() {
  return loaded_.Load();
}

CityAnswer CityAsker::Ask(const std::string& start, const std::string& dest, bool night,
                          bool weekend) {
  CityAnswer answer;
  std::string problem;
  const std::optional<StopName> from = EntryName(start, false, problem);
  const std::optional<StopName> to = EntryName(dest, true, problem);
  if (!from || !to) {
    answer.unmatched = true;
    return answer;
  }
  // A query of its own over the loaded system: its own screen and switches, and the transfer
  // cache as it was loaded.
  QueryState query(loaded_.loaded, directory_);
  query.travel.dayTravel = !night;
  query.travel.weekdayTravel = !weekend;
  try {
    if (!UnmatchedNames(query.engine, loaded_.city(), *from, *to).empty()) {
      answer.unmatched = true;
      return answer;
    }
    const RouteAnswer route = AskForRoute(query.engine, *from, *to);
    answer.outcome = route.result.outcome;
    if (answer.outcome == QueryOutcome::kShown) {
      answer.json = RouteJson(query.engine, route.result);
    }
  } catch (const ProgramStop& stop) {
    answer.stopped = stop.report.empty() ? "(no report)" : stop.report;
  }
  return answer;
}

}  // namespace qv::rider

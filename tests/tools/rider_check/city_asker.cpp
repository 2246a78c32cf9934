#include "city_asker.h"

#include <sstream>

#include "cli/json.h"
#include "cli/route.h"
#include "cli/stop_suggestions.h"
#include "platform/program_stop.h"

namespace qv::rider {

CityAsker::CityAsker(const std::string& directory, SystemSlot system, std::ostream& err)
    : directory_(directory), system_(system), loaded_(directory, system, err) {}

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
  std::ostringstream err;  // a query's own messages ("Your Route Not Found") are its outcome
  CommandSession session(directory_, system_, err);
  session.city = loaded_.city;
  session.engine.index = loaded_.engine.index;  // built from the same model
  session.travel = loaded_.travel;
  session.travel.dayTravel = !night;
  session.travel.weekdayTravel = !weekend;
  try {
    if (!UnmatchedNames(session.engine, session.city, *from, *to).empty()) {
      answer.unmatched = true;
      return answer;
    }
    const RouteAnswer route = AskForRoute(session, *from, *to);
    answer.outcome = route.result.outcome;
    if (answer.outcome == QueryOutcome::kShown) {
      answer.json = RouteJson(session.engine, route.result);
    }
  } catch (const ProgramStop& stop) {
    answer.stopped = stop.report.empty() ? "(no report)" : stop.report;
  }
  return answer;
}

}  // namespace qv::rider

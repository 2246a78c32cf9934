#pragma once
// A compiled city asked for directions as `qvdir --route A B --format json` asks it, in
// process: the entry fields' reading of the names, the check for names that match no stop,
// the directions screen's search, and the JSON the command line writes. Every query starts
// from the transfer cache as it was loaded, as each run of the command line does.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "engine/query_result.h"
#include "engine/stops.h"

namespace qv::rider {

struct CityAnswer {
  QueryOutcome outcome = QueryOutcome::kNotFound;
  bool unmatched = false;              // a name matches no stop: no search was made
  std::string json;                    // when shown
  std::optional<std::string> stopped;  // the query ended the program, with this report
};

class CityAsker {
 public:
  CityAsker(const std::string& directory, SystemSlot system, std::ostream& err);

  // False when the city cannot be used (the reasons are on err).
  bool Load();

  const CityModel& city() const { return loaded_.city(); }
  bool SwitchesApply() const { return loaded_.loaded.Applies(TravelSwitch::kNight); }
  std::vector<ListedStop> Stops() const { return DistinctStops(loaded_.city()); }

  // The command line's own query; a query that ends the program is answered as stopped.
  CityAnswer Ask(const std::string& start, const std::string& dest, bool night, bool weekend);

 private:
  std::string directory_;
  CommandSession loaded_;
};

}  // namespace qv::rider

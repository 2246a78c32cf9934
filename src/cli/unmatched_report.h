#pragma once
// A query whose names match no stop, told as the command line tells it: on standard error,
// and with --format json also on standard output.

#include <ostream>
#include <vector>

#include "cli/options.h"
#include "database/system_slot.h"
#include "engine/stop_suggestions.h"

namespace qv {

// Pre: unmatched is not empty; city is system's. Each name is reported with the system
// searched, so that a name of another system's city is seen for what it is. Returns the
// status of a query that found no trip.
int ReportUnmatchedNames(const CityModel& city, SystemSlot system,
                         const std::vector<UnmatchedName>& unmatched, OutputFormat format,
                         std::ostream& out, std::ostream& err);

}  // namespace qv

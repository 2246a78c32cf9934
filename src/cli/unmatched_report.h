#pragma once
// A query whose names match no stop, told as the command line tells it: on standard error,
// and with --format json also on standard output.

#include <ostream>
#include <vector>

#include "cli/options.h"
#include "engine/stop_suggestions.h"

namespace qv {

// Pre: unmatched is not empty. Returns the status of a query that found no trip.
int ReportUnmatchedNames(const CityModel& city, const std::vector<UnmatchedName>& unmatched,
                         OutputFormat format, std::ostream& out, std::ostream& err);

}  // namespace qv

#pragma once
// The report of an import's choices, from the choices and the source they gave.

#include "city_source.h"
#include "feed.h"
#include "import_choices.h"
#include "import_report.h"
#include "import_rules.h"

namespace qv::gtfs {

// namedByOperator: the system name came from --name, not from the feed.
ImportReport ReportOf(const Feed& feed, const ImportRules& rules, const ImportChoices& choices,
                      const city::CitySource& source, bool namedByOperator);

}  // namespace qv::gtfs

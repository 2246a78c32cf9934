// The checks of the route table, the non-core names and the aliases.

#include <algorithm>
#include <set>

#include "check_context.h"
#include "database/file_names.h"
#include "database/model_access.h"
#include "model_queries.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// Gathers the route text of every stop first, so that each record needs one set lookup. A record
// is compared with the one just before it, which finds duplicates when they stand together: in A,
// B, A the third record is reported as out of order, not as a duplicate.
void CheckRouteTable(const CityModel& model, Problems& problems) {
  std::set<std::string> served;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    served.insert(model.routeStops[k].routeText.str());
  }
  for (int k = 1; k <= model.otherRouteCount; ++k) {
    const FixedString<3>& text = model.otherRoutes[k].routeText;
    if (text.empty()) {
      problems.Add(kAliceFile, k, "the route text is empty");
      continue;
    }
    if (k > 1) {
      const FixedString<3>& before = model.otherRoutes[k - 1].routeText;
      if (text == before.view()) {
        problems.Add(kAliceFile, k,
                     "route " + QuotedText(text) + " is record " + std::to_string(k - 1) + " too");
      } else if (text < before.view()) {
        problems.Add(kAliceFile, k,
                     "route " + QuotedText(text) + " is out of route-text order after " +
                         QuotedText(before));
      }
    }
    // The check runs one way: stops whose route has no record are not reported here.
    if (!served.contains(text.str())) {
      problems.Add(kAliceFile, k, "route " + QuotedText(text) + " has no stops in ralph");
    }
  }
}

void CheckOtherStopNames(const CityModel& model, Problems& problems) {
  const std::vector<StopName>& names = model.otherStopNames.names;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const int record = static_cast<int>(k) + 1;
    if (const std::string fault = NameFault(names[k]); !fault.empty()) {
      problems.Add(kCramdonFile, record, QuotedText(names[k]) + " " + fault);
      continue;
    }
    // The search ends at the name itself at the latest, so a result at another place is an earlier
    // copy. If names[4] equals names[1], record 5 is reported as being record 2 too.
    const auto first = std::find(names.begin(), names.end(), names[k].view());
    if (first != names.begin() + static_cast<std::ptrdiff_t>(k)) {
      problems.Add(kCramdonFile, record,
                   QuotedText(names[k]) + " is record " +
                       std::to_string(first - names.begin() + 1) + " too");
    }
  }
}

// The tests of one alias do not stop each other, so a single record can give several problems. A
// stop name that is itself faulty is not looked up among the city's stops.
void CheckAliases(const CheckedSystem& system, Problems& problems) {
  const CityModel& model = system.model;
  for (int k = 1; k <= model.aliasCount; ++k) {
    const Alias& alias = model.aliases[k];
    const std::string name = "alias " + QuotedText(alias.aliasName);
    if (const std::string fault = NameFault(alias.aliasName); !fault.empty()) {
      problems.Add(kNortonFile, k, name + " " + fault);
    }
    if (const std::string fault = NameFault(alias.stopName); !fault.empty()) {
      problems.Add(kNortonFile, k, name + ": its stop " + QuotedText(alias.stopName) + " " + fault);
    } else if (!IsStopOfCity(model, alias.stopName)) {
      problems.Add(kNortonFile, k,
                   name + " stands for " + QuotedText(alias.stopName) + ", which is no stop");
    }
    // Equal neighbours pass, because the comparison is strict.
    if (k > 1 && alias.aliasName < model.aliases[k - 1].aliasName.view()) {
      problems.Add(kNortonFile, k, name + " is out of name order");
    }
  }
  // With 7 records and a list of 4 aliases, record 5 is the one reported.
  if (model.aliasCount < system.aliasRecords) {
    problems.Add(kNortonFile, model.aliasCount + 1,
                 "no alias name: the list ends here, and no record after it is read");
  }
}

}  // namespace

void CheckRoutesAndNames(CheckedSystem& system, Problems& problems) {
  CheckRouteTable(system.model, problems);
  CheckOtherStopNames(system.model, problems);
  CheckAliases(system, problems);
}

}  // namespace qv::city

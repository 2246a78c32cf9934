/*
 * Turns names that matched no stop into messages on the error stream, and into JSON on the output
 * stream when that format is chosen. Stop and system names are converted to UTF-8 before they are
 * joined with the fixed wording.
 */
#include "cli/unmatched_report.h"

#include <string>

#include "cli/json.h"
#include "cli/status.h"
#include "cli/text.h"

namespace qv {

namespace {

std::string Quoted(const StopName& name) {
  return "\"" + Cp437ToUtf8(name.view()) + "\"";
}

// "a", "a or b", "a, b or c"
std::string Alternatives(const std::vector<StopName>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The separator goes before name k: with three names, k = 1 adds a comma and k = 2, the last,
    // adds " or ".
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += Quoted(names[k]);
  }
  return text;
}

// "Cairns (user system 1)", "Boston MBTA (the built-in system)"
std::string SystemSearched(const CityModel& city, SystemSlot system) {
  const std::string slot = system.builtIn() ? std::string("the built-in system")
                                            : "user system " + std::to_string(system.userNumber());
  const std::string name = Cp437ToUtf8(city.general.systemName.view());
  // An unnamed system is told by its slot alone, without brackets.
  return name.empty() ? slot : name + " (" + slot + ")";
}

}  // namespace

int ReportUnmatchedNames(const CityModel& city, SystemSlot system,
                         const std::vector<UnmatchedName>& unmatched, OutputFormat format,
                         std::ostream& out, std::ostream& err) {
  const std::string searched = SystemSearched(city, system);
  for (const UnmatchedName& name : unmatched) {
    err << "qvdir: no stop matches " << Quoted(name.name) << " in " << searched << '\n';
    if (!name.suggestions.empty()) {
      err << "qvdir: did you mean " << Alternatives(name.suggestions) << "?\n";
    }
  }
  // The messages above are written in either format, so out carries nothing but the JSON.
  if (format == OutputFormat::kJson) out << UnmatchedJson(city, unmatched) << '\n';
  return kCommandNoTrip;
}

}  // namespace qv

/*
 * Writes a line to err for each unmatched name, and a second one when it has suggestions. With
 * JSON chosen the same list also goes to out; otherwise out stays untouched. The returned status
 * does not depend on the format.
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
    // The separator goes before its name, so of two names the second already counts as the last
    // and gets " or ".
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += Quoted(names[k]);
  }
  return text;
}

}  // namespace

int ReportUnmatchedNames(const CityModel& city, const std::vector<UnmatchedName>& unmatched,
                         OutputFormat format, std::ostream& out, std::ostream& err) {
  for (const UnmatchedName& name : unmatched) {
    err << "qvdir: no stop matches " << Quoted(name.name) << '\n';
    if (!name.suggestions.empty()) {
      err << "qvdir: did you mean " << Alternatives(name.suggestions) << "?\n";
    }
  }
  if (format == OutputFormat::kJson) out << UnmatchedJson(city, unmatched) << '\n';
  return kCommandNoTrip;
}

}  // namespace qv

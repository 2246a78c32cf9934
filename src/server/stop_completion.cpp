/*
 * Completes a partly typed stop name from one city's stops and aliases. The text is tidied, each
 * name is graded by FitOf, and the hits are sorted by grade and then name before being cut to the
 * limit. Only when nothing fits are suggestions made instead.
 */
#include "server/stop_completion.h"

#include <algorithm>

#include "cli/text.h"
#include "database/name_text.h"
#include "engine/stop_suggestions.h"
#include "engine/stops.h"

namespace qv {

namespace {

// The order matters: the sort compares these values, so kBeginning comes ahead of kLaterWord.
enum class Fit { kNone, kBeginning, kLaterWord };

Fit FitOf(std::string_view name, std::string_view typed) {
  if (name.starts_with(typed)) return Fit::kBeginning;
  // Tries the rest of the name after each blank. For "North Park" and "Pa", the blank at 5 leaves
  // "Park", which fits as a later word.
  for (std::size_t blank = name.find(' '); blank != std::string_view::npos;
       blank = name.find(' ', blank + 1)) {
    if (name.substr(blank + 1).starts_with(typed)) return Fit::kLaterWord;
  }
  return Fit::kNone;
}

struct Candidate {
  Fit fit;
  StopName name;
  bool core;
  bool alias;
};

}  // namespace

StopsReply CompleteStopName(const CityModel& city, std::string_view typed) {
  StopName tidy(typed);
  TidyTypedName(tidy);
  StopsReply reply;
  // Every name starts with an empty text, so without this return a blank entry would match them
  // all.
  if (tidy.empty()) return reply;

  std::vector<Candidate> candidates;
  for (const ListedStop& stop : DistinctStops(city)) {
    const Fit fit = FitOf(stop.name.view(), tidy.view());
    if (fit != Fit::kNone) candidates.push_back({fit, stop.name, stop.core, false});
  }
  for (int a = 1; a <= city.aliasCount; ++a) {
    const StopName& alias = city.aliases[a].aliasName;
    const Fit fit = FitOf(alias.view(), tidy.view());
    if (fit != Fit::kNone) candidates.push_back({fit, alias, false, true});
  }
  // Stops were gathered before aliases, and the stable sort keeps that order between equal names
  // of the same fit.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.fit != b.fit) return a.fit < b.fit;
                     return a.name.view() < b.name.view();
                   });
  for (const Candidate& candidate : candidates) {
    if (reply.matches.size() == kMaxCompletions) break;
    reply.matches.push_back({Cp437ToUtf8(candidate.name.view()), candidate.core, candidate.alias});
  }
  if (reply.matches.empty()) {
    for (const StopName& suggestion : SuggestStopNames(city, tidy)) {
      reply.suggestions.push_back(Cp437ToUtf8(suggestion.view()));
    }
  }
  return reply;
}

}  // namespace qv

#pragma once
// Every ordered pair of a city's stop names asked in every travel setting that applies,
// each answer judged against the feed, and the feed's own fewest rides for the pair.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "city_mapping.h"
#include "database/system_slot.h"
#include "feed_reference.h"
#include "trip_judge.h"

namespace qv::rider {

struct PairCheckOptions {
  std::string dataDirectory;  // holds the compiled city
  SystemSlot system = SystemSlot::BuiltIn();
  int threads = 4;
  std::size_t examples = 3;  // of each kind of problem kept
  // When every pair in every setting would be more asks than this (0: no limit), each pair
  // is asked in one setting, the settings taken in turn.
  std::size_t mostAsks = 0;
  bool keepVerdicts = false;  // every ask's verdict in PairCheckSummary::verdicts
};

struct PairCheckSummary {
  long asks = 0;         // pairs of mapped names times the settings they are asked in
  long joined = 0;       // the feed joins the pair within four rides
  long valid = 0;        // every trip shown is valid
  long validJoined = 0;  // valid, of those the feed joins
  long wrong = 0;        // a trip shown misleads
  long notFound = 0;     // no trip while the feed joins the pair
  long moreRides = 0;    // valid, with more rides than the feed needs
  std::array<long, kFaultKinds> wrongBy{};
  std::vector<std::string> unmappedNames;  // city names stops.csv gives no feed stop
  std::vector<std::string> firstWrong;     // "a -> b (weekday day): reason", by kind
  std::vector<std::string> firstNotFound;
  // "start<TAB>dest<TAB>period<TAB>valid|wrong|not found|no trip<TAB>fewest rides<TAB>reason"
  std::vector<std::string> verdicts;
  bool loaded = false;  // the city could be loaded
};

PairCheckSummary CheckAllPairs(const FeedReference& reference, const CityMapping& mapping,
                               const PairCheckOptions& options, std::ostream& err);

// What a city imported from a feed must reach: no wrong answer, every name mapped, and a
// valid trip for this share of the pairs the feed joins within four rides.
inline constexpr double kValidShareGoal = 0.9;
bool MeetsGoal(const PairCheckSummary& summary);

// "feed | asks | joined | valid | wrong | not found | more rides" and the share valid.
void PrintSummaryHeader(std::ostream& out);
void PrintSummaryRow(std::ostream& out, const std::string& feed, const PairCheckSummary& summary);
// The wrong answers by kind and the first of each kind.
void PrintWrong(std::ostream& out, const PairCheckSummary& summary);
// The first pairs not found, and the city names stops.csv gives no feed stop.
void PrintNotFound(std::ostream& out, const PairCheckSummary& summary);

}  // namespace qv::rider

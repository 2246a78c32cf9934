/*
 * Asks the compiled city for directions between its stop names and judges each answer against the
 * feed. CheckAllPairs lists the names and starts one thread per slice of the starts; CheckSlice
 * finds the fewest rides the feed needs, asks the city, has JudgeAnswer class the answer, and
 * counts it. Each thread writes only to its own Share, and the shares are added up after all
 * threads have joined. Examples carry their kind and pair numbers, so sorting puts them in pair
 * order whichever thread found them.
 */
#include "pair_check.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <sstream>
#include <thread>
#include <tuple>

#include "answer.h"
#include "city_asker.h"
#include "city_terms.h"
#include "cli/text.h"
#include "reference_search.h"

namespace qv::rider {

namespace {

struct Setting {
  bool night;
  bool weekend;
};

// The first, a weekday by day, is the only one asked when the city's switches do not apply.
constexpr Setting kSettings[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// A problem with its kind and where it was found, so the examples come out by kind, then in
// pair order.
using Example = std::tuple<Fault, std::size_t, std::size_t, std::size_t, std::string>;

// What one thread gathers. No other thread touches it until the join, so it needs no lock. `kept`
// serves both example lists without a clash, because answers not found are filed under kNone and
// wrong ones under a real fault.
struct Share {
  PairCheckSummary summary;
  std::array<std::size_t, kFaultKinds> kept{};
  std::vector<Example> wrong;
  std::vector<Example> notFound;
  std::vector<Example> verdicts;
  std::string loadErrors;
};

// Read by all threads at once and changed by none. It holds references only, so what it refers to
// must live until the threads are joined.
struct Work {
  const FeedReference& reference;
  const CityMapping& mapping;
  const PairCheckOptions& options;
  const std::vector<ListedStop>& stops;   // as stored, the entry fields' bytes
  const std::vector<std::string>& names;  // the same in UTF-8, as the mapping has them
};

std::string PairText(const std::string& a, const std::string& b, const Setting& setting) {
  return a + " -> " + b + " (" + PeriodName(setting.night, setting.weekend) + ")";
}

// Up to `most` examples of each kind.
void Keep(Share& share, std::vector<Example>& examples, std::size_t most, Example example) {
  std::size_t& kept = share.kept[static_cast<std::size_t>(std::get<0>(example))];
  // The count goes on past the limit, while the list stops growing: with `most` 3, the fourth of a
  // kind is dropped.
  if (kept++ < most) examples.push_back(std::move(example));
}

void CountWrong(Share& share, Example example, std::size_t examples) {
  const auto fault = static_cast<std::size_t>(std::get<0>(example));
  ++share.summary.wrong;
  ++share.summary.wrongBy[fault];
  Keep(share, share.wrong, examples, std::move(example));
}

enum class Outcome { kValid, kWrong, kNotFound, kNoTrip };
// Indexed by Outcome's number, so both must keep the same order.
constexpr const char* kOutcomeNames[] = {"valid", "wrong", "not found", "no trip"};

struct AskVerdict {
  Outcome outcome = Outcome::kValid;
  Fault fault = Fault::kNone;
  std::string reason;
  int rides = 0;  // of a valid trip: the fewest of the trips shown
};

// fewest: the rides the feed needs for the pair.
AskVerdict JudgeAnswer(const TripJudge& judge, const Ask& ask, const CityAnswer& answer,
                       int fewest) {
  // Tested first: a query that stopped can still hold the default outcome kNotFound and would
  // otherwise pass for a mere miss.
  if (answer.stopped) {
    return {Outcome::kWrong, Fault::kProgramStopped, "the program stopped: " + *answer.stopped};
  }
  if (answer.outcome != QueryOutcome::kShown || answer.unmatched) {
    // "Stops At Same Place" is right where a rider walks from one to the other.
    if (answer.outcome == QueryOutcome::kSamePlace && !answer.unmatched && fewest == 0) return {};
    // Finding nothing is right when the feed itself needs more rides than kMostRides, so this is
    // not held against the city.
    if (fewest > kMostRides) return {Outcome::kNoTrip, Fault::kNone, {}};
    return {Outcome::kNotFound, Fault::kNone,
            "the feed needs " + std::to_string(fewest) + " rides"};
  }
  std::vector<AnsweredTrip> trips;
  try {
    trips = ParseRouteJson(answer.json);
  } catch (const std::exception& error) {
    // Text that cannot be read as an answer is the city's fault, not a reason to end the check.
    return {Outcome::kWrong, Fault::kUnreadable, error.what()};
  }
  AskVerdict valid;
  valid.rides = kUnreached + 1;
  for (const AnsweredTrip& trip : trips) {
    TripVerdict verdict = judge.Judge(ask, trip);
    // One faulty trip makes the whole answer wrong, even if the others shown are good, since a
    // rider may pick any of them. When all are valid the shortest counts: trips of 3 and 2 legs
    // give 2 rides.
    if (verdict.fault != Fault::kNone) {
      return {Outcome::kWrong, verdict.fault, std::move(verdict.reason)};
    }
    valid.rides = std::min(valid.rides, static_cast<int>(trip.size()));
  }
  return valid;
}

// The starts a, a + slices, ... against every destination.
void CheckSlice(const Work& work, std::size_t slice, std::size_t slices, Share& share) {
  // Load messages are collected here, as threads writing to the shared stream would mix their
  // lines.
  std::ostringstream err;
  CityAsker asker(work.options.dataDirectory, work.options.system, err);
  if (!asker.Load()) {
    share.loadErrors = err.str();
    return;
  }
  const CityTerms terms = TermsOf(asker.city());
  const TripJudge judge(work.reference, work.mapping, terms);
  const std::size_t settings = asker.SwitchesApply() ? std::size(kSettings) : 1;
  const std::size_t names = work.stops.size();
  // For 100 names and 4 settings the full check is 100 * 99 * 4 = 39,600 asks. With a limit of
  // 10,000 each pair is asked in one setting instead, at most 9,900 asks. A limit of 0 means none.
  const bool inTurn =
      work.options.mostAsks != 0 && names * (names - 1) * settings > work.options.mostAsks;
  PairCheckSummary& summary = share.summary;

  // With 4 slices, slice 1 takes starts 1, 5, 9 and so on: each start falls to exactly one thread.
  for (std::size_t a = slice; a < work.stops.size(); a += slices) {
    const std::string start = work.names[a];
    const std::vector<int>* starts = judge.StationsOf(start);
    if (!starts) continue;
    for (std::size_t s = 0; s < settings; ++s) {
      const Setting setting = kSettings[s];
      // One search gives the rides from this start to everywhere, which is why the destinations
      // form the innermost loop.
      const std::vector<int> rides =
          FewestRides(work.reference, *starts, PeriodBit(setting.night, setting.weekend));
      for (std::size_t b = 0; b < work.stops.size(); ++b) {
        const std::string dest = work.names[b];
        const std::vector<int>* dests = judge.StationsOf(dest);
        // In turn, the sum of the pair's numbers picks the setting: 3 and 6 give 9 % 4 = 1, a
        // weekday night. The way back has the same sum and so the same setting.
        if (b == a || !dests || (inTurn && (a + b) % settings != s)) continue;
        ++summary.asks;
        const int fewest = FewestRidesTo(rides, *dests);
        const bool joined = fewest <= kMostRides;
        summary.joined += joined;

        // The city is asked with the bytes it stores, whereas the judge and the printed texts use
        // the UTF-8 form.
        const CityAnswer answer = asker.Ask(work.stops[a].name.str(), work.stops[b].name.str(),
                                            setting.night, setting.weekend);
        const Ask ask{start, dest, setting.night, setting.weekend};
        const AskVerdict verdict = JudgeAnswer(judge, ask, answer, fewest);
        const std::string pair = PairText(start, dest, setting);
        if (work.options.keepVerdicts) {
          // All verdicts share the kind kNone, so sorting them later leaves plain pair order.
          share.verdicts.push_back({Fault::kNone, a, b, s,
                                    start + '\t' + dest + '\t' +
                                        PeriodName(setting.night, setting.weekend) + '\t' +
                                        kOutcomeNames[static_cast<int>(verdict.outcome)] + '\t' +
                                        std::to_string(fewest) + '\t' + verdict.reason});
        }
        switch (verdict.outcome) {
          case Outcome::kValid:
            ++summary.valid;
            // A valid answer to a pair not joined adds to `valid` but not here, which keeps the
            // share of joined pairs from passing 100 %.
            summary.validJoined += joined;
            // Counts a valid trip that is longer than needed, such as 2 rides where the feed
            // offers 1.
            summary.moreRides += joined && verdict.rides > fewest;
            break;
          case Outcome::kWrong:
            CountWrong(share, {verdict.fault, a, b, s, pair + ": " + verdict.reason},
                       work.options.examples);
            break;
          case Outcome::kNotFound:
            ++summary.notFound;
            Keep(share, share.notFound, work.options.examples,
                 {Fault::kNone, a, b, s, pair + ": " + verdict.reason});
            break;
          case Outcome::kNoTrip:
            // Counted among the asks only.
            break;
        }
      }
    }
  }
}

// Sums the counters alone; `loaded`, the unmapped names and the example texts are set by
// CheckAllPairs. A counter added to the summary must be added here too, or the threads' counts are
// lost.
void Add(PairCheckSummary& total, const PairCheckSummary& part) {
  total.asks += part.asks;
  total.joined += part.joined;
  total.valid += part.valid;
  total.validJoined += part.validJoined;
  total.wrong += part.wrong;
  total.notFound += part.notFound;
  total.moreRides += part.moreRides;
  for (std::size_t k = 0; k < total.wrongBy.size(); ++k) total.wrongBy[k] += part.wrongBy[k];
}

// Each thread kept up to `most` of a kind, so 4 threads can bring 12 where 3 are wanted; this cuts
// them down again after sorting by kind, start, destination and setting.
std::vector<std::string> FirstExamples(std::vector<Example> examples, std::size_t most) {
  std::sort(examples.begin(), examples.end());
  std::vector<std::string> texts;
  std::array<std::size_t, kFaultKinds> taken{};
  for (const Example& example : examples) {
    if (taken[static_cast<std::size_t>(std::get<0>(example))]++ < most) {
      texts.push_back(std::get<4>(example));
    }
  }
  return texts;
}

}  // namespace

PairCheckSummary CheckAllPairs(const FeedReference& reference, const CityMapping& mapping,
                               const PairCheckOptions& options, std::ostream& err) {
  PairCheckSummary total;
  // Loaded here for the list of stops, and to give up before any thread starts if the city cannot
  // be used. Each thread later loads a city of its own.
  CityAsker asker(options.dataDirectory, options.system, err);
  if (!asker.Load()) return total;
  total.loaded = true;
  const std::vector<ListedStop> stops = asker.Stops();
  std::vector<std::string> names;
  for (const ListedStop& stop : stops) {
    // The stored names are in code page 437; the mapping's keys are lower-case UTF-8, so both
    // conversions are needed before the lookup.
    names.push_back(Cp437ToUtf8(stop.name.view()));
    if (!mapping.stations.contains(Lowered(names.back())))
      total.unmappedNames.push_back(names.back());
  }

  const Work work{reference, mapping, options, stops, names};
  // Zero or a negative number of threads still gives one slice.
  const std::size_t slices = static_cast<std::size_t>(std::max(1, options.threads));
  // Given its full size before the threads start, as growing it later would move the shares they
  // write to.
  std::vector<Share> shares(slices);
  std::vector<std::thread> threads;
  for (std::size_t slice = 0; slice < slices; ++slice) {
    // std::thread copies its arguments unless they are wrapped, and a copied Share would lose the
    // results.
    threads.emplace_back(CheckSlice, std::cref(work), slice, slices, std::ref(shares[slice]));
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<Example> wrong;
  std::vector<Example> notFound;
  std::vector<Example> verdicts;
  for (const Share& share : shares) {
    err << share.loadErrors;
    Add(total, share.summary);
    wrong.insert(wrong.end(), share.wrong.begin(), share.wrong.end());
    notFound.insert(notFound.end(), share.notFound.begin(), share.notFound.end());
    verdicts.insert(verdicts.end(), share.verdicts.begin(), share.verdicts.end());
  }
  // Taken before the list is moved from. As a limit equal to the whole count, it drops no verdict.
  const std::size_t everyVerdict = verdicts.size();  // all of one kind
  total.verdicts = FirstExamples(std::move(verdicts), everyVerdict);
  total.firstWrong = FirstExamples(std::move(wrong), options.examples);
  total.firstNotFound = FirstExamples(std::move(notFound), options.examples);
  return total;
}

// A single wrong answer or unmapped name fails the city, while answers not found are tolerated as
// far as the goal allows. Multiplying instead of dividing lets a city with no joined pairs pass
// this part.
bool MeetsGoal(const PairCheckSummary& summary) {
  return summary.loaded && summary.wrong == 0 && summary.unmappedNames.empty() &&
         static_cast<double>(summary.validJoined) >=
             kValidShareGoal * static_cast<double>(summary.joined);
}

void PrintSummaryHeader(std::ostream& out) {
  out << std::left << std::setw(22) << "feed" << std::right << std::setw(9) << "asks"
      << std::setw(9) << "joined" << std::setw(9) << "valid" << std::setw(9) << "wrong"
      << std::setw(11) << "not found" << std::setw(12) << "more rides" << std::setw(9) << "valid %"
      << '\n';
}

void PrintSummaryRow(std::ostream& out, const std::string& feed, const PairCheckSummary& summary) {
  // 199 valid of 200 joined prints 99.5%. With no joined pairs nothing was missed, so it prints
  // 100 rather than dividing by zero.
  const double share = summary.joined == 0 ? 100.0
                                           : 100.0 * static_cast<double>(summary.validJoined) /
                                                 static_cast<double>(summary.joined);
  out << std::left << std::setw(22) << feed << std::right << std::setw(9) << summary.asks
      << std::setw(9) << summary.joined << std::setw(9) << summary.valid << std::setw(9)
      << summary.wrong << std::setw(11) << summary.notFound << std::setw(12) << summary.moreRides
      << std::setw(8) << std::fixed << std::setprecision(1) << share << "%\n";
}

void PrintWrong(std::ostream& out, const PairCheckSummary& summary) {
  // These counts cover all wrong asks; the texts after them are only the examples kept.
  for (std::size_t k = 1; k < summary.wrongBy.size(); ++k) {
    if (summary.wrongBy[k] > 0) {
      out << "  wrong, " << FaultName(static_cast<Fault>(k)) << ": " << summary.wrongBy[k] << '\n';
    }
  }
  for (const std::string& text : summary.firstWrong) out << "  wrong: " << text << '\n';
}

void PrintNotFound(std::ostream& out, const PairCheckSummary& summary) {
  for (const std::string& text : summary.firstNotFound) out << "  not found: " << text << '\n';
  if (!summary.unmappedNames.empty()) {
    out << "  city names stops.csv gives no feed stop: " << summary.unmappedNames.size() << ":";
    // The count before it is complete, but at most ten names are written out.
    for (std::size_t k = 0; k < summary.unmappedNames.size() && k < 10; ++k) {
      out << " \"" << summary.unmappedNames[k] << '"';
    }
    out << '\n';
  }
}

}  // namespace qv::rider

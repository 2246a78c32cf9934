#pragma once
// One answered trip judged as a rider would find it on the feed: every ride a real run of a
// real trip pattern of the route the directions name, in the direction it runs, by a route
// that runs in the period asked, with the route's own number and a true stop count when
// they are shown; changes within a station, along transfers.txt or by a short walk; and
// the trip from the stop asked for to the stop asked for.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answer.h"
#include "city_mapping.h"
#include "city_terms.h"
#include "feed_reference.h"

namespace qv::rider {

enum class Fault {
  kNone,
  kUnknownStop,       // a name the city's stops.csv gives no feed stop for
  kUnknownRoute,      // a route text or line the city's routes.csv gives no feed route for
  kNoSuchRide,        // no trip of the route runs between the two stops
  kAgainstDirection,  // the route's trips run between them only the other way
  kOutOfPeriod,       // the route does not run in the period asked
  kRouteNumber,       // the number shown is not the route's own
  kStopCount,         // the stop count shown is not what the trip passes
  kNoChange,          // two rides meet nowhere a rider can change
  kWrongEnds,         // the trip does not start or end at the stops asked for
  kProgramStopped,    // the query ended the program
  kUnreadable,        // the answer is not the JSON of a trip
};

inline constexpr int kFaultKinds = static_cast<int>(Fault::kUnreadable) + 1;

const char* FaultName(Fault fault);

struct Ask {
  std::string start;  // city names, compared without letter case
  std::string dest;
  bool night = false;
  bool weekend = false;
};

struct TripVerdict {
  Fault fault = Fault::kNone;
  std::string reason;  // what is wrong, for a person to act on
};

class TripJudge {
 public:
  // Pre: the three outlive the judge.
  TripJudge(const FeedReference& reference, const CityMapping& mapping, const CityTerms& terms);

  TripVerdict Judge(const Ask& ask, const AnsweredTrip& trip) const;

  // The feed stations a city name stands for; nullptr when none.
  const std::vector<int>* StationsOf(std::string_view name) const;

 private:
  struct Run {
    int route;
    int board;  // stations
    int alight;
    int stops;  // stations passed from boarding to alighting
  };

  TripVerdict JudgeLeg(const AnsweredLeg& leg, Periods period, std::vector<Run>& runs) const;
  const std::vector<int>* RoutesOf(const AnsweredLeg& leg) const;
  std::vector<Run> RunsBetween(const std::vector<int>& routes, const std::vector<int>& from,
                               const std::vector<int>& to) const;
  std::string RouteName(int route) const;

  const FeedReference& reference_;
  const CityMapping& mapping_;
  const CityTerms& terms_;
  std::vector<std::vector<int>> patternsOfRoute_;
  std::map<std::string, std::vector<int>> routesByShownText_;  // other legs' texts as loaded
};

}  // namespace qv::rider

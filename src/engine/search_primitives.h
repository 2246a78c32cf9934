#pragma once
// What the searches ask of the tables, in either of their two forms: the plain loops over
// the city model, kept as the reference, or lookups in the search index built from it,
// which the program runs and which must give the same whole answer. Every difference
// between the forms lives here; the searches are written once over these primitives, and
// Engine::Primitives() chooses the form.

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "database/model_access.h"
#include "database/travel_settings.h"
#include "engine/core_lines.h"
#include "engine/route_rules.h"
#include "engine/search_index.h"

namespace qv {

// Where two rings meet: y round i's ring and x round j's ring at one stop, after ySteps
// steps of the walk round i's ring and xSteps of the walk round j's (the search's order).
struct RingMeeting {
  int ySteps = 0;
  int xSteps = 0;
  int y = 0;
  int x = 0;
  friend auto operator<=>(const RingMeeting&, const RingMeeting&) = default;
};

// The two ends of a core search, by name and by number (IdOf).
struct CoreEnds {
  const StopName& start;
  int startId = 0;
  const StopName& dest;
  int destId = 0;
};

// The middle of a three-line trip: where it leaves the first line, where it joins the last,
// and the ride on the middle line between those two stops (line 0: none found).
struct MiddleRide {
  int leaveFirst = 0;  // index on the first line
  int joinLast = 0;    // index on the last line
  CoreLeg ride;
};

class SearchPrimitives {
 public:
  // index null: the plain form.
  SearchPrimitives(const CityModel& city, const TravelSettings& travel, const SearchIndex* index)
      : city_(city), travel_(travel), index_(index) {}

  const CityModel& city() const { return city_; }
  const TravelSettings& travel() const { return travel_; }
  // Pre: the indexed form (WalksDestinationSideOnce()).
  const SearchIndex& index() const { return *index_; }

  // Core stop names. The number of a name (0 for a name no core line in use holds) is what
  // the indexed form compares; the plain form compares the texts, and its numbers are 0.
  int IdOf(const StopName& name) const { return index_ ? index_->core.IdOf(name.view()) : 0; }
  bool IsCoreName(std::string_view name) const;
  // The first index of name (numbered id) on line, 0 when the line does not hold it.
  int FirstIndex(int line, const StopName& name, int id) const;
  // The first line holding name (numbered id), 0 when none does; index: its first index there.
  int FirstLineOf(const StopName& name, int id, int& index) const;
  // Every index of name (numbered id) on line, ascending.
  template <typename Visit>
  void ForEachIndexOf(int line, const StopName& name, int id, Visit visit) const;
  OneChangeTrip CheapestChange(const StopName& from, int fromId, const StopName& to,
                               int toId) const;
  // The three-line step: the first middle ride in the plain loops' scan order (stops of
  // line a, then of line b, then the lines, then the middle line's stops) from a stop of
  // line a to a differently named stop of line b, on a line other than a, b and excluded
  // (0: none), at changes named like neither end nor a no-turn stop.
  MiddleRide FirstMiddleRide(int a, int b, int excluded, const CoreEnds& ends) const;

  // Route stops.
  // Whether record k's route may be ridden under the travel settings.
  bool Usable(int k) const;
  bool SameRoute(int a, int b) const;
  bool SameName(int a, int b) const;
  // Record k is a core stop or a route serving its stop has one (CoreReach).
  bool ReachesCore(int k) const;
  // The number of the core stop name record k's stop carries; 0 in the plain form.
  int CoreNameIdOf(int k) const {
    return index_ ? index_->routes.coreNameId[static_cast<std::size_t>(k)] : 0;
  }
  // The records of k's route, in table order.
  template <typename Visit>
  void ForEachRecordOfRoute(int k, Visit visit) const;
  // For a search that asks Usable again and again: the indexed form works out every
  // record's answer once.
  void RememberUsable();

  // The transfer passes' outer rides: one round j's ring to x, one round i's ring from y,
  // to be joined by `rides` rides between x and y (1, or 2 meeting at one stop).
  // The joinable rides: puts the records round j's ring from which such rides may reach a
  // stop of i's ring into xs, and those round i's ring that may be reached from j's into ys,
  // in the order of the walks from j and from i, where the form can tell (the indexed form,
  // both rings closed); false where it cannot, and the caller walks every pair.
  bool ListJoinable(int rides, int j, int i, std::vector<int>& xs, std::vector<int>& ys) const;
  // Whether they may join x to y; true in the plain form.
  bool StopsJoin(int rides, int x, int y) const;
  // The meeting pairs: puts the pairs of x and y at one stop into meetings, in the order the
  // walks round i's ring and then round j's ring reach them, where the form can list them;
  // false where it cannot (the plain form, a ring that is not closed), and the caller walks.
  bool ListMeetings(int j, int i, std::vector<RingMeeting>& meetings) const;
  // Whether the work over x's and y's runs (the records of one stop) is long enough to be
  // worth looking up again: the plain form does all its work again.
  bool WorthRemembering(int x, int y) const;

  // How many calls of a long loop's cancellation point poll the keyboard once: the plain
  // form at every call; the indexed one, whose calls are cheap, once in a while.
  int CallsPerPoll() const { return index_ ? 256 : 1; }

  // The mixed search's two sides: the plain form walks the destination side again for each
  // ride towards the core, as the reference; the indexed one walks it once and pairs the
  // rides it keeps.
  bool WalksDestinationSideOnce() const { return index_ != nullptr; }

 private:
  static std::size_t Slot(int k) { return static_cast<std::size_t>(k); }
  OneChangeTrip IndexedCheapestChange(int fromId, int toId) const;
  MiddleRide PlainFirstMiddleRide(int a, int b, int excluded, const CoreEnds& ends) const;
  MiddleRide IndexedFirstMiddleRide(int a, int b, int excluded, const CoreEnds& ends) const;
  // Pre: the indexed form.
  int RingOf(int k) const { return index_->routes.ring[Slot(k)]; }  // 0: no closed ring
  int StopOf(int k) const { return index_->routes.stopOf[Slot(k)]; }
  const JoinSets& JoinsBy(int rides) const {
    return rides == 1 ? index_->reach.oneRide : index_->reach.twoRides;
  }

  const CityModel& city_;
  const TravelSettings& travel_;
  const SearchIndex* index_;
  std::vector<std::uint8_t> usable_;  // [record], when remembered
};

// The primitives the inner loops call are defined here, where they can be inlined.

inline bool SearchPrimitives::IsCoreName(std::string_view name) const {
  return index_ ? index_->core.IdOf(name) != 0 : IsCoreStopName(city_, name);
}

inline int SearchPrimitives::FirstIndex(int line, const StopName& name, int id) const {
  if (index_) return index_->core.firstIndex[Slot(id)][line];
  for (int k = 1; k <= LineStopsInUse(city_, line); ++k) {
    if (city_.coreStopNames[line][k] == name) return k;
  }
  return 0;
}

inline bool SearchPrimitives::Usable(int k) const {
  if (!usable_.empty()) return usable_[Slot(k)] != 0;
  return index_ ? RouteUsableIndexed(*index_, city_, travel_, k) : RouteUsable(city_, travel_, k);
}

inline bool SearchPrimitives::SameRoute(int a, int b) const {
  return index_ ? index_->routes.routeOf[Slot(a)] == index_->routes.routeOf[Slot(b)]
                : qv::SameRoute(city_, a, b);
}

inline bool SearchPrimitives::SameName(int a, int b) const {
  return index_ ? index_->routes.nameOf[Slot(a)] == index_->routes.nameOf[Slot(b)]
                : RouteStopName(city_, a) == RouteStopName(city_, b);
}

inline bool SearchPrimitives::ReachesCore(int k) const {
  return index_ ? index_->routes.coreReach[Slot(k)] : CoreReach(city_, k);
}

inline bool SearchPrimitives::StopsJoin(int rides, int x, int y) const {
  return !index_ || JoinsBy(rides).Stops(StopOf(x), StopOf(y));
}

inline bool SearchPrimitives::WorthRemembering(int x, int y) const {
  // Shorter runs are walked again faster than an answer is looked up.
  constexpr int kLongWork = 64;
  if (!index_) return false;
  const std::vector<std::int16_t>& length = index_->routes.runLength;
  return length[Slot(x)] * length[Slot(y)] >= kLongWork;
}

inline OneChangeTrip SearchPrimitives::CheapestChange(const StopName& from, int fromId,
                                                      const StopName& to, int toId) const {
  return index_ ? IndexedCheapestChange(fromId, toId) : CheapestOneChange(city_, from, to);
}

inline MiddleRide SearchPrimitives::FirstMiddleRide(int a, int b, int excluded,
                                                    const CoreEnds& ends) const {
  return index_ ? IndexedFirstMiddleRide(a, b, excluded, ends)
                : PlainFirstMiddleRide(a, b, excluded, ends);
}

inline int SearchPrimitives::FirstLineOf(const StopName& name, int id, int& index) const {
  // A name without a number is on no line of the indexed form.
  if (index_ && id == 0) return 0;
  for (int line = 1; line <= city_.general.lineCount; ++line) {
    index = FirstIndex(line, name, id);
    if (index != 0) return line;
  }
  return 0;
}

template <typename Visit>
void SearchPrimitives::ForEachIndexOf(int line, const StopName& name, int id, Visit visit) const {
  if (index_) {
    const CoreNameIndex& core = index_->core;
    for (int k = core.firstIndex[Slot(id)][line]; k != 0; k = core.nextOnLine[line][k]) visit(k);
    return;
  }
  for (int k = 1; k <= LineStopsInUse(city_, line); ++k) {
    if (city_.coreStopNames[line][k] == name) visit(k);
  }
}

template <typename Visit>
void SearchPrimitives::ForEachRecordOfRoute(int k, Visit visit) const {
  if (index_) {
    for (const int i : index_->routes.recordsOfRoute[index_->routes.routeOf[Slot(k)]]) visit(i);
    return;
  }
  for (int i = 1; i <= city_.routeStopCount; ++i) {
    if (SameRoute(i, k)) visit(i);
  }
}

}  // namespace qv

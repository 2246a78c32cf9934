#pragma once
// Walking the route-stop table: a run is the block of consecutive records of one stop, a
// ring the records of one route linked by prevSameRoute. Every walk is bounded, so a ring
// damaged past the loader's repair can never hold a search for ever.

#include "database/city_model.h"

namespace qv {

// Pre: 1 <= a, b <= routeStopCount + 1 (the sentinel is a stop of its own).
inline bool SameStop(const CityModel& city, int a, int b) {
  return city.routeStops[a].ref() == city.routeStops[b].ref();
}

inline bool IsRouteStopRecord(const CityModel& city, int k) {
  return k >= 1 && k <= city.routeStopCount;
}

// The first record of k's run. Pre: IsRouteStopRecord(k).
inline int RunFirst(const CityModel& city, int k) {
  return city.StopGroupFirst[k];
}

// The record after k in its run, 0 after the run's last record.
inline int NextInRun(const CityModel& city, int k) {
  return k < city.routeStopCount && SameStop(city, k, k + 1) ? k + 1 : 0;
}

// The previous record of k's route, 0 when the link points outside the table.
inline int RingPrev(const CityModel& city, int k) {
  const int prev = city.routeStops[k].prevSameRoute;
  return IsRouteStopRecord(city, prev) ? prev : 0;
}

// The records of one ring, from a record round to the one before it again:
//   for (RingWalk x(city, j); !x.done(); x.Advance()) ... x.current() ...
class RingWalk {
 public:
  RingWalk(const CityModel& city, int start) : city_(city), start_(start), current_(start) {}

  bool done() const { return current_ == 0; }
  int current() const { return current_; }
  void Advance() {
    ++steps_;
    const int prev = RingPrev(city_, current_);
    current_ = (prev == start_ || steps_ >= city_.routeStopCount) ? 0 : prev;
  }

 private:
  const CityModel& city_;
  int start_;
  int current_;
  int steps_ = 0;
};

}  // namespace qv

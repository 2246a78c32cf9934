#pragma once
// What one ring of the route-stop table can reach, as sets over stops and routes, so that the
// transfer passes can tell whole pairs of rings apart before they weigh any pair of their
// records. Built with the search index, once a load; every answer is "may", never a promise:
// false only where no ride can do it.

#include <cstdint>
#include <vector>

#include "database/city_model.h"

namespace qv {

struct RouteStopIndex;

// Rows 1..count of bits 0..width-1, kept in one array.
class BitRows {
 public:
  BitRows() = default;
  BitRows(int rows, int width);

  void Set(int row, int bit) {
    bits_[Start(row) + static_cast<std::size_t>(bit) / 64] |= std::uint64_t{1} << (bit % 64);
  }
  // Row `to` takes every bit of `from`'s row `row`.
  void Add(int to, const BitRows& from, int row);
  bool Share(int row, int other) const { return Share(row, *this, other); }
  bool Share(int row, const BitRows& with, int other) const;

 private:
  std::size_t Start(int row) const { return static_cast<std::size_t>(row) * words_; }

  std::size_t words_ = 0;
  std::vector<std::uint64_t> bits_;
};

// By stop number (RouteStopIndex::stopOf) and by ring number (RouteStopIndex::ring). A ride
// "round a ring" boards or alights at one of the ring's stops.
struct RingReach {
  BitRows routesAtStop;          // [stop]: the routes with a record at the stop
  BitRows oneRideStops;          // [stop]: the stops of every ring through the stop
  std::vector<bool> openAtStop;  // [stop]: a record at the stop goes round no closed ring
  BitRows stopsOfRing;           // [ring]: the ring's stops
  BitRows routesNearRing;        // [ring]: the routes with a record at one of the ring's stops
  BitRows twoRideStops;          // [ring]: the stops of every ring through one of the ring's stops
  std::vector<bool> openNearRing;  // [ring]: a record at one of its stops goes round no ring

  // Whether the two rings have a stop in common.
  bool RingsMeet(int ring, int other) const { return stopsOfRing.Share(ring, other); }
  // Whether one ride may join the two stops, the stop to a stop of the ring, or a stop of one
  // ring to a stop of the other.
  bool StopsJoinByOneRide(int stop, int other) const { return routesAtStop.Share(stop, other); }
  bool StopAndRingJoinByOneRide(int stop, int ring) const {
    return routesAtStop.Share(stop, routesNearRing, ring);
  }
  bool RingsJoinByOneRide(int ring, int other) const { return routesNearRing.Share(ring, other); }
  // Whether two rides meeting at one stop may join the same (rides round rings that are not
  // closed are not told apart).
  bool StopsJoinByTwoRides(int stop, int other) const {
    return openAtStop[static_cast<std::size_t>(stop)] ||
           openAtStop[static_cast<std::size_t>(other)] || oneRideStops.Share(stop, other);
  }
  bool StopAndRingJoinByTwoRides(int stop, int ring) const {
    return openAtStop[static_cast<std::size_t>(stop)] ||
           openNearRing[static_cast<std::size_t>(ring)] ||
           oneRideStops.Share(stop, twoRideStops, ring);
  }
  bool RingsJoinByTwoRides(int ring, int other) const {
    return openNearRing[static_cast<std::size_t>(ring)] ||
           openNearRing[static_cast<std::size_t>(other)] || twoRideStops.Share(ring, other);
  }
};

// Pre: routes is the index of city's route stops, rings and stops already numbered.
RingReach BuildRingReach(const CityModel& city, const RouteStopIndex& routes);

}  // namespace qv

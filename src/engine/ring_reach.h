#pragma once
// What the rides from a stop, and from the stops of a ring, of the route-stop table can reach,
// as sets over routes and stops, so that the transfer passes can tell pairs of rings and pairs
// of stops apart before they weigh the rides between them. Built with the search index, once
// a load. Every answer is "may", never a promise: false only where no ride can do it.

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

// What the rides from a stop, or from any stop of a ring, reach: by stop number
// (RouteStopIndex::stopOf) and by ring number (RouteStopIndex::ring). Two stops, a stop and a
// ring, or two rings may be joined only where their sets share a member or one is open.
struct JoinSets {
  BitRows atStop;                  // [stop]
  BitRows nearRing;                // [ring]: the union of its stops' sets
  std::vector<bool> openAtStop;    // [stop]: its rides are not told apart
  std::vector<bool> openNearRing;  // [ring]: one of its stops is open

  bool Stops(int stop, int other) const {
    return openAtStop[Slot(stop)] || openAtStop[Slot(other)] || atStop.Share(stop, other);
  }
  bool StopAndRing(int stop, int ring) const {
    return openAtStop[Slot(stop)] || openNearRing[Slot(ring)] || atStop.Share(stop, nearRing, ring);
  }
  bool Rings(int ring, int other) const {
    return openNearRing[Slot(ring)] || openNearRing[Slot(other)] || nearRing.Share(ring, other);
  }

 private:
  static std::size_t Slot(int k) { return static_cast<std::size_t>(k); }
};

struct RingReach {
  BitRows stopsOfRing;  // [ring]: the ring's stops
  // One ride: the routes with a record at the stop (never open).
  JoinSets oneRide;
  // Two rides meeting at one stop: the stops of every ring through the stop, open where a
  // record at the stop goes round no closed ring.
  JoinSets twoRides;

  // Whether the two rings have a stop in common.
  bool RingsMeet(int ring, int other) const { return stopsOfRing.Share(ring, other); }
};

// Pre: routes is the index of city's route stops, rings and stops already numbered.
RingReach BuildRingReach(const CityModel& city, const RouteStopIndex& routes);

}  // namespace qv

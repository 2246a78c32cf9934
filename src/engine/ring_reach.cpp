/*
 * Builds the sets that tell which stops and rings may be joined by one ride or by two. The stops
 * of each ring are collected first, then each stop gets its routes and the stops of the rings
 * through it, and last each ring takes the union of its stops' sets. A record on no ring leaves
 * its stop open in the two-ride sets, and that openness passes to the rings through the stop.
 */
#include "engine/ring_reach.h"

#include "engine/search_index.h"

namespace qv {

// Row 0 exists but stays unused, so rows are addressed by their number. A width of 130 gives 130 /
// 64 + 1 = 3 words a row.
BitRows::BitRows(int rows, int width)
    : words_(static_cast<std::size_t>(width) / 64 + 1),
      bits_(static_cast<std::size_t>(rows + 1) * words_, 0) {}

// Both sets must have the same width, since this set's word count drives the loop over both rows;
// Share relies on the same.
void BitRows::Add(int to, const BitRows& from, int row) {
  const std::uint64_t* source = &from.bits_[from.Start(row)];
  std::uint64_t* target = &bits_[Start(to)];
  for (std::size_t word = 0; word < words_; ++word) target[word] |= source[word];
}

bool BitRows::Share(int row, const BitRows& with, int other) const {
  const std::uint64_t* a = &bits_[Start(row)];
  const std::uint64_t* b = &with.bits_[with.Start(other)];
  for (std::size_t word = 0; word < words_; ++word) {
    if ((a[word] & b[word]) != 0) return true;
  }
  return false;
}

namespace {

JoinSets EmptyJoinSets(int stops, int rings, int width) {
  return {BitRows(stops, width), BitRows(rings, width),
          std::vector<bool>(static_cast<std::size_t>(stops + 1), false),
          std::vector<bool>(static_cast<std::size_t>(rings + 1), false)};
}

}  // namespace

RingReach BuildRingReach(const CityModel& city, const RouteStopIndex& routes) {
  const int rings = static_cast<int>(routes.ringLength.size()) - 1;
  const int stops = routes.stopCount;
  const int routeCount = routes.recordsOfRoute.count();
  auto slot = [](int k) { return static_cast<std::size_t>(k); };
  // Stops and routes are numbered from 1, so each width is the count plus one to make room for the
  // highest number.
  RingReach reach{BitRows(rings, stops + 1), EmptyJoinSets(stops, rings, routeCount + 1),
                  EmptyJoinSets(stops, rings, stops + 1)};
  for (int ring = 1; ring <= rings; ++ring) {
    for (const auto& [stop, record] : routes.ringByStop[ring]) reach.stopsOfRing.Set(ring, stop);
  }
  for (int k = 1; k <= city.routeStopCount; ++k) {
    const int stop = routes.stopOf[slot(k)];
    reach.oneRide.atStop.Set(stop, routes.routeOf[slot(k)]);
    const int ring = routes.ring[slot(k)];
    if (ring == 0) {
      reach.twoRides.openAtStop[slot(stop)] = true;
    } else {
      // Needs stopsOfRing complete for the whole ring, which is why the loop above runs first.
      reach.twoRides.atStop.Add(stop, reach.stopsOfRing, ring);
    }
  }
  // A ring's sets from its stops', each stop worked out once and not again for every ring
  // through it.
  for (JoinSets* sets : {&reach.oneRide, &reach.twoRides}) {
    for (int ring = 1; ring <= rings; ++ring) {
      for (const auto& [stop, record] : routes.ringByStop[ring]) {
        sets->nearRing.Add(ring, sets->atStop, stop);
        if (sets->openAtStop[slot(stop)]) sets->openNearRing[slot(ring)] = true;
      }
    }
  }
  return reach;
}

}  // namespace qv

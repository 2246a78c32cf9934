#include "engine/ring_reach.h"

#include "engine/search_index.h"

namespace qv {

BitRows::BitRows(int rows, int width)
    : words_(static_cast<std::size_t>(width) / 64 + 1),
      bits_(static_cast<std::size_t>(rows + 1) * words_, 0) {}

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

RingReach BuildRingReach(const CityModel& city, const RouteStopIndex& routes) {
  const int rings = static_cast<int>(routes.ringLength.size()) - 1;
  const int stops = routes.stopCount;
  const int routeCount = routes.recordsOfRoute.count();
  auto slot = [](int k) { return static_cast<std::size_t>(k); };
  RingReach reach{.routesAtStop = BitRows(stops, routeCount + 1),
                  .oneRideStops = BitRows(stops, stops + 1),
                  .openAtStop = std::vector<bool>(slot(stops + 1), false),
                  .stopsOfRing = BitRows(rings, stops + 1),
                  .routesNearRing = BitRows(rings, routeCount + 1),
                  .twoRideStops = BitRows(rings, stops + 1),
                  .openNearRing = std::vector<bool>(slot(rings + 1), false)};
  for (int ring = 1; ring <= rings; ++ring) {
    for (const auto& [stop, record] : routes.ringByStop[ring]) reach.stopsOfRing.Set(ring, stop);
  }
  for (int k = 1; k <= city.routeStopCount; ++k) {
    const int stop = routes.stopOf[slot(k)];
    reach.routesAtStop.Set(stop, routes.routeOf[slot(k)]);
    const int ring = routes.ring[slot(k)];
    if (ring == 0) {
      reach.openAtStop[slot(stop)] = true;
    } else {
      reach.oneRideStops.Add(stop, reach.stopsOfRing, ring);
    }
  }
  // A ring's sets from its stops', each stop worked out once and not again for every ring
  // through it.
  for (int ring = 1; ring <= rings; ++ring) {
    for (const auto& [stop, record] : routes.ringByStop[ring]) {
      reach.twoRideStops.Add(ring, reach.oneRideStops, stop);
      reach.routesNearRing.Add(ring, reach.routesAtStop, stop);
      if (reach.openAtStop[slot(stop)]) reach.openNearRing[slot(ring)] = true;
    }
  }
  return reach;
}

}  // namespace qv

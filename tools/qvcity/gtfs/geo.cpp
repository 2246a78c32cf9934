/*
 * Computes the great-circle distance between two positions in degrees by the haversine formula,
 * treating the earth as a sphere.
 */
#include "geo.h"

#include <cmath>
#include <numbers>

namespace qv::gtfs {

double DistanceMetres(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kEarthRadius = 6371000.0;
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double dLat = (lat2 - lat1) * kRadians;
  const double dLon = (lon2 - lon1) * kRadians;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                       std::sin(dLon / 2);
  // Rounding can lift the root just above 1 for opposite points, where asin would return NaN.
  return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace qv::gtfs

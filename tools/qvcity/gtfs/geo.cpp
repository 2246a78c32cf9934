#include "geo.h"

#include <cmath>
#include <numbers>

namespace qv::gtfs {

// On the plane at the pair's mean latitude: within a city as exact as the positions, and a
// third of the cost of the great circle.
double DistanceMetres(double lat1, double lon1, double lat2, double lon2) {
  const double x = (lon2 - lon1) * kRadians * std::cos((lat1 + lat2) / 2 * kRadians);
  const double y = (lat2 - lat1) * kRadians;
  return kEarthRadius * std::hypot(x, y);
}

}  // namespace qv::gtfs

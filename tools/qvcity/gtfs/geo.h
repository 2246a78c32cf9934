#pragma once
// Distances between stops, from their WGS 84 positions.

#include <numbers>

namespace qv::gtfs {

inline constexpr double kEarthRadius = 6371000.0;
inline constexpr double kRadians = std::numbers::pi / 180.0;

// Metres along the earth's surface.
double DistanceMetres(double lat1, double lon1, double lat2, double lon2);

}  // namespace qv::gtfs

#pragma once
// Distances between stops, from their WGS 84 positions.

namespace qv::gtfs {

// Metres along the earth's surface.
double DistanceMetres(double lat1, double lon1, double lat2, double lon2);

}  // namespace qv::gtfs

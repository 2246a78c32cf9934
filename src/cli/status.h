#pragma once
// The exit statuses of the command line.

namespace qv {

inline constexpr int kCommandFound = 0;         // a trip was found, the stops listed, help
inline constexpr int kCommandNoTrip = 1;        // "Your Route Not Found", "Stops At Same Place"
inline constexpr int kCommandUsage = 2;         // the arguments ask for nothing that can be done
inline constexpr int kCommandSystemFailed = 3;  // the system cannot be loaded, or its files fail

}  // namespace qv

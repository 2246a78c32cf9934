#pragma once
// A route's colour as one of the 16 text-mode colours, the nearest that reads on black.

#include <cstdint>
#include <optional>

namespace qv::gtfs {

// 15 (white) when the feed gives no colour.
int NearestTextColour(std::optional<std::uint32_t> rgb);

}  // namespace qv::gtfs

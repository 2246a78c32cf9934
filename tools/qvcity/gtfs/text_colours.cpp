#include "text_colours.h"

#include <limits>

namespace qv::gtfs {

namespace {

struct TextColour {
  int number;
  int red, green, blue;
};

// The text-mode palette without black, dark blue, dark red and dark grey, which are hard to
// read on the black of the directions screen.
constexpr TextColour kReadable[] = {
    {2, 0x00, 0xAA, 0x00},  {3, 0x00, 0xAA, 0xAA},  {5, 0xAA, 0x00, 0xAA},  {6, 0xAA, 0x55, 0x00},
    {7, 0xAA, 0xAA, 0xAA},  {9, 0x55, 0x55, 0xFF},  {10, 0x55, 0xFF, 0x55}, {11, 0x55, 0xFF, 0xFF},
    {12, 0xFF, 0x55, 0x55}, {13, 0xFF, 0x55, 0xFF}, {14, 0xFF, 0xFF, 0x55}, {15, 0xFF, 0xFF, 0xFF},
};

}  // namespace

int NearestTextColour(std::optional<std::uint32_t> rgb) {
  if (!rgb) return 15;
  const int red = static_cast<int>(*rgb >> 16 & 0xFF);
  const int green = static_cast<int>(*rgb >> 8 & 0xFF);
  const int blue = static_cast<int>(*rgb & 0xFF);
  int best = 15;
  int nearest = std::numeric_limits<int>::max();
  for (const TextColour& colour : kReadable) {
    // The "redmean" weighting: closer to the eye than plain RGB distance, which would make
    // a dark blue cyan.
    const int meanRed = (red + colour.red) / 2;
    const int dr = red - colour.red;
    const int dg = green - colour.green;
    const int db = blue - colour.blue;
    const int distance =
        ((512 + meanRed) * dr * dr >> 8) + 4 * dg * dg + ((767 - meanRed) * db * db >> 8);
    if (distance < nearest) {
      nearest = distance;
      best = colour.number;
    }
  }
  return best;
}

}  // namespace qv::gtfs

#pragma once
// The colour roles of the screens, each a text-mode colour 0-15. The shell chooses the
// colour or the monochrome set at every load.

#include <array>
#include <cstdint>

namespace qv {

struct Palette {
  std::uint8_t alertFrame = 4;
  std::uint8_t noticeFrame = 2;
  std::uint8_t headerBack = 2;
  std::uint8_t altBoxBack = 6;
  std::uint8_t bannerBar = 2;
  std::uint8_t signBack = 9;
  std::uint8_t contactBack = 3;
  std::uint8_t labelText = 11;
  std::uint8_t panelBack = 1;
  std::uint8_t panelText = 14;
  std::uint8_t accentText = 10;
  std::uint8_t pickFrame = 9;
  // Indexed by line number 1..10; entry 0 is unused.
  std::array<std::uint8_t, 11> lineTextColour{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
  std::uint8_t otherRouteColour = 15;
  std::uint8_t specialRouteColour = 15;
  std::uint8_t special2RouteColour = 15;
};

Palette ColourPalette();
Palette MonochromePalette();

}  // namespace qv

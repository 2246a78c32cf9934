/*
 * Fills the two palettes the screens can draw with, one in colours and one in black (0) and bright
 * white (15) only. Each function builds a fresh Palette and returns it by value, deriving the
 * banner bar from the notice colour it has just set.
 */
#include "ui/palette.h"

namespace qv {

namespace {

// The bar under the maker line takes the notice colour, but never black on black.
std::uint8_t BannerBarFor(std::uint8_t noticeFrame) {
  return noticeFrame == 0 ? 7 : noticeFrame;
}

}  // namespace

Palette ColourPalette() {
  Palette palette;
  palette.alertFrame = 4;
  palette.noticeFrame = 2;
  palette.headerBack = 2;
  palette.altBoxBack = 6;
  palette.bannerBar = BannerBarFor(palette.noticeFrame);
  palette.signBack = 9;
  palette.contactBack = 3;
  palette.labelText = 11;
  palette.panelBack = 1;
  palette.panelText = 14;
  palette.accentText = 10;
  palette.pickFrame = 9;
  return palette;
}

Palette MonochromePalette() {
  Palette palette;
  palette.alertFrame = 15;
  palette.noticeFrame = 15;
  palette.headerBack = 0;
  palette.altBoxBack = 0;
  // Has to follow the noticeFrame assignment: read earlier, that field would still hold its
  // default 2 and the bar would not be 15.
  palette.bannerBar = BannerBarFor(palette.noticeFrame);
  palette.signBack = 15;
  palette.contactBack = 0;
  palette.labelText = 15;
  palette.panelBack = 0;
  palette.panelText = 15;
  palette.accentText = 15;
  palette.pickFrame = 15;
  palette.lineTextColour.fill(15);
  palette.otherRouteColour = 15;
  palette.specialRouteColour = 15;
  palette.special2RouteColour = 15;
  return palette;
}

}  // namespace qv

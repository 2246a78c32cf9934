#include "platform/terminal/colour_map.h"

namespace qv {

namespace {

constexpr int kGreyOnBlack = 7;  // index of light grey (7) on black (0)

int ForegroundsIn(ColourMode mode) {
  return mode == ColourMode::kSixteenColours ? 16 : 8;
}

// Colour combination index = background * foregrounds + foreground. Pair 0 is fixed by
// curses as grey on black, so that combination takes it and the ones before it move up.
int PairOfIndex(int index) {
  if (index < kGreyOnBlack) return index + 1;
  if (index == kGreyOnBlack) return 0;
  return index;
}

int IndexOfPair(int pair) {
  if (pair == 0) return kGreyOnBlack;
  if (pair <= kGreyOnBlack) return pair - 1;
  return pair;
}

// A monochrome screen shows what an attribute stands for: a coloured background as reverse
// video, bright text as bold, blue text as underlined (the PC's monochrome adapter's rule)
// and black on black as nothing.
CellStyle MonochromeStyle(std::uint8_t attribute) {
  const int text = attribute & 0x0F;
  const int back = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  style.bold = (text & 0x08) != 0;
  style.reverse = back != 0;
  style.underline = !style.reverse && (text & 0x07) == 1;
  style.hidden = !style.reverse && text == 0;
  return style;
}

}  // namespace

ColourMode ChooseColourMode(bool hasColours, bool noColor, int colours, int pairs) {
  if (!hasColours || noColor || colours < 8 || pairs < 64) return ColourMode::kMonochrome;
  if (colours >= 16 && pairs >= 128) return ColourMode::kSixteenColours;
  return ColourMode::kEightColours;
}

int AnsiColour(int pcColour) {
  return (pcColour & 0x0A) | ((pcColour & 0x01) << 2) | ((pcColour & 0x04) >> 2);
}

int PairCount(ColourMode mode) {
  if (mode == ColourMode::kMonochrome) return 1;
  return ForegroundsIn(mode) * 8;
}

PairColours ColoursOfPair(int pair, ColourMode mode) {
  const int index = IndexOfPair(pair);
  const int foregrounds = ForegroundsIn(mode);
  return PairColours{AnsiColour(index % foregrounds), AnsiColour(index / foregrounds)};
}

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourMode mode) {
  if (mode == ColourMode::kMonochrome) return MonochromeStyle(attribute);
  const int text = attribute & 0x0F;
  const int back = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  if (mode == ColourMode::kSixteenColours) {
    style.pair = PairOfIndex(back * 16 + text);
  } else {
    style.pair = PairOfIndex(back * 8 + (text & 0x07));
    style.bold = (text & 0x08) != 0;
  }
  return style;
}

}  // namespace qv

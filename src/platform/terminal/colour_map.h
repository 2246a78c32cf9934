#pragma once
// DOS attributes (bits 0-3 text colour, 4-6 background, 7 blink) to terminal colour pairs
// and video attributes. Colours are always explicit: the PC's black is black, never the
// terminal's own default colours.

#include <cstdint>

namespace qv {

enum class ColourMode {
  kMonochrome,      // no colour, or NO_COLOR: bold, reverse and underline only
  kEightColours,    // TERM=linux, screen, xterm: bright text is drawn bold
  kSixteenColours,  // 16 text colours on 8 backgrounds
};

// Pre: noColor is true when the NO_COLOR variable is set and not empty.
ColourMode ChooseColourMode(bool hasColours, bool noColor, int colours, int pairs);

// The PC numbers its colours blue-green-red from bit 0; ANSI numbers them red-green-blue.
// Swaps bits 0 and 2 and keeps the bright bit.
int AnsiColour(int pcColour);

// Colour pairs the mode uses, 0 to PairCount - 1. Pair 0 is light grey on black, which is
// what curses draws it with when the default colours are not asked for.
int PairCount(ColourMode mode);

struct PairColours {
  int foreground = 0;  // ANSI colour numbers
  int background = 0;
};
// Pre: 0 <= pair < PairCount(mode), mode is not monochrome.
PairColours ColoursOfPair(int pair, ColourMode mode);

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool hidden = false;  // draw a blank: the character would not be seen (black on black)
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};
CellStyle StyleOfAttribute(std::uint8_t attribute, ColourMode mode);

}  // namespace qv

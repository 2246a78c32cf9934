#pragma once
// One cell of the emulated terminal as the program left it: its text and its colours as the
// program set them, so a failure shows what arrived, not an interpretation of it.

#include <cstdint>
#include <ostream>
#include <string>

namespace qv::term {

struct CellColour {
  enum class Kind { kDefault, kIndexed, kRgb };
  Kind kind = Kind::kDefault;
  int index = 0;                              // kIndexed: the terminal palette index
  std::uint8_t red = 0, green = 0, blue = 0;  // kRgb

  bool operator==(const CellColour&) const = default;
};

// The PC text-mode colour (0-15, blue = 1, red = 4) an ANSI palette index 0-15 stands for;
// -1 for the terminal's default colour, RGB or the upper palette.
int DosColour(const CellColour& colour);

struct TerminalCell {
  std::string text;  // UTF-8; a blank for an empty cell
  CellColour foreground, background;
  bool bold = false, blink = false, reverse = false;

  bool operator==(const TerminalCell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellColour& colour);
std::ostream& operator<<(std::ostream& out, const TerminalCell& cell);

}  // namespace qv::term

/*
 * Converts palette colours to PC numbering and prints cells for failure messages, with both
 * numbers where a colour is indexed.
 */
#include "terminal/terminal_cell.h"

namespace qv::term {

int DosColour(const CellColour& colour) {
  if (colour.kind != CellColour::Kind::kIndexed || colour.index > 15) return -1;
  // ANSI counts red as bit 0 and blue as bit 2; the PC the other way round.
  const int i = colour.index;
  // Bits 1 and 3 stay, bits 0 and 2 change places: ANSI 4 (blue) becomes 1, ANSI 9 (1001) becomes
  // 12 (1100).
  return (i & 0b1010) | ((i & 1) << 2) | ((i >> 2) & 1);
}

std::ostream& operator<<(std::ostream& out, const CellColour& colour) {
  switch (colour.kind) {
    case CellColour::Kind::kDefault:
      return out << "default";
    case CellColour::Kind::kIndexed:
      // An index above 15 prints as PC colour -1.
      return out << "index " << colour.index << " (PC colour " << DosColour(colour) << ")";
    case CellColour::Kind::kRgb:
      return out << "rgb(" << int{colour.red} << "," << int{colour.green} << "," << int{colour.blue}
                 << ")";
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const TerminalCell& cell) {
  out << "'" << cell.text << "' fg " << cell.foreground << " bg " << cell.background;
  if (cell.bold) out << " bold";
  if (cell.blink) out << " blink";
  if (cell.reverse) out << " reverse";
  return out;
}

}  // namespace qv::term

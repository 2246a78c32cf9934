/*
 * Turns screen cells into strings a test can compare, one byte per cell with no character set
 * conversion; the row and rectangle readers both go through the one that reads a run of cells.
 */
#include "support/screen_text.h"

#include <cstdio>

namespace qv {

std::string ScreenText(const ScreenCells& cells, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(cells.Char(c, row));
  return text;
}

std::string RowText(const ScreenCells& cells, int row) {
  return ScreenText(cells, 1, row, kScreenColumns);
}

std::string RectText(const ScreenCells& cells, int left, int top, int right, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    // Both edges are included: columns 5 to 8 give 8 - 5 + 1 = 4 characters.
    text += ScreenText(cells, left, row, right - left + 1) + "\n";
  }
  return text;
}

std::uint8_t AttrAt(const ScreenCells& cells, int column, int row) {
  return cells.Attr(column, row);
}

std::string CellsNotInAttr(const ScreenCells& cells, int left, int top, int right, int bottom,
                           std::uint8_t attribute) {
  std::string found;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (cells.Attr(column, row) == attribute) continue;
      char cell[32];
      std::snprintf(cell, sizeof cell, "(%d,%d)=0x%02X ", column, row, cells.Attr(column, row));
      found += cell;
    }
  }
  return found;
}

void FillWithPattern(ScreenCells& cells) {
  for (int i = 0; i < kScreenBytes; i += 2) {
    // Cell 300 gets character 300 mod 256 = 44 and attribute 1 + 300 * 7 = 2101, mod 256 = 53.
    // Cell 44 has the same character but attribute 52, so the pair still tells them apart.
    cells.bytes[i] = static_cast<std::uint8_t>(i / 2);
    cells.bytes[i + 1] = static_cast<std::uint8_t>(i / 2 / 256 + i / 2 * 7);
  }
}

}  // namespace qv

/*
 * Reads the left part of the screen cells back as plain text, first to decide whether there is
 * anything to print and then to copy the rows, with one shared test for which characters count as
 * text.
 */
#include "shell/printout.h"

#include <cstdint>
#include <utility>

namespace qv {

namespace {

constexpr int kAreaColumns = 62;
constexpr int kPrintedRows = 23;
constexpr int kTextRows = 22;  // row 23, the panel's lower edge, is printed but never counts

bool Printable(std::uint8_t ch) {
  return ch >= 32 && ch <= 126;
}

}  // namespace

bool DirectionsAreaHasText(const ScreenCells& cells) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kAreaColumns; ++column) {
      const std::uint8_t ch = cells.Char(column, row);
      // A blank passes Printable, so it is ruled out here; otherwise a cleared area would count as
      // text.
      if (ch != ' ' && Printable(ch)) return true;
    }
  }
  return false;
}

std::vector<std::string> PrintoutRows(const ScreenCells& cells) {
  std::vector<std::string> rows;
  rows.reserve(kPrintedRows);
  for (int row = 1; row <= kPrintedRows; ++row) {
    std::string text(kAreaColumns, ' ');
    for (int column = 1; column <= kAreaColumns; ++column) {
      const std::uint8_t ch = cells.Char(column, row);
      if (Printable(ch)) text[static_cast<std::size_t>(column - 1)] = static_cast<char>(ch);
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace qv

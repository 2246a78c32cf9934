/*
 * Turns writes at a window-relative cursor into cells of the screen grid. WriteText and
 * WriteNumber go through WriteChar, which fills one cell in the current attribute and calls
 * NewLine at the window's right edge; NewLine calls ScrollUp from the bottom row. Window, cursor
 * and attribute persist between calls, so colours are set before clearing, and GotoCell comes
 * after SetWindow, which homes the cursor.
 */
#include "ui/console.h"

#include <string>

namespace qv {

namespace {

constexpr std::uint8_t kBlank = ' ';

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

}  // namespace

void TextConsole::SetWindow(int left, int top, int right, int bottom) {
  // Two corners in order and on the screen are enough: every cell between them is then on it too.
  if (left > right || top > bottom || !OnScreen(left, top) || !OnScreen(right, bottom)) return;
  window_ = WindowRect{left, top, right, bottom};
  column_ = 1;
  row_ = 1;
}

void TextConsole::GotoCell(int column, int row) {
  if (column < 1 || column > window_.width() || row < 1 || row > window_.height()) return;
  column_ = column;
  row_ = row;
}

void TextConsole::ClearWindow() {
  for (int row = window_.top; row <= window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      cells_.Put(column, row, kBlank, attribute_);
    }
  }
  column_ = 1;
  row_ = 1;
}

void TextConsole::ClearToLineEnd() {
  const int row = AbsoluteRow();
  for (int column = AbsoluteColumn(); column <= window_.right; ++column) {
    cells_.Put(column, row, kBlank, attribute_);
  }
}

void TextConsole::SetTextColour(int colour) {
  // The background bits are kept: colour 20 on attribute 0x17 gives text 4 plus blink, 0x94.
  const std::uint8_t blink = colour >= 16 ? 0x80 : 0x00;
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x0F) | blink);
}

void TextConsole::SetBackColour(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

void TextConsole::WriteChar(std::uint8_t ch) {
  cells_.Put(AbsoluteColumn(), AbsoluteRow(), ch, attribute_);
  if (column_ < window_.width()) {
    ++column_;
    return;
  }
  // The screen's last cell never moves the screen: the cursor stays on it.
  if (AbsoluteColumn() == kScreenColumns && AbsoluteRow() == kScreenRows) return;
  // The last column was written: the cursor moves on at once, as the PC console did.
  NewLine();
}

void TextConsole::WriteText(std::string_view text) {
  // No byte acts as a control code: a line feed in the text is stored as a character.
  for (char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

void TextConsole::WriteNumber(long value) {
  WriteText(std::to_string(value));
}

void TextConsole::NewLine() {
  column_ = 1;
  if (row_ < window_.height()) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void TextConsole::ScrollUp() {
  // Rows are copied from the top down, so each is read before it is overwritten. A one-row window
  // skips this loop and is only blanked.
  for (int row = window_.top; row < window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      cells_.Put(column, row, cells_.Char(column, row + 1), cells_.Attr(column, row + 1));
    }
  }
  for (int column = window_.left; column <= window_.right; ++column) {
    cells_.Put(column, window_.bottom, kBlank, attribute_);
  }
}

}  // namespace qv

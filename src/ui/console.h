#pragma once
// The text console over the screen cells: a current window, attribute and cursor.
// Positions given to and read from the console are relative to the window's top-left
// corner (1, 1); the window itself is given in absolute screen positions.
//
// Wrapping is immediate: writing a window's last column moves the cursor to column 1 of
// the next row at once, and writing its bottom-right cell scrolls the window up a row,
// except at the screen's bottom-right cell: a write there leaves the cursor on it and
// never moves the screen.

#include <cstdint>
#include <string_view>

#include "platform/screen_cells.h"

namespace qv {

struct WindowRect {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

class TextConsole {
 public:
  explicit TextConsole(ScreenCells& cells) : cells_(cells) {}

  ScreenCells& cells() { return cells_; }
  const ScreenCells& cells() const { return cells_; }

  // Refused (the window stays) when corners are out of order or off the screen.
  void SetWindow(int left, int top, int right, int bottom);
  void SetWholeScreen() { SetWindow(1, 1, kScreenColumns, kScreenRows); }
  const WindowRect& window() const { return window_; }
  // Puts saved corners back without moving the cursor.
  void RestoreWindow(const WindowRect& rect) { window_ = rect; }

  void GotoCell(int column, int row);  // ignored outside the window
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  // Absolute screen position of the cursor.
  int AbsoluteColumn() const { return window_.left + column_ - 1; }
  int AbsoluteRow() const { return window_.top + row_ - 1; }

  void ClearWindow();
  void ClearToLineEnd();

  void SetTextColour(int colour);  // 16 and above: blink + colour mod 16
  void SetBackColour(int colour);  // colour mod 8
  std::uint8_t attribute() const { return attribute_; }
  void SetAttribute(std::uint8_t attribute) { attribute_ = attribute; }

  void WriteText(std::string_view text);
  void WriteChar(std::uint8_t ch);
  void WriteNumber(long value);
  void NewLine();
  // "write a text and end the line"
  void WriteLine(std::string_view text) {
    WriteText(text);
    NewLine();
  }

  bool cursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool on) { cursorVisible_ = on; }

 private:
  void ScrollUp();

  ScreenCells& cells_;
  WindowRect window_;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attribute_ = 0x07;
  bool cursorVisible_ = true;
};

constexpr std::uint8_t MakeAttribute(int text, int back) {
  return static_cast<std::uint8_t>((text & 0x0F) | ((back & 0x07) << 4) | (text >= 16 ? 0x80 : 0));
}

}  // namespace qv

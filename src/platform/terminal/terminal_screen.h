#pragma once
// Draws the program's 80 x 25 cells at the top left of the curses screen: only the cells
// that changed since the last drawing, everything after a resize or a suspend. A terminal
// smaller than the screen gets a one-line notice instead until it is big enough.

#include <string>

#include "platform/screen_cells.h"
#include "platform/terminal/colour_map.h"

namespace qv {

// The notice shown while the terminal is too small.
std::string SizeNotice(int columns, int rows);

class TerminalScreen {
 public:
  // Pre: curses is running (and has colours started unless mode is monochrome).
  // unicode: the locale is UTF-8, so code page 437's pictures can be shown.
  TerminalScreen(ColourMode mode, bool unicode);

  void Present(const ScreenCells& cells, const CursorState& cursor);
  // The terminal's contents are unknown or its size changed: draws the last cells again,
  // every one of them.
  void RedrawAll();
  bool BigEnough() const;

 private:
  void Draw();
  void DrawCell(int column, int row);
  void ShowSizeNotice();

  ColourMode mode_;
  bool unicode_;
  ScreenCells wanted_;
  CursorState cursor_;
  ScreenCells shown_;  // what the terminal shows, valid when shownValid_
  bool shownValid_ = false;
  bool noticeShown_ = false;
};

}  // namespace qv

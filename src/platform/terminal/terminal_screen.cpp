/*
 * Keeps the wanted cells and a copy of those last drawn, and sends curses the cells that differ.
 * When the terminal is too small a notice replaces the picture; the wanted cells are still stored,
 * so a later draw can show them.
 */
#include "platform/terminal/terminal_screen.h"

#include <algorithm>

#include "platform/terminal/cp437.h"
#include "platform/terminal/curses_api.h"

namespace qv {

std::string SizeNotice(int columns, int rows) {
  return "qvdir needs a terminal of at least " + std::to_string(kScreenColumns) + " x " +
         std::to_string(kScreenRows) + "; this one is " + std::to_string(columns) + " x " +
         std::to_string(rows);
}

TerminalScreen::TerminalScreen(ColourMode mode, bool unicode) : mode_(mode), unicode_(unicode) {
  // Pair 0 is light grey on black: what lies beyond the 80 x 25 cells stays black.
  cchar_t blank;
  const wchar_t space[] = L" ";
  setcchar(&blank, space, A_NORMAL, 0, nullptr);
  wbkgrndset(stdscr, &blank);
}

void TerminalScreen::Present(const ScreenCells& cells, const CursorState& cursor) {
  wanted_ = cells;
  cursor_ = cursor;
  Draw();
}

void TerminalScreen::RedrawAll() {
  // Forgetting both the drawn cells and the notice forces a repaint either way, so after a resize
  // the notice shows the new size.
  shownValid_ = false;
  noticeShown_ = false;
  // Makes the next wrefresh repaint the whole terminal instead of trusting what curses believes is
  // there.
  clearok(curscr, TRUE);
  Draw();
}

bool TerminalScreen::BigEnough() const {
  return getmaxx(stdscr) >= kScreenColumns && getmaxy(stdscr) >= kScreenRows;
}

void TerminalScreen::Draw() {
  if (!BigEnough()) {
    if (!noticeShown_) ShowSizeNotice();
    return;
  }
  noticeShown_ = false;
  if (!shownValid_) werase(stdscr);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const int offset = ScreenCells::Offset(column, row);
      // Each cell is two adjacent bytes, character and attribute; a change in either one redraws
      // it.
      if (shownValid_ && wanted_.bytes[offset] == shown_.bytes[offset] &&
          wanted_.bytes[offset + 1] == shown_.bytes[offset + 1]) {
        continue;
      }
      DrawCell(column, row);
    }
  }
  shown_ = wanted_;
  shownValid_ = true;
  curs_set(cursor_.visible ? 1 : 0);
  // Cell positions count from 1 and curses counts from 0: row 25 becomes 24, and an out-of-range
  // row 0 is clamped to 1 and becomes 0.
  wmove(stdscr, std::clamp(cursor_.row, 1, kScreenRows) - 1,
        std::clamp(cursor_.column, 1, kScreenColumns) - 1);
  wrefresh(stdscr);
}

void TerminalScreen::DrawCell(int column, int row) {
  const std::uint8_t ch = wanted_.Char(column, row);
  const CellStyle style = StyleOfAttribute(wanted_.Attr(column, row), mode_);
  // A hidden cell stays a blank but still gets its colours and attributes.
  wchar_t glyph[2] = {L' ', L'\0'};
  if (!style.hidden) {
    glyph[0] = unicode_ ? static_cast<wchar_t>(Cp437ToUnicode(ch))
                        : static_cast<wchar_t>(Cp437ToAscii(ch));
  }
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  cchar_t cell;
  setcchar(&cell, glyph, attributes, static_cast<short>(style.pair), nullptr);
  // The bottom-right cell reports an error (the cursor cannot move on) but is drawn.
  mvwadd_wch(stdscr, row - 1, column - 1, &cell);
}

void TerminalScreen::ShowSizeNotice() {
  werase(stdscr);
  const std::string notice = SizeNotice(getmaxx(stdscr), getmaxy(stdscr));
  mvwaddstr(stdscr, 0, 0, notice.c_str());  // wraps on a narrow terminal
  curs_set(0);
  wrefresh(stdscr);
  // The notice has overwritten the cells, so the next full draw must erase it and draw every cell
  // again.
  shownValid_ = false;
  noticeShown_ = true;
}

}  // namespace qv

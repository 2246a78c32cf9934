/*
 * Draws a framed box in colours looked up from a code. The inside is cleared through the console,
 * but frame and shadow go straight into the cells, so the bottom-right corner cannot wrap or
 * scroll a window. The console's window, cursor and attribute are changed for good; a caller that
 * needs them must save them first.
 */
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr std::uint8_t kTopLeft = 218;
constexpr std::uint8_t kTopRight = 191;
constexpr std::uint8_t kBottomLeft = 192;
constexpr std::uint8_t kBottomRight = 217;
constexpr std::uint8_t kHorizontal = 196;
constexpr std::uint8_t kVertical = 179;
constexpr std::uint8_t kShadow = 0x07;  // light grey on black; the characters stay

// The shadow lies one cell right and down: a box from (15, 3) to (65, 19) darkens row 20, columns
// 16 to 65, and column 66, rows 4 to 20.
void DrawShadow(ScreenCells& cells, int left, int top, int right, int bottom) {
  for (int column = left + 1; column <= right; ++column) cells.SetAttr(column, bottom + 1, kShadow);
  for (int row = top + 1; row <= bottom + 1; ++row) cells.SetAttr(right + 1, row, kShadow);
}

}  // namespace

BoxColours ResolveBoxColours(const Palette& palette, std::uint8_t boxColourCode) {
  switch (boxColourCode) {
    case 7:
      return {15, palette.panelBack};
    case 3:
      return {15, 0};
    case 0:
      return {0, 7};
    case 6:
      return {15, palette.altBoxBack};
    default:
      return {boxColourCode, 0};
  }
}

void DrawBox(Ui& ui, std::uint8_t boxColourCode, int left, int top, int right, int bottom,
             bool clearInside, BoxShadow shadow) {
  TextConsole& console = ui.console;
  ScreenCells& cells = ui.cells;
  const BoxColours colours = ResolveBoxColours(ui.palette, boxColourCode);

  // Set before ClearWindow, which fills with the current attribute.
  console.SetBackColour(colours.back);
  // A box one cell wide or high has no inside; clearing then would hit the caller's window.
  if (clearInside && right - left >= 2 && bottom - top >= 2) {
    console.SetWindow(left + 1, top + 1, right - 1, bottom - 1);
    console.ClearWindow();
  }
  console.SetTextColour(colours.frame);
  console.SetBackColour(colours.back);
  // With the whole screen as window, the absolute position given to GotoCell at the end is also
  // the window-relative one.
  console.SetWholeScreen();

  // The frame itself does not blink: code 20 draws it in colour 4, while the console attribute set
  // above keeps the blink bit.
  const std::uint8_t frame = MakeAttribute(colours.frame & 0x0F, colours.back);
  cells.Put(left, top, kTopLeft, frame);
  cells.Put(right, top, kTopRight, frame);
  cells.Put(left, bottom, kBottomLeft, frame);
  cells.Put(right, bottom, kBottomRight, frame);
  for (int column = left + 1; column < right; ++column) {
    cells.Put(column, top, kHorizontal, frame);
    cells.Put(column, bottom, kHorizontal, frame);
  }
  for (int row = top + 1; row < bottom; ++row) {
    cells.Put(left, row, kVertical, frame);
    cells.Put(right, row, kVertical, frame);
  }

  const bool shadowed =
      shadow == BoxShadow::kAlways || (shadow == BoxShadow::kAsScreen && ui.boxShadows);
  if (shadowed && bottom < kScreenRows && right < kScreenColumns) {
    DrawShadow(cells, left, top, right, bottom);
  }
  console.GotoCell(left, top);
}

}  // namespace qv

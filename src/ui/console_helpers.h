#pragma once
// Small helpers over the text console that every screen uses: the sixteen text colours by
// name and the two plain attributes, both colours at once, text at a cell, blank areas, and a
// guard that puts the console back.

#include <cstdint>
#include <string_view>

#include "ui/console.h"

namespace qv {

// The text-mode colours; a background takes the first eight.
enum Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

inline constexpr std::uint8_t kWhiteOnBlack = MakeAttribute(kWhite, kBlack);
inline constexpr std::uint8_t kBlackOnGrey = MakeAttribute(kBlack, kLightGrey);

// text as SetTextColour takes it (16 and above blink).
inline void SetColours(TextConsole& console, int text, int back) {
  console.SetTextColour(text);
  console.SetBackColour(back);
}

// At a cell of the current window; the text wraps as the console writes.
inline void WriteAt(TextConsole& console, int column, int row, std::string_view text) {
  console.GotoCell(column, row);
  console.WriteText(text);
}

// Blanks in `attribute` straight into the cells; the console is left alone.
inline void FillArea(ScreenCells& cells, int left, int top, int right, int bottom,
                     std::uint8_t attribute) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) cells.Put(column, row, ' ', attribute);
  }
}

// Keeps the console's window, the cursor within it and the attribute, and puts them back
// when it goes out of scope, however the code in between left them.
class ConsoleStateGuard {
 public:
  explicit ConsoleStateGuard(TextConsole& console)
      : console_(console),
        window_(console.window()),
        column_(console.CursorColumn()),
        row_(console.CursorRow()),
        attribute_(console.attribute()) {}
  ConsoleStateGuard(const ConsoleStateGuard&) = delete;
  ConsoleStateGuard& operator=(const ConsoleStateGuard&) = delete;

  ~ConsoleStateGuard() {
    console_.RestoreWindow(window_);
    console_.GotoCell(column_, row_);
    console_.SetAttribute(attribute_);
  }

 private:
  TextConsole& console_;
  WindowRect window_;
  int column_;
  int row_;
  std::uint8_t attribute_;
};

}  // namespace qv

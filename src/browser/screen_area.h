#pragma once
// What the browser's screens share in drawing: the F2 label and areas of cells filled with
// blanks.

#include <cstdint>
#include <string_view>

#include "ui/console_helpers.h"

namespace qv {

// The label of F2 on the other list and on the route screens.
inline constexpr std::string_view kNoteStopLabel = "F2=Note Stopname";

// The stop lists' mark inside the manager, left of the command labels of rows 1-3 so that
// they do not cover it.
inline constexpr std::string_view kInDatabaseTag = "In Database";
inline constexpr int kInDatabaseColumn = 58;
inline constexpr int kInDatabaseRow = 3;

// Blanks in `attribute` straight into the cells; the console is left alone.
inline void FillArea(ScreenCells& cells, int left, int top, int right, int bottom,
                     std::uint8_t attribute) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) cells.Put(column, row, ' ', attribute);
  }
}

}  // namespace qv

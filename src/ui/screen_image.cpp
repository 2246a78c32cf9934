/*
 * Copies a rectangle of cells row by row into a flat byte list, character before attribute, and
 * writes it back in the same order.
 */
#include "ui/screen_image.h"

namespace qv {

SavedCells::SavedCells(const ScreenCells& cells, int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      bytes_.push_back(cells.Char(column, row));
      bytes_.push_back(cells.Attr(column, row));
    }
  }
}

void SavedCells::Restore(ScreenCells& cells) const {
  std::size_t next = 0;
  for (int row = top_; row <= bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      // For columns 10-12 and rows 5-6, cell (11, 6) is bytes 8 and 9.
      cells.Put(column, row, bytes_[next], bytes_[next + 1]);
      next += 2;
    }
  }
}

}  // namespace qv

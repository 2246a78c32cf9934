#pragma once
// Copies of screen cells taken before a screen overdraws them and put back when it closes.
// A copy holds characters and attributes only: window, attribute and cursor are the
// restoring screen's to set again.

#include <cstdint>
#include <vector>

#include "platform/screen_cells.h"

namespace qv {

// All 4000 bytes of the screen.
class ScreenImage {
 public:
  void Save(const ScreenCells& cells) { image_ = cells; }
  void Restore(ScreenCells& cells) const { cells = image_; }
  const ScreenCells& cells() const { return image_; }

 private:
  ScreenCells image_;
};

// The cells of one rectangle (absolute, 1-based, inclusive), e.g. a box with its shadow.
class SavedCells {
 public:
  // Pre: 1 <= left <= right <= 80 and 1 <= top <= bottom <= 25.
  SavedCells(const ScreenCells& cells, int left, int top, int right, int bottom);
  void Restore(ScreenCells& cells) const;

 private:
  int left_;
  int top_;
  int right_;
  int bottom_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace qv

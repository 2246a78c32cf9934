#pragma once
// The 80 x 25 text screen as the program owns it: two bytes a cell, the code page 437
// character and then the DOS attribute (bits 0-3 text colour, 4-6 background, 7 blink).
// This array is the truth; a platform only presents it.

#include <array>
#include <cstdint>

namespace qv {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenBytes = kScreenColumns * kScreenRows * 2;

struct ScreenCells {
  std::array<std::uint8_t, kScreenBytes> bytes{};

  // Pre: 1 <= column <= 80, 1 <= row <= 25.
  static constexpr int Offset(int column, int row) {
    return (row - 1) * kScreenColumns * 2 + (column - 1) * 2;
  }
  std::uint8_t Char(int column, int row) const { return bytes[Offset(column, row)]; }
  std::uint8_t Attr(int column, int row) const { return bytes[Offset(column, row) + 1]; }
  void Put(int column, int row, std::uint8_t ch, std::uint8_t attr) {
    bytes[Offset(column, row)] = ch;
    bytes[Offset(column, row) + 1] = attr;
  }
  void SetAttr(int column, int row, std::uint8_t attr) { bytes[Offset(column, row) + 1] = attr; }
};

// Where the hardware cursor is (absolute, 1-based) and whether it shows.
struct CursorState {
  int column = 1;
  int row = 1;
  bool visible = false;
};

}  // namespace qv

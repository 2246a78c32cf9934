#pragma once
// Keys in the DOS byte protocol: an ordinary key is its code; an extended key is code 0
// with its scan code. The platform delivers whole events; the toolkit splits extended keys
// into the two bytes the screens read.

#include <cstdint>

namespace qv {

struct KeyEvent {
  std::uint8_t code = 0;  // 0 = extended key, see scan
  std::uint8_t scan = 0;
  bool extended() const { return code == 0; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

namespace key {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
}  // namespace key

// Scan codes of the extended keys the program acts on.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kAltP = 25;
inline constexpr std::uint8_t kAltG = 34;
inline constexpr std::uint8_t kAltX = 45;
inline constexpr std::uint8_t kAltM = 50;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
}  // namespace scan

inline constexpr KeyEvent Ordinary(std::uint8_t code) {
  return KeyEvent{code, 0};
}
inline constexpr KeyEvent Extended(std::uint8_t scanCode) {
  return KeyEvent{0, scanCode};
}

}  // namespace qv

#include "platform/terminal/key_table.h"

#include <array>
#include <utility>

#include "platform/terminal/cp437.h"
#include "platform/terminal/curses_api.h"

namespace qv {

namespace {

struct CodeKey {
  int code;
  KeyEvent key;
};

// The PC reports a shifted cursor key like the plain one, and the keypad's corner keys
// (curses KEY_A1 ...) like Home, PgUp, End and PgDn.
constexpr CodeKey kCodeKeys[] = {
    {KEY_F(1), Extended(59)},
    {KEY_F(2), Extended(60)},
    {KEY_F(3), Extended(61)},
    {KEY_F(4), Extended(62)},
    {KEY_F(5), Extended(63)},
    {KEY_F(6), Extended(64)},
    {KEY_F(7), Extended(65)},
    {KEY_F(8), Extended(66)},
    {KEY_F(9), Extended(67)},
    {KEY_F(10), Extended(68)},
    {KEY_F(11), Extended(133)},
    {KEY_F(12), Extended(134)},
    {KEY_UP, Extended(72)},
    {KEY_SR, Extended(72)},
    {KEY_DOWN, Extended(80)},
    {KEY_SF, Extended(80)},
    {KEY_LEFT, Extended(75)},
    {KEY_SLEFT, Extended(75)},
    {KEY_RIGHT, Extended(77)},
    {KEY_SRIGHT, Extended(77)},
    {KEY_HOME, Extended(71)},
    {KEY_SHOME, Extended(71)},
    {KEY_A1, Extended(71)},
    {KEY_END, Extended(79)},
    {KEY_SEND, Extended(79)},
    {KEY_C1, Extended(79)},
    {KEY_PPAGE, Extended(73)},
    {KEY_SPREVIOUS, Extended(73)},
    {KEY_A3, Extended(73)},
    {KEY_NPAGE, Extended(81)},
    {KEY_SNEXT, Extended(81)},
    {KEY_C3, Extended(81)},
    {KEY_IC, Extended(82)},
    {KEY_SIC, Extended(82)},
    {KEY_DC, Extended(83)},
    {KEY_SDC, Extended(83)},
    {KEY_BTAB, Extended(15)},
    {KEY_BACKSPACE, Ordinary(key::kBackspace)},
    {KEY_ENTER, Ordinary(key::kEnter)},
};

// Scan codes of the letter keys, 'a' to 'z'.
constexpr std::array<std::uint8_t, 26> kLetterScans = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

constexpr NamedKey kExtendedNames[] = {
    {"kLFT5", Extended(scan::kCtrlLeft)},
    {"kRIT5", Extended(scan::kCtrlRight)},
    {"kcbt2", Extended(scan::kShiftTab)},
};

std::optional<KeyEvent> KeyFromCode(int code, const RuntimeKeys& runtimeKeys) {
  for (const CodeKey& entry : kCodeKeys) {
    if (entry.code == code) return entry.key;
  }
  for (const RuntimeKey& entry : runtimeKeys) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

std::optional<KeyEvent> KeyFromChar(char32_t ch) {
  if (ch == '\n' || ch == '\r') return Ordinary(key::kEnter);
  if (ch == 127) return Ordinary(key::kBackspace);  // what most terminals send for Backspace
  if (ch == 0) return std::nullopt;                 // Ctrl-Space: a 0 would read as an extended key
  if (ch < 127) return Ordinary(static_cast<std::uint8_t>(ch));
  // A typed character the PC could show arrives as its byte; the picture bytes below 128
  // (a typed smiley, the house) would turn into control keys and are dropped.
  std::optional<std::uint8_t> byte = UnicodeToCp437(ch);
  if (byte && *byte >= 128) return Ordinary(*byte);
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> KeyFromExtendedName(std::string_view name) {
  for (const NamedKey& entry : kExtendedNames) {
    if (entry.name == name) return entry.key;
  }
  return std::nullopt;
}

std::optional<KeyEvent> KeyFromCurses(CursesInput input, const RuntimeKeys& runtimeKeys) {
  if (input.keyCode) return KeyFromCode(static_cast<int>(input.value), runtimeKeys);
  return KeyFromChar(input.value);
}

std::optional<KeyEvent> AltKey(char32_t letter) {
  if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return Extended(kLetterScans[letter - 'a']);
}

void KeyDecoder::Feed(CursesInput input, std::vector<KeyEvent>& keys) {
  if (escapePending_) {
    escapePending_ = false;
    if (!input.keyCode) {
      if (std::optional<KeyEvent> alt = AltKey(input.value)) {
        keys.push_back(*alt);
        return;
      }
    }
    keys.push_back(Ordinary(key::kEscape));
  }
  if (!input.keyCode && input.value == key::kEscape) {
    escapePending_ = true;
    return;
  }
  if (std::optional<KeyEvent> key = KeyFromCurses(input, runtimeKeys_)) keys.push_back(*key);
}

void KeyDecoder::Idle(std::vector<KeyEvent>& keys) {
  if (!escapePending_) return;
  escapePending_ = false;
  keys.push_back(Ordinary(key::kEscape));
}

}  // namespace qv

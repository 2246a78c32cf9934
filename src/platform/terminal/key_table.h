#pragma once
// What the terminal sends, as curses reports it, turned into keys of the DOS byte protocol.
// Pure functions and a small decoder, so every mapping is tested without a terminal.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_event.h"

namespace qv {

// One result of wget_wch: a curses key code (KEY_UP, ...) or a character.
struct CursesInput {
  bool keyCode = false;
  std::uint32_t value = 0;
  friend bool operator==(const CursesInput&, const CursesInput&) = default;
};

inline CursesInput CursesKey(int code) {
  return {true, static_cast<std::uint32_t>(code)};
}
inline CursesInput CursesChar(char32_t ch) {
  return {false, static_cast<std::uint32_t>(ch)};
}

// A key code that curses assigns at run time: one of the terminal's extended keys (terminfo
// kLFT5 and the like) or a sequence we bind ourselves.
struct RuntimeKey {
  int code = 0;
  KeyEvent key;
};
using RuntimeKeys = std::vector<RuntimeKey>;

// The DOS key for an extended terminfo key name: kLFT5 (Ctrl-Left), kRIT5 (Ctrl-Right),
// kcbt2 (the Linux console's second Shift-Tab). nullopt for the others.
std::optional<KeyEvent> KeyFromExtendedName(std::string_view name);

// The DOS key for one input; nullopt for keys the PC keyboard did not have (wheel, mouse,
// resize, F13 and up, characters outside code page 437).
std::optional<KeyEvent> KeyFromCurses(CursesInput input, const RuntimeKeys& runtimeKeys);

// Alt with a letter (either case) as the PC reports it: its scan code as an extended key.
std::optional<KeyEvent> AltKey(char32_t letter);

// Escape followed at once by a letter is Alt+letter; an Escape with nothing after it (curses
// has already waited ESCDELAY for the rest of a sequence) is the Escape key.
class KeyDecoder {
 public:
  explicit KeyDecoder(RuntimeKeys runtimeKeys = {}) : runtimeKeys_(std::move(runtimeKeys)) {}

  // Appends the keys that this input completes.
  void Feed(CursesInput input, std::vector<KeyEvent>& keys);
  // Nothing more is waiting: an Escape held back stands alone.
  void Idle(std::vector<KeyEvent>& keys);

 private:
  RuntimeKeys runtimeKeys_;
  bool escapePending_ = false;
};

}  // namespace qv

#include "platform/terminal/terminal_session.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/program_stop.h"
#include "platform/terminal/curses_api.h"
#include "platform/terminal/linux_console.h"
#include "platform/terminal/terminal_restore.h"

namespace qv {

namespace {

constexpr int kEscapeDelayMs = 25;
constexpr mmask_t kMouseButtons =
    BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED;

// A terminfo string, or null when the terminal has none.
const char* Capability(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Terminfo strings may carry padding ("$<5>") that only tputs understands.
std::string WithoutPadding(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
      const std::size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    bytes += text[i];
  }
  return bytes;
}

// What endwin would send, ready to be written from a signal handler.
std::string UndoBytes(bool mouse) {
  std::string bytes;
  auto add = [&bytes](const char* text) {
    if (text != nullptr) bytes += WithoutPadding(text);
  };
  add(Capability("sgr0"));
  add(Capability("op"));
  if (mouse) {
    // xterm's own entry says how it switches mouse reports; others take the X10 mode.
    const char* xm = Capability("XM");
    add(xm != nullptr ? tiparm(xm, 0) : "\033[?1000l");
  }
  add(Capability("rmkx"));
  add(Capability("cnorm"));
  if (const char* cup = Capability("cup")) add(tiparm(cup, getmaxy(stdscr) - 1, 0));
  add(Capability("rmcup"));
  return bytes;
}

int UnusedKeyCode() {
  for (int code = KEY_MAX + 1;; ++code) {
    char* bound = keybound(code, 0);
    if (bound == nullptr) return code;
    std::free(bound);
  }
}

// Curses numbers the terminal's extended keys from KEY_MAX + 1 as it finds them in terminfo.
constexpr int kExtendedKeysSearched = 1000;

// The extended keys we know by name, and the Ctrl-arrow sequences of xterm (ESC [ 1 ; 5 D)
// and rxvt (ESC O d) where the terminfo entry does not name them (TERM=screen in tmux).
RuntimeKeys BindRuntimeKeys() {
  RuntimeKeys keys;
  for (int code = KEY_MAX + 1; code <= KEY_MAX + kExtendedKeysSearched; ++code) {
    const char* name = keyname(code);
    if (name == nullptr) continue;
    if (std::optional<KeyEvent> key = KeyFromExtendedName(name)) keys.push_back({code, *key});
  }
  const std::pair<const char*, KeyEvent> fallbacks[] = {
      {"\033[1;5D", Extended(scan::kCtrlLeft)},
      {"\033[1;5C", Extended(scan::kCtrlRight)},
      {"\033Od", Extended(scan::kCtrlLeft)},
      {"\033Oc", Extended(scan::kCtrlRight)},
  };
  for (const auto& [sequence, key] : fallbacks) {
    if (key_defined(sequence) != 0) continue;  // taken, or the start of a longer key
    const int code = UnusedKeyCode();
    define_key(sequence, code);
    keys.push_back({code, key});
  }
  return keys;
}

ColourMode StartColours() {
  const char* noColor = std::getenv("NO_COLOR");
  const bool noColorSet = noColor != nullptr && noColor[0] != '\0';
  if (noColorSet || !has_colors()) return ColourMode::kMonochrome;
  start_color();
  const ColourMode mode = ChooseColourMode(true, false, COLORS, COLOR_PAIRS);
  if (mode == ColourMode::kMonochrome) return mode;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0, explicitly
  for (int pair = 1; pair < PairCount(mode); ++pair) {
    const PairColours colours = ColoursOfPair(pair, mode);
    init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
              static_cast<short>(colours.background));
  }
  return mode;
}

[[noreturn]] void NoTerminal(const std::string& why) {
  StopProgram(kExitFatal, why);
}

}  // namespace

TerminalSession::TerminalSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    NoTerminal("standard input and output must be a terminal");
  }
  std::setlocale(LC_CTYPE, "");
  const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!terminal_restore::Arm(STDIN_FILENO, STDOUT_FILENO)) {
    NoTerminal("cannot read the terminal's modes");
  }
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    terminal_restore::Release();
    const char* term = std::getenv("TERM");
    NoTerminal(std::string("unknown terminal type \"") + (term != nullptr ? term : "") + "\"");
  }
  // Ctrl-C, Ctrl-Z and Ctrl-S are keys like any other (raw also turns off IXON).
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  wtimeout(stdscr, 0);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);

  colourMode_ = StartColours();
  mousemask(kMouseButtons, nullptr);
  mouseinterval(0);  // press and release come apart, never as a click
  mouse_ = has_mouse();

  const bool linuxConsole = ConsoleShiftState(STDIN_FILENO) >= 0;
  screen_ = std::make_unique<TerminalScreen>(colourMode_, unicode);
  input_ = std::make_unique<TerminalInput>(BindRuntimeKeys(), linuxConsole);
  terminal_restore::SetUndoBytes(UndoBytes(mouse_));
}

TerminalSession::~TerminalSession() {
  endwin();
  delscreen(curses_);
  terminal_restore::Release();
}

void TerminalSession::Resized() {
  terminal_restore::SetUndoBytes(UndoBytes(mouse_));
  screen_->RedrawAll();
}

void TerminalSession::Continued() {
  reset_prog_mode();
  screen_->RedrawAll();
}

}  // namespace qv

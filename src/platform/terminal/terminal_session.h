#pragma once
// One curses session on the terminal of standard input and output: set up on construction
// (raw keys, no echo, keypad, mouse reports, colours), undone on destruction.

#include <memory>

#include "platform/terminal/colour_map.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_screen.h"

struct screen;  // curses' SCREEN

namespace qv {

class TerminalSession {
 public:
  // Throws ProgramStop (kExitFatal) when there is no usable terminal; the terminal is then
  // as it was.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  TerminalScreen& screen() { return *screen_; }
  TerminalInput& input() { return *input_; }
  ColourMode colourMode() const { return colourMode_; }
  bool mouse() const { return mouse_; }

  // The terminal changed size: everything drawn again.
  void Resized();
  // Back from a suspend: the terminal modes set again, everything drawn again.
  void Continued();

 private:
  ::screen* curses_ = nullptr;
  ColourMode colourMode_ = ColourMode::kMonochrome;
  bool mouse_ = false;
  std::unique_ptr<TerminalScreen> screen_;
  std::unique_ptr<TerminalInput> input_;
};

}  // namespace qv

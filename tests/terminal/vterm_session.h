#pragma once
// A program running in a pseudo-terminal of 80 x 25 whose output drives a libvterm screen: the
// test reads cells and terminal modes back, types keys and clicks as that terminal would send
// them, and waits for conditions without sleeping (poll() on the pty, then look again).
//
// Positions are (column, row), 1-based, as on the program's own screen.

#include <gtest/gtest.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/child_process.h"
#include "terminal/dec_modes.h"
#include "terminal/terminal_cell.h"

namespace qv::term {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr auto kWait = std::chrono::seconds(5);

class VTermSession {
 public:
  explicit VTermSession(const Launch& launch);
  ~VTermSession();
  VTermSession(const VTermSession&) = delete;
  VTermSession& operator=(const VTermSession&) = delete;

  // Screen.
  TerminalCell Cell(int column, int row) const;
  std::string Text(int column, int row, int count) const;
  std::string RowText(int row) const { return Text(1, row, kColumns); }
  bool ShowsAt(int column, int row, std::string_view text) const;
  bool ScreenContains(std::string_view text) const;
  std::vector<TerminalCell> Cells() const;
  std::string Dump() const;  // all rows and the terminal modes, for failure messages

  // Terminal modes as the program set them.
  bool cursorVisible() const { return modes_.cursorVisible; }
  bool altScreen() const { return modes_.altScreen; }
  bool mouseReporting() const;  // clicks (9, 1000), drags (1002) or all motion (1003)

  // Input, encoded by the terminal for the modes the program set (cursor keys, mouse protocol).
  void SendText(std::string_view utf8);
  void SendKey(VTermKey key);
  void SendFunctionKey(int number) { SendKey(static_cast<VTermKey>(VTERM_KEY_FUNCTION(number))); }
  void SendAlt(char letter);
  // Press and release of button 1 (left), 2 (middle) or 3 (right) together, in the encoding the
  // program asked for (SGR with mode 1006, else X10), once it has asked for mouse reports.
  testing::AssertionResult Click(int column, int row, int button);
  void Signal(int signal) const;

  // Waiting: look, then wait for output (or the program's end) and look again.
  testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::string_view what,
                                     Clock::duration timeout = kWait);
  testing::AssertionResult WaitForText(int column, int row, std::string_view text,
                                       Clock::duration timeout = kWait);
  // Waits for the program to end, then reads everything it wrote before that.
  testing::AssertionResult WaitForExit(Clock::duration timeout = kWait);
  testing::AssertionResult ExitedWith(int code) const;
  // After the end: line settings as before the start, main screen, no mouse reports, cursor on.
  testing::AssertionResult TerminalRestored() const;

 private:
  struct Modes {
    bool cursorVisible = true;
    bool altScreen = false;
  };
  static int OnTermProp(VTermProp prop, VTermValue* value, void* self);
  static void OnOutput(const char* bytes, size_t length, void* self);
  // Feeds what the program wrote until the deadline or a wake-up; false at the deadline.
  bool Pump(Clock::time_point deadline);
  void Feed(const char* bytes, size_t length);
  void Write(std::string_view bytes);
  // Reaps the program once it has ended and then reads the rest of its output.
  bool CheckEnded();
  void ReadRest();

  int master_ = -1;
  int slave_ = -1;  // kept open by us so that the line settings can be read after the end
  termios before_{};
  std::optional<termios> after_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> vterm_;
  VTermScreen* screen_ = nullptr;
  Modes modes_;
  DecModes decModes_;
  std::string inputLost_;  // why keys could not be passed on, for the dump
  std::unique_ptr<ChildProcess> child_;
};

}  // namespace qv::term

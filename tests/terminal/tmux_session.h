#pragma once
// A program running in a pane of a private tmux server (its own -L socket, no configuration,
// 80 x 25). A control-mode client reports every change of the pane, so waiting for a screen
// polls that client's output and captures the pane again instead of sleeping. The server is
// killed at the end whatever happened.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/child_process.h"
#include "terminal/vterm_session.h"

namespace qv::term {

class TmuxSession {
 public:
  // `command` is a shell command line, run in `directory`.
  TmuxSession(const std::string& directory, const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The pane's rows, each padded to 80 cells.
  std::vector<std::string> Capture() const;
  bool ShowsAt(int column, int row, std::string_view text) const;
  // Bytes as the terminal would send them (send-keys -H, so tmux does not translate them).
  void SendBytes(std::string_view bytes) const;
  // The program's exit status once it has ended (128 + n after signal n).
  std::optional<int> ExitStatus() const;

  testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::string_view what,
                                     Clock::duration timeout = kWait);
  testing::AssertionResult WaitForText(int column, int row, std::string_view text);
  testing::AssertionResult WaitForExit();
  std::string Dump() const;  // the pane's rows, for failure messages

 private:
  std::string Tmux(std::vector<std::string> arguments) const;

  std::string socket_;
  std::string socketPath_;  // the server leaves it behind
  int controlInput_ = -1;   // held open: the control client ends when it closes
  int controlOutput_ = -1;  // notifications, read only to be woken
  std::unique_ptr<ChildProcess> control_;
};

}  // namespace qv::term

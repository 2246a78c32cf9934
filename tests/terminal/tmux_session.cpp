/*
 * Drives a program in a tmux pane by running a separate tmux command for each request and reading
 * what it prints. The constructor starts the server and the session, then attaches a control-mode
 * client whose output serves as a wake-up signal. WaitUntil blocks on that signal and evaluates
 * its condition again; the screen and exit checks capture the pane anew each time, so no copy of
 * the screen is kept that could go stale. The exit status is read from the pane as well, as text
 * the shell prints after the command.
 */
#include "terminal/tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "terminal/screen_text.h"

namespace qv::term {
namespace {

// A fixed session name is enough, because the socket name carries the process id and so each test
// process has its own server.
constexpr const char* kTarget = "qv";
// The pane's shell writes the program's exit status after this, when the program has ended.
constexpr std::string_view kExitMarker = "[exit status ";

// Several tmux commands in one call, separated by ";" arguments.
std::vector<std::string> Sequence(std::initializer_list<std::vector<std::string>> commands) {
  // The commands {a} and {b, c} become a ; b c, with no separator before the first.
  std::vector<std::string> arguments;
  for (const std::vector<std::string>& command : commands) {
    if (!arguments.empty()) arguments.push_back(";");
    arguments.insert(arguments.end(), command.begin(), command.end());
  }
  return arguments;
}

}  // namespace

TmuxSession::TmuxSession(const std::string& directory, const std::string& command)
    : socket_("qvtest-" + std::to_string(getpid())) {
  // remain-on-exit comes before the session, so that the pane stays for capture-pane even if
  // everything ends at once. The status is read from the pane: tmux 3.3a was seen to reap a
  // pane's process seconds late while a control client was attached, and #{pane_dead_status}
  // waits for that.
  Tmux(Sequence({{"-f", "/dev/null", "start-server"},
                 {"set", "-g", "remain-on-exit", "on"},
                 {"new-session", "-d", "-s", kTarget, "-x", std::to_string(kColumns), "-y",
                  std::to_string(kRows), "-c", directory,
                  command + "; echo \"" + std::string(kExitMarker) + "$?]\""}}));
  // Asked for while the server is running, because the destructor needs the path once the server
  // is gone. The newline tmux prints is not part of the file name.
  socketPath_ = Tmux({"display-message", "-p", "#{socket_path}"});
  if (!socketPath_.empty() && socketPath_.back() == '\n') socketPath_.pop_back();

  // O_CLOEXEC keeps these descriptors out of programs started later. The copies dup2 makes do not
  // carry the flag, so the control client keeps its standard input and output.
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe2 failed");
  controlInput_ = input[1];
  controlOutput_ = output[0];
  control_ = std::make_unique<ChildProcess>(
      Launch{".", {TMUX_PROGRAM, "-L", socket_, "-C", "attach", "-t", kTarget}}, [&] {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
      });
  // The client has its own copies. With output[1] still open here, a read in WaitUntil would not
  // see end of file when the client ends.
  close(input[0]);
  close(output[1]);
}

TmuxSession::~TmuxSession() {
  // An exception leaving a destructor would end the whole test process, so a failed kill-server is
  // only printed.
  try {
    Tmux({"kill-server"});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tmux kill-server: %s\n", e.what());
  }
  if (!socketPath_.empty()) unlink(socketPath_.c_str());
  close(controlInput_);
  close(controlOutput_);
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {TMUX_PROGRAM, "-L", socket_});
  return RunToEnd(arguments);
}

std::vector<std::string> TmuxSession::Capture() const {
  // -N keeps trailing blanks, which capture-pane would otherwise cut off.
  std::istringstream lines(Tmux({"capture-pane", "-p", "-N", "-t", kTarget}));
  std::vector<std::string> rows;
  // Padding counts code points, not bytes: a line of 78 gets 2 blanks, one of 80 or more gets
  // none.
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line + std::string(kColumns - std::min(kColumns, CodePointCount(line)), ' '));
  // Always kRows entries, so ShowsAt can index any row from 1 to kRows.
  rows.resize(kRows, std::string(kColumns, ' '));
  return rows;
}

bool TmuxSession::ShowsAt(int column, int row, std::string_view text) const {
  return CodePoints(Capture()[row - 1], column - 1, CodePointCount(text)) == text;
}

void TmuxSession::SendBytes(std::string_view bytes) const {
  std::vector<std::string> arguments = {"send-keys", "-t", kTarget, "-H"};
  for (const char c : bytes) {
    // Two digits and the closing zero. Without the unsigned cast, a byte from 0x80 up could be
    // sign-extended and no longer fit.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
    arguments.push_back(hex);
  }
  Tmux(arguments);
}

std::optional<int> TmuxSession::ExitStatus() const {
  // With the history: tmux's "Pane is dead" line, written after, may scroll the status up.
  std::istringstream lines(Tmux({"capture-pane", "-p", "-S", "-", "-t", kTarget}));
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(kExitMarker);
    // stoi stops at the closing bracket, so "[exit status 0]" gives 0.
    if (at != std::string::npos) return std::stoi(line.substr(at + kExitMarker.size()));
  }
  return std::nullopt;
}

testing::AssertionResult TmuxSession::WaitUntil(const std::function<bool()>& condition,
                                                std::string_view what, Clock::duration timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // Looked at before the first poll, because a pane that already fits may send no further
    // notification.
    if (condition()) return testing::AssertionSuccess();
    pollfd notified{controlOutput_, POLLIN, 0};
    char buffer[65536];
    // What is read is thrown away; its arrival alone leads to another look. A timeout, a poll
    // error and the end of the client all take the branch below.
    if (poll(&notified, 1, MillisecondsLeft(deadline)) <= 0 ||
        read(controlOutput_, buffer, sizeof buffer) <= 0) {
      // One last look, for a change that arrived together with the timeout.
      if (condition()) return testing::AssertionSuccess();
      return testing::AssertionFailure() << "tmux: timed out waiting for " << what << "\n"
                                         << Dump();
    }
  }
}

testing::AssertionResult TmuxSession::WaitForText(int column, int row, std::string_view text) {
  std::ostringstream what;
  what << "\"" << text << "\" at column " << column << ", row " << row;
  return WaitUntil([&] { return ShowsAt(column, row, text); }, what.str());
}

testing::AssertionResult TmuxSession::WaitForExit() {
  return WaitUntil([&] { return ExitStatus().has_value(); }, "the end of the program");
}

std::string TmuxSession::Dump() const {
  return "pane:\n" + NumberedRows(Capture());
}

}  // namespace qv::term

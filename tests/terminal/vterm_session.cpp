/*
 * Runs a program on a pseudo-terminal and plays the terminal for it with libvterm. Output is read
 * from the master in Pump and ReadRest and passes through Feed to the mode scanner and the
 * emulator; keys, clicks and answers to queries go the other way through Write. Nothing is read in
 * the background, so the screen advances only while one of the waits runs. Once the program has
 * ended, CheckEnded calls ReadRest, which records the final line settings and reads the remaining
 * output; TerminalRestored depends on that record.
 */
#include "terminal/vterm_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "terminal/screen_text.h"

namespace qv::term {
namespace {

// The caller decides isDefault, as libvterm has separate tests for foreground and background. A
// default colour keeps the initial index and RGB values, so that any two defaults compare equal.
CellColour FromVTerm(const VTermColor& colour, bool isDefault) {
  CellColour result;
  if (isDefault) return result;
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    result.kind = CellColour::Kind::kIndexed;
    result.index = colour.indexed.idx;
  } else {
    result.kind = CellColour::Kind::kRgb;
    result.red = colour.rgb.red;
    result.green = colour.rgb.green;
    result.blue = colour.rgb.blue;
  }
  return result;
}

std::string DescribeTermios(const termios& t) {
  std::ostringstream out;
  out << std::hex << "iflag " << t.c_iflag << " oflag " << t.c_oflag << " cflag " << t.c_cflag
      << " lflag " << t.c_lflag << " cc";
  for (const cc_t c : t.c_cc) out << ' ' << int{c};
  return out.str();
}

// Field by field, since a memcmp of the whole structure would also compare padding bytes.
bool SameTermios(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace

VTermSession::VTermSession(const Launch& launch) : vterm_(vterm_new(kRows, kColumns), vterm_free) {
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  // login_tty puts copies of the slave on descriptors 0 to 2, and those do not carry the flag: the
  // program keeps its terminal but inherits neither of these two.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // The reference for TerminalRestored, taken before there is a child that could change it.
  tcgetattr(slave_, &before_);

  VTerm* vt = vterm_.get();
  vterm_set_utf8(vt, 1);
  vterm_output_set_callback(vt, &VTermSession::OnOutput, this);
  screen_ = vterm_obtain_screen(vt);
  // Static because libvterm keeps the pointer, not a copy. One table serves every session, as the
  // session itself travels as the user pointer.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = &VTermSession::OnTermProp;
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Without an alternate buffer libvterm does not carry out the switch, and modes_.altScreen would
  // stay false.
  vterm_screen_enable_altscreen(screen_, 1);
  // libvterm needs a reset before its first input.
  vterm_screen_reset(screen_, 1);

  const int slave = slave_;
  // login_tty makes the slave the child's controlling terminal and its standard input, output and
  // error. slave_ stays open on this side so that ReadRest can still query the settings after the
  // program has ended.
  child_ = std::make_unique<ChildProcess>(launch, [slave] { login_tty(slave); });
}

VTermSession::~VTermSession() {
  // The child goes first, while its terminal still exists. slave_ is already -1 if ReadRest has
  // run.
  child_.reset();
  if (slave_ >= 0) close(slave_);
  close(master_);
}

int VTermSession::OnTermProp(VTermProp prop, VTermValue* value, void* self) {
  Modes& modes = static_cast<VTermSession*>(self)->modes_;
  switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
      modes.cursorVisible = value->boolean;
      break;
    case VTERM_PROP_ALTSCREEN:
      modes.altScreen = value->boolean;
      break;
    default:
      break;
  }
  // Non-zero accepts the change; after 0 libvterm would not adopt the new value.
  return 1;
}

// Answers to the program's queries and every key the terminal encodes come through here.
void VTermSession::OnOutput(const char* bytes, size_t length, void* self) {
  static_cast<VTermSession*>(self)->Write({bytes, length});
}

// No exception may leave here: libvterm calls it. A lost key shows in the dump of the wait that
// follows.
void VTermSession::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes; the loop drops what was taken and sends the rest.
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      inputLost_ = std::string("writing to the terminal failed: ") + std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

TerminalCell VTermSession::Cell(int column, int row) const {
  VTermScreenCell cell{};
  // Positions count from 1 here and from 0 in libvterm: column 1, row 1 is VTermPos{0, 0}.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  TerminalCell result;
  // A cell holds a base character and any combining ones, ended by 0 unless the array is full.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
    AppendUtf8(result.text, cell.chars[i]);
  // Otherwise each empty cell would shorten Text and shift everything after it to the left.
  if (result.text.empty()) result.text = " ";
  result.foreground = FromVTerm(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
  result.background = FromVTerm(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
  result.bold = cell.attrs.bold;
  result.blink = cell.attrs.blink;
  result.reverse = cell.attrs.reverse;
  return result;
}

std::string VTermSession::Text(int column, int row, int count) const {
  std::string text;
  // Cut at the right edge: 10 cells from column 75 give only columns 75 to 80, so ShowsAt is false
  // for a text that would run past it.
  for (int c = column; c < column + count && c <= kColumns; ++c) text += Cell(c, row).text;
  return text;
}

bool VTermSession::ShowsAt(int column, int row, std::string_view text) const {
  return Text(column, row, CodePointCount(text)) == text;
}

bool VTermSession::ScreenContains(std::string_view text) const {
  // Each row is searched by itself, so a text wrapped onto the next row is not found.
  for (int row = 1; row <= kRows; ++row)
    if (RowText(row).find(text) != std::string::npos) return true;
  return false;
}

std::vector<TerminalCell> VTermSession::Cells() const {
  // Column c of row r ends up at index (r - 1) * kColumns + c - 1.
  std::vector<TerminalCell> cells;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) cells.push_back(Cell(column, row));
  return cells;
}

std::string VTermSession::Dump() const {
  std::ostringstream out;
  out << "screen (cursor " << (modes_.cursorVisible ? "visible" : "hidden") << ", "
      << (modes_.altScreen ? "alternate" : "main") << " screen, mouse reports "
      << (mouseReporting() ? (decModes_.IsSet(1006) ? "on (SGR)" : "on (X10)") : "off") << "):\n";
  if (!inputLost_.empty()) out << inputLost_ << "\n";
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(RowText(row));
  return out.str() + NumberedRows(rows);
}

void VTermSession::SendText(std::string_view utf8) {
  Write(utf8);
}

void VTermSession::SendKey(VTermKey key) {
  // libvterm encodes the key to suit the modes the program has set and passes the bytes to
  // OnOutput, which writes them to the master.
  vterm_keyboard_key(vterm_.get(), key, VTERM_MOD_NONE);
}

void VTermSession::SendAlt(char letter) {
  vterm_keyboard_unichar(vterm_.get(), static_cast<uint32_t>(letter), VTERM_MOD_ALT);
}

// Any of these four modes turns reports on; 1006 only selects their format and so is not asked
// here.
bool VTermSession::mouseReporting() const {
  return decModes_.IsSet(9) || decModes_.IsSet(1000) || decModes_.IsSet(1002) ||
         decModes_.IsSet(1003);
}

testing::AssertionResult VTermSession::Click(int column, int row, int button) {
  // The wait also lets the program's mode requests arrive, which decide the format used below.
  testing::AssertionResult asked =
      WaitUntil([&] { return mouseReporting(); }, "the program to ask for mouse reports");
  if (!asked) return asked;
  // Press and release in one write, as a quick tap or a terminal at the end of a network link
  // delivers them.
  const int code = button - 1;
  std::string report;
  // Left button at column 36, row 24: SGR sends ESC [<0;36;24M and then the same ending in m; X10
  // sends ESC [M with bytes 32, 68, 56 and then with 35, 68, 56.
  for (const bool press : {true, false}) {
    if (decModes_.IsSet(1006)) {
      report += "\x1b[<" + std::to_string(code) + ";" + std::to_string(column) + ";" +
                std::to_string(row) + (press ? "M" : "m");
    } else {
      // X10 knows no button on release, and offsets everything by 32.
      report += std::string("\x1b[M") + static_cast<char>(32 + (press ? code : 3)) +
                static_cast<char>(32 + column) + static_cast<char>(32 + row);
    }
  }
  Write(report);
  return testing::AssertionSuccess();
}

void VTermSession::Signal(int signal) const {
  kill(child_->pid(), signal);
}

void VTermSession::Feed(const char* bytes, size_t length) {
  // The scanner and the emulator each parse the stream for themselves: mouseReporting relies on
  // the first, the cells on the second. Output that bypassed Feed would leave them out of step.
  decModes_.Scan({bytes, length});
  vterm_input_write(vterm_.get(), bytes, length);
}

// Waits once, for output or for the end of the program, and handles what came. False means that
// the deadline passed or poll failed; true promises no particular progress, as after an
// interrupted poll, so callers must test their condition again.
bool VTermSession::Pump(Clock::time_point deadline) {
  pollfd fds[2] = {{master_, POLLIN, 0}, {child_->exitFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, MillisecondsLeft(deadline));
  if (ready < 0 && errno == EINTR) return true;
  if (ready <= 0) return false;
  if (fds[0].revents & POLLIN) {
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) Feed(buffer, static_cast<size_t>(n));
  }
  CheckEnded();
  return true;
}

bool VTermSession::CheckEnded() {
  if (!child_->TryReap()) return false;
  ReadRest();
  return true;
}

// Pre: the program has ended. Once our copy of the slave is closed too, the master reads what
// is still buffered and then fails, so nothing the program wrote is missed.
void VTermSession::ReadRest() {
  // CheckEnded can come here more than once; after the first time the settings are recorded and
  // the slave is closed.
  if (slave_ < 0) return;
  // A deadline is needed because another process still holding the slave would keep the master
  // from reporting the end.
  const Clock::time_point deadline = Clock::now() + kWait;
  after_.emplace();
  // Has to come before the close, which gives up the descriptor the settings are read through.
  tcgetattr(slave_, &*after_);
  close(slave_);
  slave_ = -1;
  char buffer[65536];
  for (;;) {
    pollfd readable{master_, POLLIN, 0};
    if (poll(&readable, 1, MillisecondsLeft(deadline)) <= 0) return;
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // On Linux a drained master whose slaves are all closed fails with EIO, so a negative result
    // is the usual way out.
    if (n <= 0) return;
    Feed(buffer, static_cast<size_t>(n));
  }
}

testing::AssertionResult VTermSession::WaitUntil(const std::function<bool()>& condition,
                                                 std::string_view what, Clock::duration timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    if (condition()) return testing::AssertionSuccess();
    // Comes after the condition, because the program's last output, read in by ReadRest, may still
    // fulfil it.
    if (child_->status()) {
      return testing::AssertionFailure() << "the program " << DescribeWaitStatus(*child_->status())
                                         << " before " << what << "\n"
                                         << Dump();
    }
    // The second look accepts a screen completed right at the deadline; the loop then returns
    // success at its top.
    if (!Pump(deadline) && !condition()) {
      return testing::AssertionFailure()
             << "timed out after "
             << std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count()
             << " ms waiting for " << what << "\n"
             << Dump();
    }
  }
}

testing::AssertionResult VTermSession::WaitForText(int column, int row, std::string_view text,
                                                   Clock::duration timeout) {
  std::ostringstream what;
  what << "\"" << text << "\" at column " << column << ", row " << row;
  return WaitUntil([&] { return ShowsAt(column, row, text); }, what.str(), timeout);
}

// Success means that the program was reaped and ReadRest has run, so ExitedWith and
// TerminalRestored have their data and the screen holds the last output read.
testing::AssertionResult VTermSession::WaitForExit(Clock::duration timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!CheckEnded()) {
    if (!Pump(deadline) && !CheckEnded()) {
      return testing::AssertionFailure()
             << "the program is still running after "
             << std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count() << " ms\n"
             << Dump();
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult VTermSession::ExitedWith(int code) const {
  const std::optional<int>& status = child_->status();
  if (!status) return testing::AssertionFailure() << "the program is still running";
  // The status is in the raw form of wait; a program ended by a signal is not WIFEXITED and so
  // matches no code.
  if (WIFEXITED(*status) && WEXITSTATUS(*status) == code) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the program " << DescribeWaitStatus(*status) << ", expected status " << code << "\n"
         << Dump();
}

testing::AssertionResult VTermSession::TerminalRestored() const {
  // after_ is filled by ReadRest, so one of the waits must have noticed the end before this is
  // called.
  if (!after_) return testing::AssertionFailure() << "the program is still running";
  // All deviations are collected first, so that one failure names every setting left changed.
  std::ostringstream problems;
  if (!SameTermios(before_, *after_)) {
    problems << "line settings changed:\n  before " << DescribeTermios(before_) << "\n  after  "
             << DescribeTermios(*after_) << "\n";
  }
  if (modes_.altScreen) problems << "still on the alternate screen\n";
  if (mouseReporting()) problems << "mouse reporting still on\n";
  if (!modes_.cursorVisible) problems << "cursor still hidden\n";
  if (problems.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << problems.str() << Dump();
}

}  // namespace qv::term

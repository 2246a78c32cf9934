/*
 * Connects the program's screen, key and mouse calls to one terminal session and one input queue.
 * The stage moves from idle to running or ended and never back; the first call that needs the
 * terminal starts it. Reads pump terminal input into the queue and then take from its front, so
 * keys and clicks keep their order.
 */
#include "platform/terminal/terminal_platform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/program_stop.h"
#include "platform/terminal/printer_stream.h"
#include "platform/terminal/program_directory.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_session.h"

namespace qv {

namespace {
// A blocking read wakes up this often, so that a resize or a resumed suspend that slipped in
// just before the wait is still drawn at once.
constexpr int kWaitSliceMs = 100;
}  // namespace

TerminalPlatform::TerminalPlatform(std::string directory) : files_(std::move(directory)) {}

TerminalPlatform::~TerminalPlatform() {
  Shutdown();
}

void TerminalPlatform::Start() {
  if (stage_ != Stage::kIdle) return;
  // If the session's constructor throws, this value stays, and later reads stop the program
  // through EnsureRunning.
  stage_ = Stage::kEnded;  // a failed start is not tried again
  session_ = std::make_unique<TerminalSession>();
  stage_ = Stage::kRunning;
}

void TerminalPlatform::Shutdown() {
  session_.reset();
  stage_ = Stage::kEnded;
}

void TerminalPlatform::EnsureRunning() {
  if (stage_ == Stage::kIdle) Start();
  if (stage_ != Stage::kRunning) StopProgram(kExitFatal, "the terminal has been given back");
}

void TerminalPlatform::Pump(int timeoutMs) {
  // Handled before reading, so the session has dealt with the resume by the time new input
  // arrives.
  if (terminal_restore::TakeContinued()) session_->Continued();
  const InputEvents events = session_->input().Pump(queue_, timeoutMs);
  if (events.resized) session_->Resized();
  if (events.lost) {
    // Ending the session first sets the stage to kEnded, so a Present made while the program stops
    // returns without touching session_.
    Shutdown();
    StopProgram(kExitFatal, "the terminal was closed");
  }
}

void TerminalPlatform::PollPump() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastPoll_ < std::chrono::milliseconds(1)) return;
  lastPoll_ = now;
  Pump(0);
}

bool TerminalPlatform::InputUsable() const {
  return session_->screen().BigEnough();
}

void TerminalPlatform::Present(const ScreenCells& cells, const CursorState& cursor) {
  if (stage_ == Stage::kIdle) Start();
  if (stage_ != Stage::kRunning) return;  // the exit procedure draws after a lost terminal
  session_->screen().Present(cells, cursor);
}

bool TerminalPlatform::KeyWaiting() {
  EnsureRunning();
  PollPump();
  // A mouse event ahead of a key makes this false until that event is taken.
  return InputUsable() && queue_.KeyAtFront();
}

KeyEvent TerminalPlatform::ReadKey() {
  EnsureRunning();
  Pump(0);
  for (;;) {
    if (InputUsable()) {
      if (queue_.KeyAtFront()) return queue_.PopKey();
      if (!queue_.Empty()) {
        queue_.TakeMouse();  // a click nobody asked for is passed over
        continue;
      }
    }
    // While the terminal is too small, queued keys stay put and this loop goes on pumping, which
    // is how a resize gets noticed.
    Pump(kWaitSliceMs);
  }
}

void TerminalPlatform::WaitForInput() {
  EnsureRunning();
  Pump(0);
  while (!InputUsable() || queue_.Empty()) Pump(kWaitSliceMs);
}

MouseState TerminalPlatform::ReadMouse() {
  EnsureRunning();
  PollPump();
  // Gives the queue's current mouse state and leaves queued events for later.
  if (!InputUsable()) return queue_.mouse();
  return queue_.TakeMouse();
}

int TerminalPlatform::MouseReset() {
  if (stage_ == Stage::kIdle) Start();
  return stage_ == Stage::kRunning && session_->mouse() ? 2 : 0;
}

void TerminalPlatform::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::unique_ptr<PrinterStream> TerminalPlatform::OpenPrinter() {
  return OpenPrinterStream(std::getenv("QVDIR_PRINTER"));
}

bool TerminalPlatform::RunningFromProgramDirectory() {
  return RunsFromDirectory(files_.directory());
}

bool TerminalPlatform::Monochrome() {
  if (stage_ == Stage::kIdle) Start();
  // The stage is tested first because session_ is null unless running; without a session the
  // answer is monochrome.
  return stage_ != Stage::kRunning || session_->colourMode() == ColourMode::kMonochrome;
}

}  // namespace qv

#pragma once
// The platform on a real terminal, through ncursesw: the 80 x 25 cells at the top left of
// the terminal, the keyboard in the DOS byte protocol, the mouse through the terminal's
// mouse reports, the printer as a spooler, a command or a file (QVDIR_PRINTER).
//
// main uses it like this:
//
//   qv::TerminalPlatform platform;   // touches nothing yet
//   try {
//     platform.Start();              // takes over the terminal; ProgramStop when there is none
//     ... App(platform, ...).Run() ...
//   } catch (const qv::ProgramStop& stop) { ... }
//   platform.Shutdown();             // the terminal as it was; safe if Start never ran
//   ... print the stop's report to stderr, return its exit code ...
//
// A lost terminal (hang-up, end of input) makes the reading functions (KeyWaiting,
// ReadKey, WaitForInput, ReadMouse) restore and throw ProgramStop with kExitFatal. Signals,
// std::terminate and exit() restore the terminal on their own (terminal_restore.h).

#include <chrono>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/input_queue.h"
#include "platform/platform.h"

namespace qv {

class TerminalSession;

class TerminalPlatform : public Platform {
 public:
  // directory: the data directory that Files() works in.
  explicit TerminalPlatform(std::string directory = ".");
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Takes over the terminal: raw keys, no echo, mouse reports, the alternate screen.
  // Called by the first Present or read when not called before. Throws ProgramStop
  // (kExitFatal, with a report) when standard input and output are no usable terminal.
  void Start();
  // Gives the terminal back as it was. Idempotent; afterwards Present does nothing.
  void Shutdown();

  void Present(const ScreenCells& cells, const CursorState& cursor) override;
  bool KeyWaiting() override;
  KeyEvent ReadKey() override;
  int MouseReset() override;
  void MouseShow(bool visible) override { mouseShown_ = visible; }
  MouseState ReadMouse() override;
  void WaitForInput() override;
  void Pause(int milliseconds) override;
  std::unique_ptr<PrinterStream> OpenPrinter() override;
  bool RunningFromProgramDirectory() override;
  bool Monochrome() override;
  FileSystem& Files() override { return files_; }

 private:
  enum class Stage { kIdle, kRunning, kEnded };

  // Pre: stage_ is kRunning afterwards, or the call has thrown.
  void EnsureRunning();
  // Takes in what the terminal has sent, waiting up to timeoutMs (0: not at all) for it.
  void Pump(int timeoutMs);
  // Pump(0) at most once a millisecond: a long search asks for keys millions of times, and
  // a system call each time would slow it down many times over.
  void PollPump();
  // While the terminal is smaller than the screen, input is held back.
  bool InputUsable() const;

  FileSystem files_;
  InputQueue queue_;
  Stage stage_ = Stage::kIdle;
  std::unique_ptr<TerminalSession> session_;
  bool mouseShown_ = false;
  std::chrono::steady_clock::time_point lastPoll_;
};

}  // namespace qv

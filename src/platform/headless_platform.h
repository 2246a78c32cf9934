#pragma once
// The platform of the command line: a screen nobody sees and a keyboard nobody types on.
// The program draws into its cells as always; every wait for a key is answered at once
// with Escape, as if the user had dismissed what was shown.

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace qv {

class HeadlessPlatform : public Platform {
 public:
  // directory: the data directory that Files() works in.
  explicit HeadlessPlatform(std::string directory = ".");

  using Clock = std::chrono::steady_clock;

  // A new query: the screens that wait are counted afresh, and a search still polling for
  // a key after deadline is handed one Escape, as a traveller stops a search that takes
  // too long. Without a deadline a search polling for Escape runs on.
  void BeginQuery(Clock::time_point deadline = Clock::time_point::max());

  void Present(const ScreenCells&, const CursorState&) override {}
  bool KeyWaiting() override;
  KeyEvent ReadKey() override;
  int MouseReset() override { return 0; }
  void MouseShow(bool) override {}
  MouseState ReadMouse() override { return {}; }
  void WaitForInput() override {}
  void Pause(int) override {}
  // Nothing is printed in this mode: every write fails.
  std::unique_ptr<PrinterStream> OpenPrinter() override;
  bool RunningFromProgramDirectory() override;
  bool Monochrome() override { return false; }
  FileSystem& Files() override { return files_; }

 private:
  FileSystem files_;
  std::size_t answers_ = 0;
  Clock::time_point deadline_ = Clock::time_point::max();
  bool cancelHanded_ = false;  // the deadline's one Escape was read
};

}  // namespace qv

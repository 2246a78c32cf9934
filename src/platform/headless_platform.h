#pragma once
// The platform of the command line: a screen nobody sees and a keyboard nobody types on.
// The program draws into its cells as always; every wait for a key is answered at once
// with Escape, as if the user had dismissed what was shown.

#include <cstddef>
#include <string>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace qv {

class HeadlessPlatform : public Platform {
 public:
  // directory: the data directory that Files() works in.
  explicit HeadlessPlatform(std::string directory = ".");

  void Present(const ScreenCells&, const CursorState&) override {}
  bool KeyWaiting() override { return false; }  // a search polling for Escape runs on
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
};

}  // namespace qv

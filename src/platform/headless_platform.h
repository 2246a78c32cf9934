#pragma once
// The platform of the command line: a screen nobody sees and a keyboard nobody types on.
// The program draws into its cells as always; every wait for a key is answered at once
// with Escape, as if the user had dismissed what was shown, and the screen that waited is
// kept so the caller can tell which message it was.

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace qv {

class HeadlessPlatform : public Platform {
 public:
  // directory: the data directory that Files() works in.
  explicit HeadlessPlatform(std::string directory = ".");

  // The screens as they were presented when the program waited for a key, oldest first.
  const std::vector<ScreenCells>& answeredScreens() const { return answered_; }

  void Present(const ScreenCells& cells, const CursorState& cursor) override;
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
  ScreenCells presented_;
  std::vector<ScreenCells> answered_;
};

}  // namespace qv

#pragma once
// The platform of the tests: keys and clicks come from a script, the screen is only kept.
// A blocking wait with nothing left in the script throws ScriptExhausted, so a test ends
// there and inspects the cells.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/input_queue.h"
#include "platform/platform.h"

namespace qv {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the script has no more input") {}
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::string directory = ".") : files_(std::move(directory)) {}

  // Script building.
  ScriptedPlatform& Key(std::uint8_t code);
  ScriptedPlatform& Ext(std::uint8_t scanCode);
  ScriptedPlatform& Text(std::string_view text);
  // A left (or right) click on a cell: a press and a release at that cell.
  ScriptedPlatform& Click(int column, int row, bool right = false);
  ScriptedPlatform& Press(int column, int row, bool right = false);
  ScriptedPlatform& Release();

  void SetMouseButtons(int buttons) { mouseButtons_ = buttons; }
  void SetMonochrome(bool mono) { monochrome_ = mono; }
  void SetProgramDirectoryCheck(bool ok) { fromProgramDirectory_ = ok; }
  // Printer output goes here; set failAfter to make the n-th write (0-based) fail.
  std::string& printed() { return printed_; }
  void SetPrinterFailure(int failAfterWrites, bool failOnClose = false);

  bool ScriptDone() const { return queue_.Empty(); }
  int presents() const { return presents_; }
  const ScreenCells& presented() const { return presented_; }
  const CursorState& presentedCursor() const { return presentedCursor_; }
  bool mouseShown() const { return mouseShown_; }
  int pausedMilliseconds() const { return pausedMs_; }

  // Platform.
  void Present(const ScreenCells& cells, const CursorState& cursor) override;
  bool KeyWaiting() override { return queue_.KeyAtFront(); }
  KeyEvent ReadKey() override;
  int MouseReset() override { return mouseButtons_; }
  void MouseShow(bool visible) override { mouseShown_ = visible; }
  MouseState ReadMouse() override { return queue_.TakeMouse(); }
  void WaitForInput() override;
  void Pause(int milliseconds) override { pausedMs_ += milliseconds; }
  std::unique_ptr<PrinterStream> OpenPrinter() override;
  bool RunningFromProgramDirectory() override { return fromProgramDirectory_; }
  bool Monochrome() override { return monochrome_; }
  FileSystem& Files() override { return files_; }

 private:
  FileSystem files_;
  InputQueue queue_;
  MouseReport lastPress_;  // where Release lets go
  int mouseButtons_ = 2;
  bool monochrome_ = false;
  bool fromProgramDirectory_ = true;
  bool mouseShown_ = false;
  int presents_ = 0;
  int pausedMs_ = 0;
  ScreenCells presented_;
  CursorState presentedCursor_;
  std::string printed_;
  int printerFailAfter_ = -1;
  bool printerFailOnClose_ = false;
};

}  // namespace qv

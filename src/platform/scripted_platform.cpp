/*
 * Plays a prepared script back through one queue, so keys and clicks keep their relative order.
 * Builder calls append at the back; reads consume from the front, and a wait on an empty queue
 * throws. Screen and printer output is stored for inspection.
 */
#include "platform/scripted_platform.h"

namespace qv {

namespace {

constexpr int kUnitsPerCell = 8;

class ScriptedPrinter : public PrinterStream {
 public:
  // sink is held by reference, so the stream must not outlive the platform that opened it.
  ScriptedPrinter(std::string& sink, int failAfter, bool failOnClose)
      : sink_(sink), failAfter_(failAfter), failOnClose_(failOnClose) {}
  bool Write(std::string_view text) override {
    // A negative failAfter_ never fails; with 2, writes 0 and 1 succeed and later ones fail. Each
    // opened stream counts from 0.
    if (failAfter_ >= 0 && writes_++ >= failAfter_) return false;
    sink_.append(text);
    return true;
  }
  bool Close() override { return !failOnClose_; }

 private:
  std::string& sink_;
  int failAfter_;
  bool failOnClose_;
  int writes_ = 0;
};

}  // namespace

ScriptedPlatform& ScriptedPlatform::Key(std::uint8_t code) {
  queue_.PushKey(Ordinary(code));
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Ext(std::uint8_t scanCode) {
  queue_.PushKey(Extended(scanCode));
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Text(std::string_view text) {
  for (char c : text) queue_.PushKey(Ordinary(static_cast<std::uint8_t>(c)));
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Press(int column, int row, bool right) {
  // Cells count from 1, units from 0: column 10 gives x = 72.
  lastPress_ = MouseReport{(column - 1) * kUnitsPerCell, (row - 1) * kUnitsPerCell, !right, right};
  queue_.PushMouse(lastPress_);
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Release() {
  queue_.PushMouse(MouseReport{lastPress_.x, lastPress_.y, false, false});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Click(int column, int row, bool right) {
  return Press(column, row, right).Release();
}

void ScriptedPlatform::SetPrinterFailure(int failAfterWrites, bool failOnClose) {
  printerFailAfter_ = failAfterWrites;
  printerFailOnClose_ = failOnClose;
}

void ScriptedPlatform::Present(const ScreenCells& cells, const CursorState& cursor) {
  ++presents_;
  presented_ = cells;
  presentedCursor_ = cursor;
}

KeyEvent ScriptedPlatform::ReadKey() {
  while (!queue_.KeyAtFront()) {
    // Tested first because TakeMouse does nothing on an empty queue, and the loop would never end.
    if (queue_.Empty()) throw ScriptExhausted();
    queue_.TakeMouse();  // a click nobody asked for is passed over
  }
  return queue_.PopKey();
}

void ScriptedPlatform::WaitForInput() {
  if (queue_.Empty()) throw ScriptExhausted();
}

std::unique_ptr<PrinterStream> ScriptedPlatform::OpenPrinter() {
  return std::make_unique<ScriptedPrinter>(printed_, printerFailAfter_, printerFailOnClose_);
}

}  // namespace qv

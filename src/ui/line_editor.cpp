#include "ui/line_editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ui/command_labels.h"
#include "ui/edit_buffer.h"
#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

namespace {

constexpr int kLongestText = 255;
constexpr std::uint8_t kBlank = ' ';

bool IsPrintable(std::uint8_t ch) {
  return ch >= 32 && ch <= 126;
}

// The number a click on a stop list the caller has drawn picks, 0 when it picks none. A core
// line lists stops 1-17 on rows 3-19 and stops 18-33 on rows 3-18 beside them; a route lists
// its stops from row 4.
int PickedStopNumber(const Ui& ui, int column, int row) {
  int n = 0;
  if (ui.coreStopPickLine != 0) {
    if (row >= 3 && row <= 19 && column >= 2 && column <= 34) n = row - 2;
    if (row >= 3 && row <= 18 && column >= 35 && column <= 69) n = row - 2 + 17;
    return n <= ui.coreStopPickCount ? n : 0;
  }
  if (ui.routeStopPickCount != 0) {
    if (row >= 4 && row <= 20 && column >= 2 && column <= 36) n = row - 3;
    return n <= ui.routeStopPickCount ? n : 0;
  }
  return 0;
}

// The offered text as the editor holds it: its first `length` characters, blanks after it.
std::string OfferedText(const std::string& text, int length) {
  std::string offered = text.substr(0, kLongestText);
  offered.resize(static_cast<std::size_t>(length), ' ');
  return offered;
}

class LineEditor {
 public:
  LineEditor(Ui& ui, std::string& text, int length, int maxLength, bool& insertMode)
      : ui_(ui),
        console_(ui.console),
        text_(text),
        insertMode_(insertMode),
        buffer_(OfferedText(text, std::clamp(length, 0, kLongestText)),
                std::clamp(maxLength, 1, kLongestText), kLineEditorRules),
        shown_(std::min(static_cast<int>(text.size()), kLongestText)),
        startColumn_(console_.CursorColumn()),
        startRow_(console_.CursorRow()),
        width_(console_.window().width()),
        height_(console_.window().height()) {}

  void Run() {
    for (int i = 0; i < shown_; ++i) ShowChar(i, static_cast<std::uint8_t>(text_[i]));
    PlaceCursor();
    SetCursorVisible(ui_, true);
    for (;;) {
      if (ui_.input.quitRequested) {
        Abandon();
        return;
      }
      std::uint8_t key = GetKey(ui_);
      std::optional<std::uint8_t> clickedScan;  // the scan code a click on a label gave
      if (key == key::kEnter && ui_.input.keyFromMouse) {
        const int column = ui_.input.clickColumn;
        const int row = ui_.input.clickRow;
        if (const std::optional<KeyEvent> label = CommandLabelKey(column, row)) {
          key = label->code;
          if (label->extended()) clickedScan = label->scan;
        } else if (const int n = PickedStopNumber(ui_, column, row); n != 0) {
          buffer_.Replace(std::to_string(n));
        }
      }
      switch (key) {
        case key::kEscape:
          buffer_.Clear();
          [[fallthrough]];
        case key::kEnter:
          Finish();
          return;
        case key::kBackspace:
          Backspace();
          break;
        case 0:
          if (!ActOnExtended(clickedScan ? *clickedScan : GetKey(ui_))) {
            SetCursorVisible(ui_, false);
            Abandon();
            return;
          }
          break;
        default:
          if (IsPrintable(key)) Type(static_cast<char>(key));
          break;
      }
    }
  }

 private:
  struct Cell {
    int column;
    int row;  // window-relative; above or below the window once the text outgrows it
  };

  // The cell of the text's character at index: the text runs on from the start cell, row
  // by row.
  Cell CellOf(int index) const {
    const int c = startColumn_ + index;
    return Cell{(c - 1) % width_ + 1, startRow_ + (c - 1) / width_};
  }
  bool InWindow(Cell cell) const { return cell.row >= 1 && cell.row <= height_; }
  bool InBottomRightCell(Cell cell) const { return cell.column == width_ && cell.row == height_; }

  void PlaceCursor() {
    const Cell cell = CellOf(buffer_.position());
    console_.GotoCell(cell.column, cell.row);
  }

  // The window moves up a row under the text. A one-row window is never scrolled, as that
  // would blank the whole field, nor one that ends in the screen's bottom-right cell, as
  // the console never moves the screen there; the text just runs on out of sight.
  void ScrollUp() {
    const WindowRect& window = console_.window();
    if (height_ == 1 || (window.right == kScreenColumns && window.bottom == kScreenRows)) return;
    console_.GotoCell(1, height_);
    console_.NewLine();
    --startRow_;
  }

  // When the cursor moves on from the bottom-right cell, so that its next cell is in view.
  void ScrollStepFrom(int index) {
    if (InBottomRightCell(CellOf(index))) ScrollUp();
  }

  void PutCell(int index, std::uint8_t ch) {
    const Cell cell = CellOf(index);
    if (!InWindow(cell)) return;
    const WindowRect& window = console_.window();
    ui_.cells.Put(window.left + cell.column - 1, window.top + cell.row - 1, ch,
                  console_.attribute());
  }

  // As the console writes: the bottom-right cell scrolls the window at once.
  void ShowChar(int index, std::uint8_t ch) {
    PutCell(index, ch);
    if (InBottomRightCell(CellOf(index))) ScrollUp();
  }

  // The characters from index `from` up to, not including, `to`.
  void ShowText(int from, int to) {
    for (int i = from; i < to; ++i) ShowChar(i, static_cast<std::uint8_t>(buffer_.At(i)));
  }

  // False for Alt-X inside the manager: the editor unwinds.
  bool ActOnExtended(std::uint8_t scanCode) {
    switch (scanCode) {
      case scan::kF1:
        ShowHelp(ui_);
        SetCursorVisible(ui_, true);
        return true;
      case scan::kAltX:
        HandleAltX(ui_);
        return false;
      case scan::kLeft:
        if (buffer_.Left()) PlaceCursor();
        return true;
      case scan::kRight:
        MoveOn([this] { return buffer_.Right(); });
        return true;
      case scan::kUp:
        if (buffer_.RowUp(width_)) PlaceCursor();
        return true;
      case scan::kDown:
        MoveOn([this] { return buffer_.RowDown(width_); });
        return true;
      case scan::kCtrlRight:
        ScrollStepFrom(buffer_.position());
        buffer_.WordRight();
        PlaceCursor();
        return true;
      case scan::kCtrlLeft:
        buffer_.WordLeft();
        PlaceCursor();
        return true;
      case scan::kInsert:
        insertMode_ = !insertMode_;
        return true;
      case scan::kDelete:
        Delete();
        return true;
      default:
        return true;
    }
  }

  // A move towards the end: nothing when refused, else the scroll step from the old cell.
  template <typename Move>
  void MoveOn(Move move) {
    const int from = buffer_.position();
    if (!move()) return;
    ScrollStepFrom(from);
    PlaceCursor();
  }

  void Backspace() {
    const int lengthBefore = buffer_.length();
    if (!buffer_.Backspace()) return;
    // The blank is where the cursor went, or where the last character was.
    PutCell(buffer_.length() < lengthBefore ? buffer_.length() : buffer_.position(), kBlank);
    PlaceCursor();
  }

  void Delete() {
    if (!buffer_.Delete()) return;
    ShowText(buffer_.position(), buffer_.length());
    PutCell(buffer_.length(), kBlank);
    PlaceCursor();
  }

  void Type(char ch) {
    if (buffer_.ApplyFirstKeyRule()) {
      for (int i = 0; i < shown_; ++i) PutCell(i, kBlank);
    }
    if (insertMode_) {
      Insert(ch);
    } else {
      Overwrite(ch);
    }
    PlaceCursor();
  }

  void Overwrite(char ch) {
    const int at = buffer_.position();
    ScrollStepFrom(at);
    buffer_.Put(ch, false);
    ShowChar(at, static_cast<std::uint8_t>(ch));
  }

  void Insert(char ch) {
    const int at = buffer_.position();
    const int length = buffer_.length();
    const Cell cell = CellOf(at);
    const bool lastInLastColumn = length > 0 && (startColumn_ + length - 1) % width_ == 0;
    const bool pastEndInLastColumn = at >= length && cell.column == width_;
    if ((lastInLastColumn || pastEndInLastColumn) && cell.row == height_ &&
        length < buffer_.maxLength())
      ScrollUp();
    buffer_.Put(ch, true);
    ShowText(at, buffer_.length());
  }

  // Enter, Escape or a click that accepts: the cursor goes hidden to column 1 of the row
  // below the text (the window's bottom row when there is none).
  void Finish() {
    const int extraRows = std::max(0, (buffer_.length() + startColumn_ - 2) / width_);
    console_.GotoCell(1, std::clamp(startRow_ + extraRows + 1, 1, height_));
    SetCursorVisible(ui_, false);
    text_ = buffer_.text();
  }

  // The program unwinds from the manager: as after Escape, nothing typed is kept.
  void Abandon() { text_.clear(); }

  Ui& ui_;
  TextConsole& console_;
  std::string& text_;
  bool& insertMode_;
  EditBuffer buffer_;
  int shown_;  // characters of the offered text on the screen
  int startColumn_;
  int startRow_;
  int width_;
  int height_;
};

}  // namespace

void EditLine(Ui& ui, std::string& text, int length, int maxLength, bool& insertMode) {
  LineEditor(ui, text, length, maxLength, insertMode).Run();
}

}  // namespace qv

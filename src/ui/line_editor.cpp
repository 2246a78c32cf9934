#include "ui/line_editor.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ui/command_labels.h"
#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

namespace {

constexpr int kLongestText = 255;
constexpr std::uint8_t kBlank = ' ';

bool IsWordCharacter(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'z');
}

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

class LineEditor {
 public:
  LineEditor(Ui& ui, std::string& text, int length, int maxLength, bool& insertMode)
      : ui_(ui),
        console_(ui.console),
        text_(text),
        insertMode_(insertMode),
        maxLength_(std::clamp(maxLength, 1, kLongestText)),
        len_(std::clamp(length, 0, kLongestText)),
        shown_(std::min(static_cast<int>(text.size()), kLongestText)),
        startColumn_(console_.CursorColumn()),
        startRow_(console_.CursorRow()),
        width_(console_.window().width()),
        height_(console_.window().height()) {
    chars_.fill(kBlank);
    std::copy_n(text.begin(), shown_, chars_.begin() + 1);
  }

  void Run() {
    ShowText(1, shown_);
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
          SetText(std::to_string(n));
        }
      }
      switch (key) {
        case key::kEscape:
          len_ = 0;
          pos_ = 1;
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
          if (IsPrintable(key)) Type(key);
          break;
      }
    }
  }

 private:
  struct Cell {
    int column;
    int row;  // window-relative; above or below the window once the text outgrows it
  };

  // Text position p's cell: the text runs on from the start cell, row by row.
  Cell CellOf(int p) const {
    const int c = startColumn_ + p - 1;
    return Cell{(c - 1) % width_ + 1, startRow_ + (c - 1) / width_};
  }
  bool InWindow(Cell cell) const { return cell.row >= 1 && cell.row <= height_; }
  bool InBottomRightCell(Cell cell) const { return cell.column == width_ && cell.row == height_; }

  void PlaceCursor() {
    const Cell cell = CellOf(pos_);
    console_.GotoCell(cell.column, cell.row);
  }

  // The window moves up a row under the text. A one-row window is never scrolled, as that
  // would blank the whole field; its text just runs on out of sight.
  void ScrollUp() {
    if (height_ == 1) return;
    console_.GotoCell(1, height_);
    console_.NewLine();
    --startRow_;
  }

  // Before the cursor moves on from the bottom-right cell, so that its next cell is in view.
  void ScrollStep() {
    if (InBottomRightCell(CellOf(pos_))) ScrollUp();
  }

  void PutCell(int p, std::uint8_t ch) {
    const Cell cell = CellOf(p);
    if (!InWindow(cell)) return;
    const WindowRect& window = console_.window();
    ui_.cells.Put(window.left + cell.column - 1, window.top + cell.row - 1, ch,
                  console_.attribute());
  }

  // As the console writes: the bottom-right cell scrolls the window at once.
  void ShowChar(int p) {
    PutCell(p, chars_[p]);
    if (InBottomRightCell(CellOf(p))) ScrollUp();
  }

  void ShowText(int from, int to) {
    for (int p = from; p <= to; ++p) ShowChar(p);
  }

  void SetText(const std::string& text) {
    chars_.fill(kBlank);
    std::copy(text.begin(), text.end(), chars_.begin() + 1);
    len_ = static_cast<int>(text.size());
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
        Left();
        return true;
      case scan::kRight:
        Right();
        return true;
      case scan::kUp:
        Up();
        return true;
      case scan::kDown:
        Down();
        return true;
      case scan::kCtrlRight:
        firstKey_ = false;
        ScrollStep();
        WordRight();
        return true;
      case scan::kCtrlLeft:
        firstKey_ = false;
        WordLeft();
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

  void Left() {
    if (pos_ <= 1) return;
    firstKey_ = false;
    --pos_;
    PlaceCursor();
  }

  void Right() {
    if (pos_ > len_ || pos_ >= maxLength_) return;
    firstKey_ = false;
    ScrollStep();
    ++pos_;
    PlaceCursor();
  }

  void Up() {
    if (pos_ - width_ < 1) return;
    pos_ -= width_;
    PlaceCursor();
  }

  void Down() {
    const int lastReachable = len_ < maxLength_ ? len_ + 1 : len_;
    if (pos_ + width_ > lastReachable) return;
    ScrollStep();
    pos_ += width_;
    PlaceCursor();
  }

  // Inside the text the character before the cursor becomes a blank and nothing closes up;
  // on the last character or past the end the text gets shorter.
  void Backspace() {
    if (pos_ <= 1) return;
    const int j = pos_ == len_ ? pos_ : pos_ - 1;
    chars_[j] = kBlank;
    PutCell(j, kBlank);
    if (pos_ >= len_) --len_;
    --pos_;
    PlaceCursor();
  }

  void Delete() {
    if (pos_ > len_ || len_ == 0) return;
    std::copy(chars_.begin() + pos_ + 1, chars_.begin() + len_ + 1, chars_.begin() + pos_);
    chars_[len_] = kBlank;
    --len_;
    ShowText(pos_, len_);
    PutCell(len_ + 1, kBlank);
    PlaceCursor();
  }

  void WordRight() {
    int lastNonBlank = 0;
    for (int i = pos_; i <= len_; ++i) {
      if (chars_[i] != kBlank) lastNonBlank = i;
      if (i < len_ && !IsWordCharacter(chars_[i]) && IsWordCharacter(chars_[i + 1])) {
        pos_ = i + 1;
        PlaceCursor();
        return;
      }
    }
    if (lastNonBlank >= 1 && lastNonBlank <= len_ - 1) {
      pos_ = lastNonBlank + 1;
    } else if (len_ < maxLength_) {
      pos_ = len_ + 1;
    }
    PlaceCursor();
  }

  void WordLeft() {
    // Past the last word the cursor goes to just after it; elsewhere to a word's start.
    const int from = pos_ == 1 ? 1 : pos_ - 1;
    bool blanksOnly = true;
    for (int k = from; k <= len_; ++k) blanksOnly = blanksOnly && chars_[k] == kBlank;
    int found = 1;
    for (int i = pos_ - 1; i >= 1; --i) {
      if (!blanksOnly && i > 1 && !IsWordCharacter(chars_[i - 1]) && IsWordCharacter(chars_[i])) {
        found = i;
        break;
      }
      if (blanksOnly && chars_[i] != kBlank) {
        found = i + 1;
        break;
      }
    }
    pos_ = found;
    PlaceCursor();
  }

  void Type(std::uint8_t ch) {
    if (firstKey_) {
      // The first character typed replaces a text offered for editing.
      firstKey_ = false;
      for (int p = 1; p <= shown_; ++p) PutCell(p, kBlank);
      chars_.fill(kBlank);
      pos_ = 1;
      len_ = 0;
    }
    if (insertMode_) {
      Insert(ch);
    } else {
      Overwrite(ch);
    }
    PlaceCursor();
  }

  void Overwrite(std::uint8_t ch) {
    ScrollStep();
    chars_[pos_] = ch;
    ShowChar(pos_);
    if (pos_ > len_) ++len_;
    if (pos_ < maxLength_) ++pos_;
  }

  // At the longest length the last character is pushed out.
  void Insert(std::uint8_t ch) {
    const Cell cell = CellOf(pos_);
    const bool lastInLastColumn = len_ > 0 && (startColumn_ + len_ - 1) % width_ == 0;
    const bool pastEndInLastColumn = pos_ > len_ && cell.column == width_;
    if ((lastInLastColumn || pastEndInLastColumn) && cell.row == height_ && len_ < maxLength_)
      ScrollUp();
    const int p = pos_;
    std::copy_backward(chars_.begin() + pos_, chars_.begin() + maxLength_,
                       chars_.begin() + maxLength_ + 1);
    chars_[pos_] = ch;
    if (pos_ < maxLength_) ++pos_;
    if (len_ < maxLength_) ++len_;
    ShowText(p, len_);
  }

  // Enter, Escape or a click that accepts: the cursor goes hidden to column 1 of the row
  // below the text (the window's bottom row when there is none).
  void Finish() {
    const int extraRows = std::max(0, (len_ + startColumn_ - 2) / width_);
    console_.GotoCell(1, std::clamp(startRow_ + extraRows + 1, 1, height_));
    SetCursorVisible(ui_, false);
    text_.assign(chars_.begin() + 1, chars_.begin() + len_ + 1);
  }

  // The program unwinds from the manager: as after Escape, nothing typed is kept.
  void Abandon() { text_.clear(); }

  Ui& ui_;
  TextConsole& console_;
  std::string& text_;
  bool& insertMode_;
  int maxLength_;
  std::array<std::uint8_t, kLongestText + 1> chars_{};  // 1-based; [0] unused
  int pos_ = 1;
  int len_;
  int shown_;  // characters of the offered text on the screen
  int startColumn_;
  int startRow_;
  int width_;
  int height_;
  bool firstKey_ = true;
};

}  // namespace

void EditLine(Ui& ui, std::string& text, int length, int maxLength, bool& insertMode) {
  LineEditor(ui, text, length, maxLength, insertMode).Run();
}

}  // namespace qv

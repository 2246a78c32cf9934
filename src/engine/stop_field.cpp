#include "engine/stop_field.h"

#include <optional>
#include <string>

#include "engine/express.h"
#include "engine/main_screen.h"
#include "engine/unmatched_note.h"
#include "platform/program_stop.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/edit_buffer.h"
#include "ui/help_viewer.h"
#include "ui/input.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

constexpr int kFieldWidth = static_cast<int>(StopName::kCapacity);

// The entry lines' window, and its wider form once the menu has been open.
constexpr WindowRect kEntryWindow{6, 24, 52, 25};
constexpr WindowRect kEntryWindowAfterMenu{6, 24, 63, 25};

void UseWindow(TextConsole& console, const WindowRect& rect) {
  console.SetWindow(rect.left, rect.top, rect.right, rect.bottom);
}

void DrawGoButton(Ui& ui) {
  DrawBox(ui, kLightGrey, 54, 23, 59, 25, true);
  const std::uint8_t panelBack = ui.palette.panelBack;
  ui.cells.Put(55, 24, ' ', MakeAttribute(kWhite, panelBack));
  ui.cells.Put(56, 24, 'G', MakeAttribute(ui.palette.panelText, panelBack));
  ui.cells.Put(57, 24, 'o', MakeAttribute(kWhite, panelBack));
  ui.cells.Put(58, 24, ' ', MakeAttribute(kWhite, panelBack));
}

// While the menu is open the button's place belongs to the directions frame, which may run
// on along row 23.
void RemoveGoButton(ScreenCells& cells) {
  const std::uint8_t frameChar = cells.Char(53, 23) != ' ' ? 196 : ' ';
  for (int column = 54; column <= 59; ++column) {
    for (int row = 23; row <= 25; ++row) cells.SetAttr(column, row, kWhite);
    cells.Put(column, 23, frameChar, kWhite);
  }
}

// What a left click on the directions screen stands for: an extended key's scan code, or
// nothing (the click is an Enter).
std::optional<std::uint8_t> ClickedCommand(const Engine& engine, int column, int row) {
  const GeneralSetup& general = engine.city().general;
  const bool defined = !SystemUndefined(general);
  if (row >= 21 && row <= 24 && column >= 64 && !engine.context.ui.managerActive &&
      !general.otherName.empty()) {
    return scan::kF2;
  }
  if (column >= 65) {
    if ((row == 8 && defined) || (row == 7 && !defined)) return scan::kAltM;
    if (row == 10) return scan::kAltP;
    if (row == 12) return scan::kF1;
    if (row == 14) return scan::kAltX;
  }
  if (column >= 54 && column <= 59 && row >= 23) return scan::kAltG;
  return std::nullopt;
}

class StopFieldEditor {
 public:
  StopFieldEditor(Engine& engine, DirectionsHost& host, StopName& text, int field)
      : engine_(engine),
        ui_(engine.context.ui),
        console_(engine.context.ui.console),
        host_(host),
        result_(text),
        buffer_(std::string(text.view()), kFieldWidth, kStopFieldRules),
        field_(field) {}

  FieldRequests Run() {
    Open();
    while (!ActOnKey(GetKey(ui_))) {
    }
    SetCursorVisible(ui_, false);
    result_ = buffer_.text();
    return requests_;
  }

 private:
  void Open() {
    const int cursorColumn = console_.AbsoluteColumn();
    const int cursorRow = console_.AbsoluteRow();
    DrawGoButton(ui_);
    console_.SetTextColour(kBlack);
    console_.SetBackColour(kWhite);
    fieldAttribute_ = console_.attribute();
    window_ = kEntryWindow;
    UseWindow(console_, window_);
    console_.GotoCell(cursorColumn - window_.left + 1, cursorRow - window_.top + 1);
    startColumn_ = console_.CursorColumn();
    startRow_ = console_.CursorRow();
    console_.WriteText(buffer_.text());
    PlaceCursor();
    SetCursorVisible(ui_, true);
  }

  // Returns true when the entry ends.
  bool ActOnKey(std::uint8_t key) {
    if (key == 0) return ActOnCommand(GetKey(ui_));
    if (key == key::kEnter && ui_.input.keyFromMouse) {
      const std::optional<std::uint8_t> command =
          ClickedCommand(engine_, ui_.input.clickColumn, ui_.input.clickRow);
      if (command) return ActOnCommand(*command);
      return true;
    }
    switch (key) {
      case key::kEnter:
        return true;
      case key::kTab:
        return AgainFromField(1);
      case key::kEscape:
        buffer_.Clear();
        ShowText();
        return false;
      case key::kBackspace:
        if (buffer_.Backspace()) ShowText();
        return false;
      default:
        if (key >= 32 && key <= 126) Type(static_cast<char>(key));
        return false;
    }
  }

  bool ActOnCommand(std::uint8_t scanCode) {
    switch (scanCode) {
      case scan::kAltP:
        host_.PrintDirections();
        PlaceCursor();
        return false;
      case scan::kAltM:
      case scan::kPgUp:
        return OpenMenu();
      case scan::kAltG:
        requests_.go = true;
        return true;
      case scan::kLeft:
        buffer_.Left();
        PlaceCursor();
        return false;
      case scan::kRight:
        buffer_.Right();
        PlaceCursor();
        return false;
      case scan::kCtrlLeft:
        buffer_.WordLeft();
        PlaceCursor();
        return false;
      case scan::kCtrlRight:
        buffer_.WordRight();
        PlaceCursor();
        return false;
      case scan::kInsert:
        ui_.insertMode = !ui_.insertMode;
        return false;
      case scan::kDelete:
        if (buffer_.Delete()) ShowText();
        return false;
      case scan::kF2:
        ShowExpressInfo(engine_);
        PlaceCursor();
        return false;
      case scan::kF3:
        if (const std::optional<StopName> offered =
                NextSuggestion(engine_, field_, StopName(buffer_.text()));
            offered) {
          buffer_.Clear();
          for (char c : offered->view()) buffer_.Put(c, true);
          ShowText();
        }
        return false;
      case scan::kF1:
        ShowHelp(ui_);
        SetCursorVisible(ui_, true);
        return false;
      case scan::kAltX:
        StopProgram(kExitChosen);
      case scan::kDown:
        return AgainFromField(1);
      case scan::kUp:
      case scan::kShiftTab:
        return AgainFromField(2);
      default:
        return false;
    }
  }

  // Moving on from one field to the other ends this field with a request to edit the start
  // field again after the destination.
  bool AgainFromField(int field) {
    if (field_ != field) return false;
    requests_.again = true;
    return true;
  }

  void Type(char c) {
    buffer_.ApplyFirstKeyRule();
    if (buffer_.Put(c, ui_.insertMode)) ShowText();
  }

  // The menu over the directions screen, and the database manager when the menu asks for it.
  // Returns true when the entry ends (Reverse was chosen).
  bool OpenMenu() {
    engine_.directions.savedFieldText = buffer_.text();
    requests_.exchange = false;
    const SavedCells entryLines(ui_.cells, 1, 24, kScreenColumns, 25);

    console_.SetWindow(1, 24, 51, 25);
    console_.SetTextColour(kWhite);
    console_.SetBackColour(kBlack);
    console_.ClearWindow();
    UseWindow(console_, kEntryWindow);
    console_.GotoCell(1, 2);
    console_.WriteText("Escape  back to directions");
    RemoveGoButton(ui_.cells);

    ui_.helpTopic = 3;
    // The main menu is the host's (it may run the manager, or ask for a search or a swap).
    const MainMenuResult menu = host_.RunMainMenu();
    const MainMenuChoice choice = menu.choice;
    ui_.helpTopic = 2;
    requests_.again = false;
    requests_.go = choice == MainMenuChoice::kReverse;
    requests_.exchange = choice == MainMenuChoice::kReverse;

    if (choice == MainMenuChoice::kManager) {
      RedrawAfterManager(entryLines);
    } else {
      entryLines.Restore(ui_.cells);
      DrawGoButton(ui_);
      window_ = kEntryWindowAfterMenu;
    }
    SaveDirectionsScreen(engine_);
    console_.SetAttribute(fieldAttribute_);

    if (!ui_.managerActive && !menu.notedStop.empty()) {
      buffer_.Replace(menu.notedStop.str());
      ShowText();
    }
    PlaceCursor();
    return requests_.go;
  }

  // The manager has reloaded the system: the start-up panel and the entry lines come back,
  // and editing goes on in the same field.
  void RedrawAfterManager(const SavedCells& entryLines) {
    SetCursorVisible(ui_, true);
    ShowStartupPanel(engine_);
    console_.SetWindow(6, 24, kScreenColumns, 25);
    console_.SetTextColour(kWhite);
    console_.SetBackColour(kBlack);
    console_.ClearWindow();
    UseWindow(console_, kEntryWindow);
    console_.GotoCell(1, 1);
    console_.WriteText("Where starting: ");
    console_.GotoCell(1, 2);
    console_.WriteText("   Where going: ");
    console_.SetAttribute(fieldAttribute_);
    console_.GotoCell(startColumn_, startRow_);
    console_.WriteText(std::string(kFieldWidth, ' '));
    entryLines.Restore(ui_.cells);
  }

  // The text, then blanks over the rest of the field; the cursor at its position.
  void ShowText() {
    console_.RestoreWindow(window_);
    console_.SetAttribute(fieldAttribute_);
    console_.GotoCell(startColumn_, startRow_);
    console_.WriteText(buffer_.text());
    console_.WriteText(std::string(static_cast<std::size_t>(kFieldWidth - buffer_.length()), ' '));
    PlaceCursor();
  }

  void PlaceCursor() {
    console_.RestoreWindow(window_);
    console_.GotoCell(startColumn_ + buffer_.position(), startRow_);
  }

  Engine& engine_;
  Ui& ui_;
  TextConsole& console_;
  DirectionsHost& host_;
  StopName& result_;
  EditBuffer buffer_;
  int field_;
  int startColumn_ = 1;
  int startRow_ = 1;
  WindowRect window_ = kEntryWindow;
  std::uint8_t fieldAttribute_ = 0;
  FieldRequests requests_;
};

}  // namespace

FieldRequests EditStopField(Engine& engine, DirectionsHost& host, StopName& text, int field) {
  return StopFieldEditor(engine, host, text, field).Run();
}

}  // namespace qv

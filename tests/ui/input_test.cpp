/*
 * Tests how key and mouse events become the stream of key codes that callers read. An extended key
 * arrives as two reads, 0 and then the scan code, and several tests stop between the two to see
 * who gets the second byte. A mouse click becomes Enter or Escape, and a requested quit becomes an
 * endless run of Escape. Events are queued on the scripted platform before a read; waiting on an
 * empty script throws ScriptExhausted.
 */
#include "ui/input.h"

#include <gtest/gtest.h>

#include "platform/program_stop.h"
#include "support/screen_text.h"
#include "ui/command_labels.h"

namespace qv {
namespace {

class InputTest : public UiTest {
 protected:
  // A non-zero value makes the reader poll the mouse; the test with 0 further down shows the
  // opposite.
  InputTest() { ui.input.mousePresent = 2; }
  InputState& input = ui.input;
};

TEST_F(InputTest, ExtendedKeysComeAsZeroThenTheScanCode) {
  platform.Ext(scan::kF1).Key('a').Ext(scan::kDown).Ext(scan::kUp);
  EXPECT_EQ(GetKey(ui), 0);
  EXPECT_EQ(input.previousKey, 0);
  EXPECT_EQ(GetKey(ui), scan::kF1);
  EXPECT_EQ(GetKey(ui), 'a');
  // The raw reader and its test see the scan byte whoever read the 0.
  EXPECT_EQ(GetKey(ui), 0);
  // GetKey has taken the 0, yet a key still counts as waiting because the scan code is pending.
  // Both readers share that pending byte, so they can be mixed in the middle of a key.
  EXPECT_TRUE(KeyWaiting(ui));
  EXPECT_EQ(ReadRawKey(ui), scan::kDown);
  EXPECT_EQ(ReadRawKey(ui), 0);
  EXPECT_EQ(GetKey(ui), scan::kUp);
  EXPECT_FALSE(KeyWaiting(ui));
}

TEST_F(InputTest, AltXInsideTheManagerRequestsTheQuitAndThenEveryReadIsEscape) {
  input.quitUnwinds = true;
  platform.Ext(scan::kAltX).Key('a');
  EXPECT_EQ(GetKey(ui), 0);
  // The request is recorded on the first byte, before the caller has seen which key it was.
  EXPECT_TRUE(input.quitRequested);
  EXPECT_EQ(GetKey(ui), scan::kAltX);  // the caller still sees the key

  // The count is taken here to show that the forced Escapes neither present the screen nor wait.
  // The queued 'a' stays unread, which is why the script isn't done at the end.
  const int presents = platform.presents();
  EXPECT_EQ(GetKey(ui), key::kEscape);
  EXPECT_EQ(GetKey(ui), key::kEscape);
  EXPECT_EQ(input.previousKey, key::kEscape);
  EXPECT_FALSE(platform.mouseShown());
  EXPECT_EQ(platform.presents(), presents);  // no wait at all
  EXPECT_FALSE(platform.ScriptDone());
}

TEST_F(InputTest, OnlyTheExtendedAltXCountsAndOnlyInsideTheManager) {
  struct Case {
    const char* name;
    bool quitUnwinds;
    KeyEvent key;
  };
  // The plain minus is here because its character code, 45, is also the scan code of Alt-X on a PC
  // keyboard; only the 0 in front tells them apart.
  static const Case kCases[] = {
      {"a plain minus inside the manager", true, Ordinary('-')},
      {"Alt-X outside the manager", false, Extended(scan::kAltX)},
      {"another extended key", true, Extended(scan::kF1)},
  };
  for (const Case& c : kCases) {
    InputState fresh;
    fresh.mousePresent = 2;
    fresh.quitUnwinds = c.quitUnwinds;
    // This member is a reference, so the assignment overwrites the Ui's own input state and clears
    // what the previous case left.
    input = fresh;
    if (c.key.extended()) {
      platform.Ext(c.key.scan);
      EXPECT_EQ(GetKey(ui), 0) << c.name;
    } else {
      platform.Key(c.key.code);
    }
    // For an extended key this reads the scan code, for an ordinary one the key itself.
    GetKey(ui);
    EXPECT_FALSE(input.quitRequested) << c.name;
  }
}

TEST_F(InputTest, TheScanByteOfAKeyBegunComesBeforeTheQuitEscape) {
  platform.Ext(scan::kDown);
  EXPECT_EQ(GetKey(ui), 0);
  // Setting the flag between the two bytes shows the order: the scan code still comes first, since
  // a caller that has read 0 would take an Escape for the scan code.
  input.quitRequested = true;
  EXPECT_EQ(GetKey(ui), scan::kDown);
  EXPECT_EQ(GetKey(ui), key::kEscape);
}

TEST_F(InputTest, AClickIsOneKeyAfterTheRelease) {
  struct Case {
    bool right;
    std::uint8_t key;
  };
  // The left button stands for Enter and the right one for Escape.
  for (const Case c : {Case{false, key::kEnter}, Case{true, key::kEscape}}) {
    platform.Press(12, 7, c.right).Click(14, 8, c.right).Key('z');  // moved while held
    EXPECT_EQ(GetKey(ui), c.key);
    EXPECT_TRUE(input.keyFromMouse);
    EXPECT_EQ(input.previousKey, c.key);
    EXPECT_EQ(input.clickColumn, 14);  // where the pointer was let go
    EXPECT_EQ(input.clickRow, 8);
    EXPECT_FALSE(platform.mouseShown());
    EXPECT_EQ(GetKey(ui), 'z');  // one key per click: the moves and the release were taken
    EXPECT_FALSE(input.keyFromMouse);
  }
}

TEST_F(InputTest, AHeldButtonGivesNoKeyUntilItIsReleased) {
  platform.Press(5, 5);
  // The press alone isn't reported; the reader goes on waiting for the release until the script
  // runs out.
  EXPECT_THROW(GetKey(ui), ScriptExhausted);
}

TEST_F(InputTest, AKeyWhileTheButtonIsHeldEndsTheClickAndWaitsItsTurn) {
  // The x cuts the first click short, which gives Enter, and is then read itself. The button is
  // still down at columns 6 and 7, so that movement and its release are dropped. After y, the
  // press and release at column 8 form a new click.
  platform.Press(5, 5).Key('x').Press(6, 5).Click(7, 5).Key('y').Click(8, 5);
  EXPECT_EQ(GetKey(ui), key::kEnter);
  EXPECT_EQ(GetKey(ui), 'x');
  EXPECT_EQ(GetKey(ui), 'y');  // the moves and the late release are no second click
  EXPECT_EQ(GetKey(ui), key::kEnter);
  EXPECT_EQ(input.clickColumn, 8);
}

TEST_F(InputTest, ThePointerShowsWhileWaitingAndTheScreenIsPresentedFirst) {
  ui.console.GotoCell(7, 3);
  ui.console.WriteText("wait");
  SetCursorVisible(ui, true);
  EXPECT_THROW(GetKey(ui), ScriptExhausted);
  EXPECT_TRUE(platform.mouseShown());
  EXPECT_EQ(platform.presented().bytes, ui.cells.bytes);
  // Four characters written from column 7 leave the cursor at 7 + 4 = 11.
  EXPECT_EQ(platform.presentedCursor().column, 11);
  EXPECT_EQ(platform.presentedCursor().row, 3);
  EXPECT_TRUE(platform.presentedCursor().visible);
}

// Counts the calls that ask the mouse driver for its state.
class MouseCountingPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  // Counting in the override and passing the call on keeps the scripted mouse behaviour unchanged.
  MouseState ReadMouse() override {
    ++mouseReads;
    return ScriptedPlatform::ReadMouse();
  }
  int mouseReads = 0;
};

TEST(InputWithoutMouseTest, ButtonsAreNeverPolledNorThePointerShown) {
  TempDir dir;
  MouseCountingPlatform platform(dir.path());
  Ui ui(platform);
  ui.input.mousePresent = 0;
  platform.Click(5, 5).Key('k');
  EXPECT_EQ(GetKey(ui), 'k');
  EXPECT_FALSE(ui.input.keyFromMouse);
  // The empty script makes this call wait, so the checks below cover the waiting path as well as
  // the read that found a key.
  EXPECT_THROW(GetKey(ui), ScriptExhausted);
  EXPECT_EQ(platform.mouseReads, 0);
  EXPECT_FALSE(platform.mouseShown());
  EXPECT_GT(platform.presents(), 0);
}

TEST_F(InputTest, ARealKeyIsReadWhileQuittingAndTakesBothBytes) {
  input.quitRequested = true;
  platform.Ext(scan::kDown).Key('a');
  // This ignores the quit request, where GetKey would return Escape without waiting. It consumes
  // the 0 and the scan code of the Down key, leaving 'a' next.
  WaitForRealKey(ui);
  EXPECT_EQ(ReadRawKey(ui), 'a');
  EXPECT_FALSE(KeyWaiting(ui));
}

TEST_F(InputTest, ARealKeyIsAFreshOneNotTheRestOfAnEarlierKey) {
  platform.Ext(scan::kDown).Key('a').Key('b');
  EXPECT_EQ(GetKey(ui), 0);
  // The scan code left over from Down doesn't count as a new key: it is dropped, 'a' satisfies the
  // wait, and 'b' remains.
  WaitForRealKey(ui);
  EXPECT_EQ(GetKey(ui), 'b');
}

TEST_F(InputTest, AltXEndsTheProgramOutsideTheManagerAndUnwindsInside) {
  try {
    // With quitUnwinds unset, the call leaves by throwing ProgramStop. With it set, it records the
    // request and returns, so the callers can unwind by themselves.
    HandleAltX(ui);
    FAIL() << "the program went on";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitCode, kExitChosen);
  }
  input.quitUnwinds = true;
  HandleAltX(ui);
  EXPECT_TRUE(input.quitRequested);
}

TEST_F(InputTest, CommandLabelsAreWrittenWithoutDisturbingTheConsole) {
  ui.console.SetWindow(5, 5, 20, 10);
  ui.console.GotoCell(2, 3);
  ui.console.SetTextColour(14);
  WriteCommandLabels(ui);
  // The labels lie outside the window set above, so they are placed by screen position; the
  // shorter ones are padded on the left to 11 cells.
  EXPECT_EQ(RectText(ui.cells, 70, 1, 80, 3), "Escape=Exit\n    F1=Help\n  AltX=Quit\n");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 70, 1, 80, 3, 0x70), "");
  EXPECT_EQ(ui.console.window(), (WindowRect{5, 5, 20, 10}));
  EXPECT_EQ(ui.console.CursorColumn(), 2);
  EXPECT_EQ(ui.console.CursorRow(), 3);
  EXPECT_EQ(ui.console.attribute(), 0x0E);
}

TEST(CommandLabelKeyTest, ACellOfALabelStandsForItsKey) {
  struct Case {
    int column, row;
    std::optional<KeyEvent> key;
  };
  // Both end columns, 70 and 80, belong to a label, and so do its padding blanks: (70,3) is blank
  // on the screen but still means Alt-X. Column 69 and rows 0 and 4 are just outside and give no
  // key.
  static const Case kCases[] = {
      {70, 1, Ordinary(key::kEscape)}, {80, 1, Ordinary(key::kEscape)},
      {75, 2, Extended(scan::kF1)},    {70, 3, Extended(scan::kAltX)},
      {80, 3, Extended(scan::kAltX)},  {69, 1, std::nullopt},
      {75, 4, std::nullopt},           {75, 0, std::nullopt},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CommandLabelKey(c.column, c.row), c.key) << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace qv

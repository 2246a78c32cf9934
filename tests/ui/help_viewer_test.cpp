/*
 * Tests the help box, the help panel and the record format they read. The fixture encodes topics
 * into a help file in a temporary directory, and the viewer then draws them on the in-memory
 * screen. ShowHelp waits for a key, so most tests give it an empty key script: the wait throws
 * ScriptExhausted, which ends the call while the box is still on the screen to be examined.
 * ShowHelpPanel draws and returns without waiting.
 */
#include "ui/help_viewer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/screen_text.h"
#include "ui/help_file.h"
#include "ui/input.h"

namespace qv {
namespace {

// Forty-nine characters is the most a record line holds, and more than either view has room to
// show.
const std::string kLongLine(49, 'L');

class HelpViewerTest : public UiTest {
 protected:
  void WriteHelpFile(const std::vector<HelpTopic>& topics) {
    std::vector<unsigned char> bytes;
    // Records are written back to back in order, so a topic's number is its position in the file,
    // counted from 1.
    for (const HelpTopic& topic : topics) {
      const HelpRecord record = EncodeHelpTopic(topic);
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    dir.WriteFile("TRAN.HLP", bytes);  // any letter case
  }

  // Topic 1 is empty; topic 2 has a title and lines 2-13 numbered.
  void WriteStandardHelp() {
    HelpTopic second;
    // The leading blanks matter: with the two-cell indent of the box they leave five cells free,
    // enough for "Help" and a blank before the title.
    second.lines[0] = "   Finding your way";
    for (int j = 2; j <= kHelpLines; ++j) second.lines[j - 1] = "line " + std::to_string(j);
    second.lines[4] = kLongLine;
    WriteHelpFile({HelpTopic{}, second});
  }
};

TEST_F(HelpViewerTest, TheBoxShowsTheTopicWithItsTitleBandAndOk) {
  WriteStandardHelp();
  ui.helpTopic = 2;
  EXPECT_THROW(ShowHelp(ui), ScriptExhausted);
  const ScreenCells& shown = platform.presented();

  // The frame spans columns 15 to 65 and rows 3 to 19, which leaves 49 columns inside, 16 to 64.
  EXPECT_EQ(ScreenText(shown, 15, 3, 2), "\xDA\xC4");
  EXPECT_EQ(ScreenText(shown, 65, 19, 1), "\xD9");
  EXPECT_EQ(ui.cells.Attr(15, 3), 0x70);
  EXPECT_EQ(ScreenText(shown, 16, 4, 22), "Help Finding your way ");
  EXPECT_EQ(CellsNotInAttr(shown, 16, 4, 64, 4, 0x0F), "");  // across the whole row
  EXPECT_EQ(ScreenText(shown, 16, 5, 10), "  line 2  ");
  EXPECT_EQ(ScreenText(shown, 16, 16, 10), "  line 13 ");
  EXPECT_EQ(CellsNotInAttr(shown, 16, 5, 64, 16, 0x70), "");
  EXPECT_EQ(ScreenText(shown, 35, 17, 6), "  OK  ");
  EXPECT_EQ(CellsNotInAttr(shown, 35, 17, 40, 17, 0x0F), "");
  EXPECT_EQ(CellsNotInAttr(shown, 16, 20, 66, 20, 0x07), "");  // the shadow
  EXPECT_FALSE(platform.presentedCursor().visible);
}

TEST_F(HelpViewerTest, ALongLineStopsAtTheFrame) {
  WriteStandardHelp();
  ui.helpTopic = 2;
  EXPECT_THROW(ShowHelp(ui), ScriptExhausted);
  // Two blanks of indent and 47 letters fill the 49 inner columns. The last two letters are cut
  // off, not wrapped, so the frame at column 65 and the next line stay whole.
  EXPECT_EQ(ScreenText(ui.cells, 16, 8, 50), "  " + std::string(47, 'L') + "\xB3");
  EXPECT_EQ(ScreenText(ui.cells, 16, 9, 10), "  line 6  ");
}

TEST_F(HelpViewerTest, OnAMonochromeAdapterTheBoxIsWhiteOnBlack) {
  WriteStandardHelp();
  ui.helpTopic = 2;
  ui.monoAdapter = true;
  EXPECT_THROW(ShowHelp(ui), ScriptExhausted);
  // The rectangle takes in frame, title, text and button, so none of them keeps its colour scheme.
  EXPECT_EQ(CellsNotInAttr(ui.cells, 15, 3, 65, 19, 0x0F), "");
}

TEST_F(HelpViewerTest, ClosingPutsBackTheScreenAndDiscardsTypeAhead) {
  WriteStandardHelp();
  ui.helpTopic = 2;
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  ui.console.SetWindow(6, 24, 52, 25);
  ui.console.GotoCell(4, 1);
  ui.console.SetTextColour(0);
  ui.console.SetBackColour(15);
  SetCursorVisible(ui, true);
  // Neither Enter nor Escape is among these keys, yet the box closes. Keys not used up by then are
  // dropped, so the caller doesn't receive them as its own input.
  platform.Ext(scan::kDown).Key('a').Ext(scan::kF1).Key('b');

  ShowHelp(ui);
  EXPECT_EQ(ui.cells.bytes, before.bytes);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_FALSE(KeyWaiting(ui));
  EXPECT_EQ(ui.console.window(), (WindowRect{6, 24, 52, 25}));
  EXPECT_EQ(ui.console.CursorColumn(), 4);
  EXPECT_EQ(ui.console.CursorRow(), 1);
  // Black on background 15 is stored as 0x70, because the background keeps three bits.
  EXPECT_EQ(ui.console.attribute(), 0x70);
  EXPECT_FALSE(ui.console.cursorVisible());  // the caller shows it again
  // The box has a shadow, so the flag has to be back at its earlier value or the caller's later
  // boxes would get one too.
  EXPECT_FALSE(ui.boxShadows);
}

TEST_F(HelpViewerTest, AFailureIsReportedAndTheBoxStillOpensEmpty) {
  struct Case {
    const char* name;
    bool writeFile;
    std::int32_t topic;
    const char* message;
  };
  static const Case kCases[] = {
      {"no help file", false, 2, "Help file not found"},
      {"topic past the end", true, 3, "help file not accessed"},
      {"topic 0", true, 0, "help file not accessed"},
  };
  for (const Case& c : kCases) {
    // Each case gets its own directory, platform and Ui, so no file or key is carried over from
    // the one before.
    TempDir fresh;
    ScriptedPlatform scripted(fresh.path());
    Ui box(scripted);
    if (c.writeFile) {
      const HelpRecord record = EncodeHelpTopic(HelpTopic{});
      fresh.WriteFile("tran.hlp", std::vector<unsigned char>(record.begin(), record.end()));
    }
    box.helpTopic = c.topic;
    // The message waits for a key as well, so this first call ends with the message still showing.
    EXPECT_THROW(ShowHelp(box), ScriptExhausted) << c.name;
    EXPECT_EQ(ScreenText(box.cells, 27, 11, std::strlen(c.message)), c.message) << c.name;
    EXPECT_EQ(box.cells.Char(15, 3), 0xDA) << c.name;  // over the help box

    scripted.Key(key::kEnter);  // dismisses the message; the box waits on
    // The first call left its message in the cells. Emptying them ensures that what is found below
    // was drawn by the second call.
    box.cells = ScreenCells{};
    EXPECT_THROW(ShowHelp(box), ScriptExhausted) << c.name;
    EXPECT_EQ(ScreenText(box.cells, 16, 4, 49), "Help" + std::string(45, ' ')) << c.name;
    EXPECT_EQ(ScreenText(box.cells, 16, 10, 49), std::string(49, ' ')) << c.name;
    EXPECT_EQ(ScreenText(box.cells, 35, 17, 6), "  OK  ") << c.name;
    EXPECT_EQ(box.cells.Char(25, 9), ' ') << c.name;  // the message box is gone
  }
}

TEST_F(HelpViewerTest, AFailedReadIsNotAccessed) {
  WriteStandardHelp();
  // The file exists and contains topic 2, so the message can come from neither a missing file nor
  // a bad topic number; the injected error causes it.
  platform.Files().InjectReadFault("tran.hlp", io::kReadError, 700);
  ui.helpTopic = 2;
  EXPECT_THROW(ShowHelp(ui), ScriptExhausted);
  EXPECT_EQ(ScreenText(ui.cells, 27, 11, 22), "help file not accessed");
}

TEST_F(HelpViewerTest, ThePanelShowsTenLinesBesideTheQuestion) {
  WriteStandardHelp();
  ui.console.SetWindow(4, 5, 30, 20);
  ui.console.GotoCell(3, 2);
  ui.console.SetTextColour(15);
  ui.console.SetBackColour(3);
  ShowHelpPanel(ui, 2);

  EXPECT_EQ(ScreenText(ui.cells, 38, 4, 42), "\xDA" + std::string(40, '\xC4') + "\xBF");
  EXPECT_EQ(ScreenText(ui.cells, 38, 15, 1), "\xC0");
  EXPECT_EQ(ScreenText(ui.cells, 39, 5, 20), "   Finding your way ");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 39, 5, 78, 5, 0x0F), "");
  EXPECT_EQ(ScreenText(ui.cells, 39, 6, 7), "line 2 ");
  // The panel has 40 inner columns and no indent, so the 49 letters are cut to 40 between the two
  // frame characters.
  EXPECT_EQ(ScreenText(ui.cells, 38, 9, 42), "\xB3" + std::string(40, 'L') + "\xB3");
  EXPECT_EQ(ScreenText(ui.cells, 39, 10, 7), "line 6 ");
  EXPECT_EQ(ScreenText(ui.cells, 39, 14, 8), "line 10 ");
  EXPECT_EQ(ScreenText(ui.cells, 39, 15, 8), std::string(8, '\xC4'));  // no line 11
  EXPECT_EQ(CellsNotInAttr(ui.cells, 39, 6, 78, 14, 0x1F), "");

  EXPECT_EQ(ui.console.window(), (WindowRect{4, 5, 30, 20}));
  EXPECT_EQ(ui.console.CursorColumn(), 3);
  EXPECT_EQ(ui.console.CursorRow(), 2);
  EXPECT_EQ(ui.console.attribute(), 0x3F);
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(HelpViewerTest, ThePanelDrawsNothingWhenTheTopicCannotBeRead) {
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  // Unlike the box, the panel puts up no message on failure: the cells stay as they were, first
  // without a file and then with a topic beyond the two in it.
  ShowHelpPanel(ui, 2);  // no help file
  WriteStandardHelp();
  ShowHelpPanel(ui, 9);
  EXPECT_EQ(ui.cells.bytes, before.bytes);
}

TEST(HelpFileTest, ARecordIsThirteenLengthPrefixedLinesOfFortyNine) {
  HelpTopic topic;
  topic.lines[0] = "Title";
  topic.lines[12] = std::string(60, 'x');  // more than a line holds
  const HelpRecord record = EncodeHelpTopic(topic);
  EXPECT_EQ(record[0], 5);
  EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 6), "Title");
  EXPECT_EQ(record[6], 0);
  EXPECT_EQ(record[50], 0);
  EXPECT_EQ(record[600], 49);
  EXPECT_EQ(record[649], 'x');
  EXPECT_EQ(DecodeHelpTopic(record).lines,
            (HelpTopic{{"Title", "", "", "", "", "", "", "", "", "", "", "", std::string(49, 'x')}}
                 .lines));
}

TEST(HelpFileTest, ALengthByteAboveFortyNineReadsAsFortyNine) {
  HelpRecord record{};
  // Taken literally, a length of 200 would run on into the following lines, so the decoder limits
  // it to the line's own 49 bytes.
  record[50] = 200;
  record[51] = 'a';
  const HelpTopic topic = DecodeHelpTopic(record);
  EXPECT_EQ(topic.lines[1].size(), 49u);
  EXPECT_EQ(topic.lines[1][0], 'a');
}

}  // namespace
}  // namespace qv

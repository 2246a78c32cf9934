/*
 * Drives the text buffer behind the editors with scripted keys and compares the resulting text and
 * cursor. Press turns a script into buffer calls, Shown marks the cursor in the text, and Edit
 * joins the two for a fresh buffer, so one table can run each script under both rule sets. The
 * first-key rule runs through many cases: until some key ends it, typing a character discards the
 * offered text. Separate tests cover the return values and Replace.
 */
#include "ui/edit_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qv {
namespace {

constexpr int kRowWidth = 4;  // the window width <U> and <D> move by

// Keys written as text: ordinary characters are typed, <name> stands for a key. <INS>
// toggles the insert mode the typing uses, as the editors do.
void Press(EditBuffer& buffer, std::string_view keys, bool insertMode) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != '<') {
      // The rule has to be applied before the character goes in; the other way round, the new
      // character would be discarded with the offered text.
      buffer.ApplyFirstKeyRule();
      buffer.Put(keys[i], insertMode);
      continue;
    }
    // Each '<' in a script needs its '>', so a literal '<' can't be typed this way.
    const std::size_t end = keys.find('>', i);
    const std::string_view name = keys.substr(i + 1, end - i - 1);
    // This leaves the index on the '>', and the loop's own increment steps past it.
    i = end;
    if (name == "L") {
      buffer.Left();
    } else if (name == "R") {
      buffer.Right();
    } else if (name == "U") {
      buffer.RowUp(kRowWidth);
    } else if (name == "D") {
      buffer.RowDown(kRowWidth);
    } else if (name == "CL") {
      buffer.WordLeft();
    } else if (name == "CR") {
      buffer.WordRight();
    } else if (name == "BS") {
      buffer.Backspace();
    } else if (name == "DEL") {
      buffer.Delete();
    } else if (name == "ESC") {
      buffer.Clear();
    } else if (name == "INS") {
      // The mode is a by-value parameter, so the toggle lasts for the rest of this script and
      // doesn't reach the caller.
      insertMode = !insertMode;
    } else {
      ADD_FAILURE() << "no key <" << name << ">";
    }
  }
}

// The text with the cursor shown as '|' before the character it is on.
std::string Shown(const EditBuffer& buffer) {
  std::string shown = buffer.text();
  // The position may equal the text's length, which puts the mark at the very end.
  shown.insert(static_cast<std::size_t>(buffer.position()), 1, '|');
  return shown;
}

std::string Edit(const EditRules& rules, std::string_view offered, int maxLength,
                 std::string_view keys) {
  EditBuffer buffer(std::string(offered), maxLength, rules);
  // Scripts start in overwrite mode, so one that tests insertion contains <INS>.
  Press(buffer, keys, false);
  return Shown(buffer);
}

// Each key sequence under the line editor's rules and under the stop field's.
TEST(EditBufferTest, KeysGiveTextAndCursorUnderBothRuleSets) {
  // The last two fields are the expected results in Shown's notation, one for each rule set.
  struct Case {
    const char* name;
    const char* offered;
    int maxLength;
    const char* keys;
    const char* lineEditor;
    const char* stopField;
  };
  // The rule sets part in a few places. Inserting x at position 1 of a full "abc" gives "axb" in
  // the line editor, which drops the c, but is refused in the stop field. Backspace at position 2
  // of "park" blanks the a in the line editor and closes the gap in the stop field. On the last
  // character, the line editor drops the k and the stop field removes the r before it. A row move
  // whose target can't be reached leaves the cursor alone: from 4 in "abcdef", 4 + 4 = 8 is past
  // the end, so it stays at 4.
  static const Case kCases[] = {
      {"the first key typed replaces the offered text", "park", 30, "xy", "xy|", "xy|"},
      {"after Right the text is edited", "park", 30, "<R>x", "px|rk", "px|rk"},
      {"Backspace and Delete keep the first-key rule", "park", 30, "<BS><DEL>x", "x|", "x|"},
      {"Escape empties the text", "park", 30, "<R><ESC>", "|", "|"},
      {"Left at the start ends the first-key rule in the field only", "park", 30, "<L>x", "x|",
       "x|ark"},
      {"Right at the limit ends it in the field only", "a", 1, "<INS><R>b", "|b", "|a"},
      {"Right stops one past the end", "ab", 30, "<R><R><R>c", "abc|", "abc|"},
      {"insert pushes the rest right", "park", 30, "<R><INS>xy", "pxy|ark", "pxy|ark"},
      {"a full text loses its last character or takes nothing", "abc", 3, "<R><INS>x", "ax|b",
       "a|bc"},
      {"overwrite on the last position stays there", "abc", 3, "<R><R>xy", "ab|y", "ab|y"},
      {"one position", "a", 1, "<R>bc", "|c", "|c"},
      {"Backspace inside blanks or closes up", "park", 30, "<R><R><BS>", "p| rk", "p|rk"},
      {"Backspace on the last character", "park", 30, "<R><R><R><BS>", "pa|r", "pa|k"},
      {"Backspace past the end", "park", 30, "<R><R><R><R><BS>", "par|", "par|"},
      {"Backspace at the start does nothing", "park", 30, "<R><L><BS>", "|park", "|park"},
      {"Delete closes up", "park", 30, "<R><DEL>", "p|rk", "p|rk"},
      {"Delete past the end does nothing", "ab", 30, "<R><R><DEL>", "ab|", "ab|"},
      {"Ctrl-Right to the next word", "north station", 30, "<CR>", "north |station",
       "north |station"},
      {"Ctrl-Right from the last word", "ab cd", 30, "<CR><CR>", "ab cd|", "ab cd|"},
      {"Ctrl-Right before trailing blanks", "ab  ", 30, "<CR>", "ab|  ", "ab  |"},
      {"Ctrl-Right on a full text", "ab", 2, "<R><CR>", "a|b", "a|b"},
      {"the signs between Z and a are word characters", "x_y z", 30, "<CR>", "x_y |z", "x_y |z"},
      {"Ctrl-Left to the word's start", "north station", 30, "<CR><R><R><CL>", "north |station",
       "north |station"},
      {"Ctrl-Left from a word's start to the one before", "ab cd", 30, "<CR><CL>", "|ab cd",
       "|ab cd"},
      {"Ctrl-Left past trailing blanks", "ab   ", 30, "<R><R><R><R><R><CL>", "ab|   ", "|ab   "},
      {"Ctrl-Left is a first key", "park", 30, "<CL>x", "x|ark", "x|ark"},
      {"Down and Up by a row", "abcdefghij", 30, "<D><D><R><U>", "abcde|fghij", "abcde|fghij"},
      {"Down stops at the end", "abcdef", 30, "<D><D>", "abcd|ef", "abcd|ef"},
      {"Down reaches one past the end", "abcd", 30, "<D>", "abcd|", "abcd|"},
      {"Down on a full text stops at its last character", "abcd", 4, "<D>", "|abcd", "|abcd"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Edit(kLineEditorRules, c.offered, c.maxLength, c.keys), c.lineEditor)
        << "line editor: " << c.name;
    EXPECT_EQ(Edit(kStopFieldRules, c.offered, c.maxLength, c.keys), c.stopField)
        << "stop field: " << c.name;
  }
}

// The editors draw from what the buffer says it did.
TEST(EditBufferTest, RefusedKeysSaySo) {
  // With no text the cursor is at the start and at the end at once, so there is nowhere to move
  // and nothing to remove.
  EditBuffer empty("", 30, kLineEditorRules);
  EXPECT_FALSE(empty.Backspace());
  EXPECT_FALSE(empty.Delete());
  EXPECT_FALSE(empty.Left());
  EXPECT_FALSE(empty.Right());
  EXPECT_FALSE(empty.RowUp(kRowWidth));
  EXPECT_FALSE(empty.RowDown(kRowWidth));

  EditBuffer full("abc", 3, kStopFieldRules);
  EXPECT_TRUE(full.Right());
  // Inserting would need a fourth position, so it is refused and the text is unchanged;
  // overwriting the b keeps the length at three and succeeds.
  EXPECT_FALSE(full.Put('x', true));
  EXPECT_TRUE(full.Put('x', false));
  EXPECT_EQ(full.text(), "axc");
}

TEST(EditBufferTest, ReplaceKeepsTheFirstKeyRule) {
  EditBuffer buffer("park", 30, kStopFieldRules);
  buffer.Replace("davis");
  // No key came before Replace, so the new text still counts as offered: the call reports true and
  // empties the buffer.
  EXPECT_TRUE(buffer.ApplyFirstKeyRule());
  EXPECT_EQ(buffer.text(), "");

  EditBuffer edited("park", 30, kStopFieldRules);
  // Right ends the rule, and Replace doesn't start it again. It does put the cursor back at the
  // start, from position 1 to 0.
  edited.Right();
  edited.Replace("davis");
  EXPECT_FALSE(edited.ApplyFirstKeyRule());
  EXPECT_EQ(Shown(edited), "|davis");
}

}  // namespace
}  // namespace qv

/*
 * Pins down how curses input becomes DOS key events, where Extended carries a scan code and
 * Ordinary a byte. KeyFromCurses turns one input into one event or none, with a table for the
 * codes that are known only at run time. KeyDecoder works on a sequence and holds back an Escape
 * until the next input, or a quiet moment, shows whether it begins an Alt combination.
 * WithConsoleModifiers is tested apart, on events already made, which it changes according to the
 * shift state.
 */
#include "platform/terminal/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_printing.h"
#include "platform/terminal/curses_api.h"
#include "platform/terminal/linux_console.h"

namespace qv {
namespace {

// As curses might number the terminal's kLFT5 and kRIT5.
const RuntimeKeys kCodes = {{600, Extended(115)}, {601, Extended(116)}};

// `expected` is nullopt for input that must be dropped without giving any key.
struct KeyCase {
  const char* name;
  CursesInput input;
  std::optional<KeyEvent> expected;
};

// The function keys count up from 59, so KEY_F(5) gives 59 + 4 = 63. The same sum for KEY_F(13)
// would give 71, which is the code of Home, so that key has to be dropped. Code 602 is dropped
// because kCodes has no entry for it.
TEST(KeyFromCurses, CursesKeysBecomeDosKeys) {
  const KeyCase cases[] = {
      {"KEY_F(1)", CursesKey(KEY_F(1)), Extended(59)},
      {"KEY_F(2)", CursesKey(KEY_F(2)), Extended(60)},
      {"KEY_F(5)", CursesKey(KEY_F(5)), Extended(63)},
      {"KEY_F(10)", CursesKey(KEY_F(10)), Extended(68)},
      {"KEY_UP", CursesKey(KEY_UP), Extended(72)},
      {"KEY_DOWN", CursesKey(KEY_DOWN), Extended(80)},
      {"KEY_LEFT", CursesKey(KEY_LEFT), Extended(75)},
      {"KEY_RIGHT", CursesKey(KEY_RIGHT), Extended(77)},
      {"KEY_SLEFT", CursesKey(KEY_SLEFT), Extended(75)},
      {"KEY_PPAGE", CursesKey(KEY_PPAGE), Extended(73)},
      {"KEY_NPAGE", CursesKey(KEY_NPAGE), Extended(81)},
      {"KEY_IC", CursesKey(KEY_IC), Extended(82)},
      {"KEY_DC", CursesKey(KEY_DC), Extended(83)},
      {"KEY_HOME", CursesKey(KEY_HOME), Extended(71)},
      {"KEY_END", CursesKey(KEY_END), Extended(79)},
      {"KEY_A3 (keypad PgUp)", CursesKey(KEY_A3), Extended(73)},
      {"KEY_BTAB", CursesKey(KEY_BTAB), Extended(15)},
      {"kLFT5", CursesKey(600), Extended(115)},
      {"kRIT5", CursesKey(601), Extended(116)},
      {"KEY_BACKSPACE", CursesKey(KEY_BACKSPACE), Ordinary(8)},
      {"KEY_ENTER", CursesKey(KEY_ENTER), Ordinary(13)},
      {"KEY_F(13) (Shift-F1)", CursesKey(KEY_F(13)), std::nullopt},
      {"KEY_MOUSE", CursesKey(KEY_MOUSE), std::nullopt},
      {"KEY_RESIZE", CursesKey(KEY_RESIZE), std::nullopt},
      {"an unbound extended code", CursesKey(602), std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(KeyFromCurses(c.input, kCodes), c.expected) << c.name;
}

// Several inputs meet in one key: CR and LF both give 13, DEL and Ctrl-H both give 8. Characters
// beyond ASCII take their byte in the PC's character set, and those without one are dropped. Minus
// is byte 45, the same number as the scan code of Alt-X, so only the kind of event keeps the two
// apart.
TEST(KeyFromCurses, CharactersBecomeTheirBytes) {
  const KeyCase cases[] = {
      {"a", CursesChar('a'), Ordinary('a')},
      {"~", CursesChar('~'), Ordinary('~')},
      {"space", CursesChar(' '), Ordinary(32)},
      {"minus (not Alt-X)", CursesChar('-'), Ordinary(45)},
      {"CR", CursesChar('\r'), Ordinary(13)},
      {"LF", CursesChar('\n'), Ordinary(13)},
      {"Tab", CursesChar('\t'), Ordinary(9)},
      {"DEL", CursesChar(127), Ordinary(8)},
      {"Ctrl-H", CursesChar(8), Ordinary(8)},
      {"Ctrl-C", CursesChar(3), Ordinary(3)},
      {"Ctrl-S", CursesChar(19), Ordinary(19)},
      {"Ctrl-Z", CursesChar(26), Ordinary(26)},
      {"Escape alone", CursesChar(27), Ordinary(27)},
      {"Ctrl-Space (NUL)", CursesChar(0), std::nullopt},
      {"e acute", CursesChar(U'\u00E9'), Ordinary(0x82)},
      {"u diaeresis", CursesChar(U'\u00FC'), Ordinary(0x81)},
      {"pound sign", CursesChar(U'\u00A3'), Ordinary(0x9C)},
      {"a box line", CursesChar(U'\u2502'), Ordinary(0xB3)},
      {"a smiley (would be Ctrl-A)", CursesChar(U'\u263A'), std::nullopt},
      {"euro sign", CursesChar(U'\u20AC'), std::nullopt},
      {"a CJK character", CursesChar(U'\u4E00'), std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(KeyFromCurses(c.input, kCodes), c.expected) << c.name;
}

// Code 600 has a meaning only through the table, while KEY_LEFT is a fixed curses constant and
// works without it.
TEST(KeyFromCurses, WithoutRuntimeKeysNoKeyIsCtrlArrow) {
  EXPECT_EQ(KeyFromCurses(CursesKey(600), RuntimeKeys{}), std::nullopt);
  EXPECT_EQ(KeyFromCurses(CursesKey(KEY_LEFT), RuntimeKeys{}), Extended(75));
}

TEST(KeyFromExtendedName, OnlyTheKeysThePcHad) {
  EXPECT_EQ(KeyFromExtendedName("kLFT5"), Extended(115));
  EXPECT_EQ(KeyFromExtendedName("kRIT5"), Extended(116));
  EXPECT_EQ(KeyFromExtendedName("kcbt2"), Extended(15));
  // The whole name has to match, case included: kLFT5 is known, but neither klft5 nor kLFT3 is.
  for (const char* other : {"kLFT3", "kRIT6", "kUP5", "kDC5", "kc2", "klft5", ""}) {
    EXPECT_EQ(KeyFromExtendedName(other), std::nullopt) << other;
  }
}

TEST(AltKey, LettersInEitherCaseGiveThePcScanCodes) {
  // The letters stand in keyboard order because scan codes run on within a row and jump between
  // rows: q to p are 16 to 25, a to l are 30 to 38, z to m are 44 to 50. Index 10, for example, is
  // 'a' with code 30.
  const std::string letters = "qwertyuiopasdfghjklzxcvbnm";
  const int scans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                       33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const auto scan = static_cast<std::uint8_t>(scans[i]);
    EXPECT_EQ(AltKey(static_cast<char32_t>(letters[i])), Extended(scan)) << letters[i];
    EXPECT_EQ(AltKey(static_cast<char32_t>(letters[i] - 'a' + 'A')), Extended(scan)) << letters[i];
  }
  // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII, '`' and '{' those of 'a' and 'z', so a
  // range check that is off by one fails here.
  for (char32_t other : {U'1', U'[', U'@', U'`', U'{', U'\u00E9'}) {
    EXPECT_EQ(AltKey(other), std::nullopt) << static_cast<std::uint32_t>(other);
  }
}

struct DecoderCase {
  const char* name;
  std::vector<CursesInput> inputs;
  std::vector<KeyEvent> expected;
};

TEST(KeyDecoder, EscapeFollowedByALetterIsAltAndAloneIsEscape) {
  const CursesInput esc = CursesChar(27);
  // An Escape that finds no letter after it comes out first, and the next input is then handled in
  // its own right. In "ESC ESC x" the second Escape releases the first, waits in its turn, and
  // joins the x to give Alt-X, code 45. An input that gives no key still releases the Escape
  // before it.
  const DecoderCase cases[] = {
      {"ESC alone", {esc}, {Ordinary(27)}},
      {"ESC x", {esc, CursesChar('x')}, {Extended(45)}},
      {"ESC X", {esc, CursesChar('X')}, {Extended(45)}},
      {"ESC p", {esc, CursesChar('p')}, {Extended(25)}},
      {"ESC ESC", {esc, esc}, {Ordinary(27), Ordinary(27)}},
      {"ESC ESC x", {esc, esc, CursesChar('x')}, {Ordinary(27), Extended(45)}},
      {"ESC 1", {esc, CursesChar('1')}, {Ordinary(27), Ordinary('1')}},
      {"ESC Enter", {esc, CursesChar('\r')}, {Ordinary(27), Ordinary(13)}},
      {"ESC then Up", {esc, CursesKey(KEY_UP)}, {Ordinary(27), Extended(72)}},
      {"a ESC m b",
       {CursesChar('a'), esc, CursesChar('m'), CursesChar('b')},
       {Ordinary('a'), Extended(50), Ordinary('b')}},
      {"ESC then a dropped key", {esc, CursesKey(KEY_F(13))}, {Ordinary(27)}},
  };
  for (const DecoderCase& c : cases) {
    // A waiting Escape is state inside the decoder, so each case starts with a new one.
    KeyDecoder decoder(kCodes);
    std::vector<KeyEvent> keys;
    for (const CursesInput& input : c.inputs) decoder.Feed(input, keys);
    // Stands for the pause in typing that releases an Escape still waiting; without it "ESC alone"
    // would give no key.
    decoder.Idle(keys);
    EXPECT_EQ(keys, c.expected) << c.name;
  }
}

TEST(KeyDecoder, AnEscapeWaitsUntilTheInputIsQuiet) {
  KeyDecoder decoder(kCodes);
  std::vector<KeyEvent> keys;
  decoder.Feed(CursesChar(27), keys);
  EXPECT_TRUE(keys.empty());
  decoder.Feed(CursesChar('g'), keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>{Extended(34)});
  // The Escape was used up by the g, so the pause must not deliver it a second time.
  decoder.Idle(keys);
  EXPECT_EQ(keys.size(), 1u);
}

TEST(ConsoleModifiers, CtrlArrowsAndShiftTabOnTheLinuxConsole) {
  struct Case {
    const char* name;
    KeyEvent key;
    int shiftState;
    KeyEvent expected;
  };
  // Only three keys change: Left and Right with Ctrl, and Tab with Shift. Ctrl still counts when
  // Shift is down too, so 75 with both bits gives 115, while any other pairing returns the key as
  // it came.
  const Case cases[] = {
      {"Ctrl-Left", Extended(75), kConsoleCtrl, Extended(115)},
      {"Ctrl-Right", Extended(77), kConsoleCtrl, Extended(116)},
      {"Shift-Tab", Ordinary(9), kConsoleShift, Extended(15)},
      {"Ctrl-Shift-Left", Extended(75), kConsoleCtrl | kConsoleShift, Extended(115)},
      {"plain Left", Extended(75), 0, Extended(75)},
      {"Shift-Left", Extended(75), kConsoleShift, Extended(75)},
      {"Ctrl-Tab", Ordinary(9), kConsoleCtrl, Ordinary(9)},
      {"Ctrl-Up", Extended(72), kConsoleCtrl, Extended(72)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithConsoleModifiers(c.key, c.shiftState), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace qv

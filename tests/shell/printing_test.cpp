/*
 * Checks how the directions area of the screen becomes a printout, from single cells up to the
 * bytes that reach the scripted printer. The first two tests fill a ScreenCells by hand and look
 * at the text check and the row conversion alone. The later ones go through PrintDirections, once
 * in a full program run driven to Alt-P and otherwise on a CityEngine whose cells are written
 * directly. SplitLines turns the printed bytes back into lines, so that heading, rows and form
 * feed can be compared or counted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/city_engine.h"
#include "shell/print_directions.h"
#include "shell/printout.h"
#include "shell/program_run.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// The cast gives a byte above 127 the same cell character whether char is signed or not: '\xC4'
// goes in as 196. Nothing is clipped here, so the caller keeps the text within the row.
void WriteCells(ScreenCells& cells, int column, int row, std::string_view text,
                std::uint8_t attribute = 0x0F) {
  for (char ch : text) cells.Put(column++, row, static_cast<std::uint8_t>(ch), attribute);
}

// A blank screen (characters 0 are no text either).
ScreenCells BlankScreen() {
  ScreenCells cells;
  for (int row = 1; row <= kScreenRows; ++row) WriteCells(cells, 1, row, std::string(80, ' '));
  return cells;
}

// n line ends give n + 1 elements, the last one being what follows the final CR LF, even when that
// is empty: "a\r\n\f" becomes "a" and "\f".
std::vector<std::string> SplitLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(printed.substr(start, end - start));
  }
  lines.push_back(printed.substr(start));  // what follows the last line end
  return lines;
}

TEST(PrintoutTest, OnlyLettersDigitsAndPunctuationOfRows1To22CountAsText) {
  struct Case {
    const char* what;
    int column;
    int row;
    std::uint8_t ch;
    bool text;
  };
  // Several cases sit on both sides of a limit: column 62 counts and 63 does not, row 22 counts
  // and 23 does not, '~' (126) counts and 127 does not.
  static const Case kCases[] = {
      {"a letter", 10, 5, 'a', true},
      {"punctuation at the area's last cell", 62, 22, '!', true},
      {"the tilde", 1, 1, '~', true},
      {"a frame line", 10, 5, 196, false},
      {"the invisible marker", 10, 5, 255, false},
      {"character 127", 10, 5, 127, false},
      {"row 23, the panel's lower edge", 10, 23, 'a', false},
      {"the sidebar, column 63 on", 63, 5, 'a', false},
  };
  for (const Case& c : kCases) {
    ScreenCells cells = BlankScreen();
    cells.Put(c.column, c.row, c.ch, 0x0F);
    EXPECT_EQ(DirectionsAreaHasText(cells), c.text) << c.what;
  }
  EXPECT_FALSE(DirectionsAreaHasText(ScreenCells{}));
}

TEST(PrintoutTest, RowsAreTheAreaWithEveryOtherCharacterAsABlank) {
  ScreenCells cells = BlankScreen();
  WriteCells(cells, 1, 1, std::string(62, '\xC4'));
  WriteCells(cells, 1, 3, "\xB3 Take the Red Line~ \xB0\xFF\x10 12!", 0x1E);
  // From column 60 on, "end" fills 60 to 62, the last columns of the area, and the bar lands on
  // 63, where the row must be cut.
  WriteCells(cells, 60, 4, "end|sidebar");

  const std::vector<std::string> rows = PrintoutRows(cells);

  // Row 23 is converted too, although the text check stops at row 22.
  ASSERT_EQ(rows.size(), 23u);
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 62u);
  EXPECT_EQ(rows[0], std::string(62, ' '));
  // Two blanks from the frame byte and its space, 18 characters of text, five blanks around and
  // for the three odd bytes, then "12!": 28 in all.
  EXPECT_EQ(rows[2].substr(0, 28), "  Take the Red Line~     12!");
  EXPECT_EQ(rows[3].substr(59), "end");
  EXPECT_EQ(rows[22], std::string(62, ' '));
}

// A trip on the directions screen, then Alt-P.
TEST(PrintDirectionsTest, ATripIsPrintedAsIndentedPlainTextWithAHeadingAndAFormFeed) {
  ProgramRun run;
  CityBuilder().Line("Red", {"alewife", "davis", "porter"}).WriteFiles(run.platform.Files());
  run.platform.Key(key::kEnter).Text("alewife\r").Text("porter\r").Ext(scan::kAltP);
  run.Run();

  // Every line ends in CR LF; the form feed follows the last one.
  const std::vector<std::string> lines = SplitLines(run.platform.printed());
  std::vector<std::string> expected(7, "");
  expected.insert(expected.end(), {"            Qrovex", "            Test City", ""});
  // The panel's frame prints as blanks; its text stays in place, 12 columns in.
  const auto row = [](std::string_view text) {
    std::string line = std::string(12, ' ') + std::string(text);
    // The indent of 12 and the area's 62 columns make 74; trailing blanks are printed as well.
    return line + std::string(74 - line.size(), ' ');
  };
  // 5 blank rows, 5 with text and 13 blank ones make up the 23 rows.
  for (int blank = 1; blank <= 5; ++blank) expected.push_back(row(""));
  for (const char* text : {"  ALEWIFE to PORTER:", " Go to Alewife Subway stop", " Take the Red",
                           " ( Porter Subway )", " 2 stops to Porter"}) {
    expected.push_back(row(text));
  }
  for (int blank = 11; blank <= 23; ++blank) expected.push_back(row(""));
  expected.push_back("\f");
  EXPECT_EQ(lines, expected);
}

struct FailureCase {
  const char* what;
  int failingWrite;  // 0-based; -1 none
  bool closeFails;
  std::size_t linesPrinted;  // whole lines that arrived
  bool notReady;
};

TEST(PrintDirectionsTest, FailuresAfterTheHeadingOrOfTheSpoolerShowPrinterNotReady) {
  // Writes 0-9 are the heading, 10-32 the rows, 33 the form feed.
  static const FailureCase kCases[] = {
      {"a heading line fails: silent", 8, false, 8, false},
      {"a row fails", 10, false, 10, true},
      {"the last row fails", 32, false, 32, true},
      {"the form feed fails", 33, false, 33, true},
      {"the spooler fails when its pipe is closed", -1, true, 33, true},
      {"the spooler fails after a heading line did", 3, true, 3, true},
  };
  for (const FailureCase& c : kCases) {
    CityEngine f(CityBuilder().Line("Red", {"a", "b"}));
    f.ui.cells = BlankScreen();
    WriteCells(f.ui.cells, 3, 4, "Take Red");
    f.platform.SetPrinterFailure(c.failingWrite, c.closeFails);

    if (c.notReady) {
      // No key is scripted, so the box's wait for one ends in ScriptExhausted, with the box still
      // in the cells for the next check.
      EXPECT_THROW(PrintDirections(f.engine), ScriptExhausted) << c.what;  // the box waits
      EXPECT_EQ(ScreenText(f.ui.cells, 27, 11, 17), "Printer not ready") << c.what;
    } else {
      EXPECT_NO_THROW(PrintDirections(f.engine)) << c.what;
    }
    // The piece after the last CR LF is not a whole line: a full printout splits into 34 pieces,
    // 33 lines and the form feed.
    EXPECT_EQ(SplitLines(f.platform.printed()).size() - 1, c.linesPrinted) << c.what;
  }
}

TEST(PrintDirectionsTest, NothingIsSentForAnEmptyAreaOrAnUndefinedSystem) {
  struct Case {
    const char* what;
    bool defined;
    const char* text;  // at row 4; frame lines and shading count as nothing
  };
  static const Case kCases[] = {
      {"an empty area", true, "\xDA\xC4\xC4\xBF \xB0\xB1\xFF"},
      {"an undefined system", false, "Take Red"},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    if (!c.defined) {
      builder.general().coreName = "";
      builder.general().otherName = "";
    }
    CityEngine f(builder);
    f.ui.cells = BlankScreen();
    WriteCells(f.ui.cells, 3, 4, c.text);
    // Text on row 23 is below the rows that count, so it must not make the empty area printable.
    WriteCells(f.ui.cells, 3, 23, "row 23");
    // A printer that was opened and closed would report this failure.
    f.platform.SetPrinterFailure(0, true);

    EXPECT_NO_THROW(PrintDirections(f.engine)) << c.what;
    EXPECT_EQ(f.platform.printed(), "") << c.what;
  }
}

}  // namespace
}  // namespace qv

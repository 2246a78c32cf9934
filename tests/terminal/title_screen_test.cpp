// The title screen in a real terminal: its texts and colours for each palette the command line
// chooses, the help box over it, and the mouse.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

// PC text-mode numbers as DosColour returns them, not ANSI palette indexes.
constexpr int kBlue = 1, kLightGreen = 10, kWhite = 15, kBlack = 0;

// DosColour gives -1 for a default, RGB or upper-palette colour, so such a cell fails here even if
// it would look right. Bold is not counted either: white must arrive as index 15, not as index 7
// with bold.
testing::AssertionResult HasColours(const VTermSession& session, int column, int row,
                                    int foreground, int background) {
  const TerminalCell cell = session.Cell(column, row);
  if (DosColour(cell.foreground) == foreground && DosColour(cell.background) == background)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "column " << column << ", row " << row << ": " << cell << ", expected PC colours "
         << foreground << " on " << background;
}

// Compares up to the end of the shorter vector; an empty string means that this common part is
// equal.
std::string FirstDifference(const std::vector<TerminalCell>& expected,
                            const std::vector<TerminalCell>& actual) {
  for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] != actual[i]) {
      std::ostringstream out;
      // Cells run row by row: with 80 columns, index 165 is column 165 % 80 + 1 = 6, row 165 / 80
      // + 1 = 3.
      out << "first difference at column " << i % kColumns + 1 << ", row " << i / kColumns + 1
          << ": expected " << expected[i] << ", got " << actual[i];
      return out.str();
    }
  }
  return "";
}

struct PaletteCase {
  const char* name;
  std::vector<std::string> parameters;
  // Expected behind every probed text but the version line, which has to stand on black in each
  // case.
  int panelBack;
  int accentText;
  std::optional<std::string> cfgAfterRun;  // nullopt: no cfg.trn written
};

// The two word parameters must leave a cfg.trn with CR LF line ends; no parameter and /m must
// leave none.
const PaletteCase kPaletteCases[] = {
    {"NoParameter", {}, kBlue, kLightGreen, std::nullopt},
    {"MonoIsStored", {"mono"}, kBlack, kWhite, "mono\r\n.tr1\r\ndo not hide user city choice\r\n"},
    {"ColorInAnyCaseIsStored",
     {"Color"},
     kBlue,
     kLightGreen,
     "color\r\n.tr1\r\ndo not hide user city choice\r\n"},
    {"SlashMIsForThisRunOnly", {"/m"}, kBlack, kWhite, std::nullopt},
};

void PrintTo(const PaletteCase& c, std::ostream* out) {
  *out << c.name;
}

class TitlePaletteTest : public QvdirTest, public testing::WithParamInterface<PaletteCase> {};

TEST_P(TitlePaletteTest, ShowsTitleInPaletteAndStoresChoice) {
  const PaletteCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAtTitle(c.parameters));
  const VTermSession& title = *qvdir_;
  // Each probed column holds the first letter of its text, not a leading blank: the description
  // starts at column 10 with three blanks, so its first letter is at 13.
  EXPECT_TRUE(HasColours(title, 4, 1, kWhite, c.panelBack));         // maker line
  EXPECT_TRUE(HasColours(title, 42, 2, kWhite, c.panelBack));        // title line
  EXPECT_TRUE(HasColours(title, 10, 3, c.accentText, kBlack));       // version line
  EXPECT_TRUE(HasColours(title, 13, 6, c.accentText, c.panelBack));  // description panel
  EXPECT_TRUE(HasColours(title, 35, 24, kWhite, c.panelBack));       // " ENTER "

  qvdir_->SendKey(VTERM_KEY_ESCAPE);
  // cfg.trn is examined only after the exit, since a running program could still write it.
  ASSERT_TRUE(qvdir_->WaitForExit());
  if (c.cfgAfterRun) {
    EXPECT_EQ(run_.ReadFile("cfg.trn"), *c.cfgAfterRun);
  } else {
    // CopyProgram leaves cfg.trn out, so one found here would come from this run.
    EXPECT_FALSE(run_.Exists("cfg.trn"));
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, TitlePaletteTest, testing::ValuesIn(kPaletteCases),
                         [](const testing::TestParamInfo<PaletteCase>& info) {
                           return std::string(info.param.name);
                         });

using TitleScreenTest = QvdirTest;

TEST_F(TitleScreenTest, F1ShowsHelpAndAKeyBringsTheTitleBack) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  // Whole cells, not just text, so that a wrong colour left behind by the help box is noticed too.
  const std::vector<TerminalCell> title = qvdir_->Cells();

  qvdir_->SendFunctionKey(1);
  ASSERT_TRUE(qvdir_->WaitForText(35, 17, "  OK  "));
  EXPECT_TRUE(qvdir_->ShowsAt(16, 4, "Help")) << qvdir_->Dump();
  EXPECT_TRUE(HasColours(*qvdir_, 16, 4, kWhite, kBlack));
  EXPECT_TRUE(HasColours(*qvdir_, 37, 17, kWhite, kBlack));

  // A letter closes the help box only: on the title screen it would go on to the main screen.
  qvdir_->SendText("q");
  EXPECT_TRUE(qvdir_->WaitUntil([&] { return qvdir_->Cells() == title; },
                                "the title screen back unchanged"))
      << FirstDifference(title, qvdir_->Cells());
}

TEST_F(TitleScreenTest, LeftClickLeavesTheTitleLikeEnter) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  // The label " ENTER " covers columns 34 to 40, so column 36 is on it.
  ASSERT_TRUE(qvdir_->Click(36, 24, 1));
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
}

TEST_F(TitleScreenTest, RightClickEndsTheProgramLikeEscape) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  // Same spot as the left click, so only the button number differs.
  ASSERT_TRUE(qvdir_->Click(36, 24, 3));
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
}

}  // namespace
}  // namespace qv::term

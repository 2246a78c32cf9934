/*
 * Draws the general setup's screens and turns clicks and keys on the option panel into choices.
 * DrawGeneralFrame sets the window and colours anew; the summary and the panel are then written
 * inside the frame. The panel's texts serve both for drawing and for finding the click areas, so a
 * caller must pass the same withSetUp to DrawOptionPanel, OptionClicked and OptionOfKey.
 */
#include "manager/general_screen.h"

#include <array>
#include <string>

#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr int kPanelLeft = 23;
constexpr int kPanelTop = 17;
constexpr int kPanelRight = 68;
constexpr int kPanelBottom = 21;
constexpr int kTextColumn = 24;
constexpr int kTitleRow = 18;
constexpr int kOptionRow = 20;
constexpr std::string_view kTitle = "             General Area Option:";
// In both texts "<L>ock" begins at index 13 and the escape word at index 27, so neither moves on
// the screen when the set-up choice goes away.
constexpr std::string_view kFirstOptions = " <S>et up    <L>ock        [escape]";
constexpr std::string_view kLaterOptions = "             <L>ock        [Escape]";

struct OptionWord {
  std::string_view word;
  GeneralOption option;
};
// The first panel spells "[escape]", the later one "[Escape]".
constexpr std::array<OptionWord, 4> kWords = {{{"<S>et up", GeneralOption::kSetUp},
                                               {"<L>ock", GeneralOption::kLock},
                                               {"[escape]", GeneralOption::kEscape},
                                               {"[Escape]", GeneralOption::kEscape}}};

std::string_view OptionsText(bool withSetUp) {
  return withSetUp ? kFirstOptions : kLaterOptions;
}

std::string ValueOr(std::string_view value, std::string_view none) {
  return std::string(value.empty() ? none : value);
}

}  // namespace

void DrawGeneralFrame(Ui& ui) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  DrawBox(ui, 15, 1, 1, 80, 24, true);
  WriteCommandLabels(ui);
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  WriteAt(console, 5, 3, "I. General Setup");
}

// Each label is 20 characters wide from column 5, so it ends in column 24 and the values line up
// in column 26. Seven rows starting at row 8 reach row 14, clear of the option panel that begins
// at row 17.
void DrawGeneralSummary(Ui& ui, const GeneralSetup& general, int firstRow) {
  TextConsole& console = ui.console;
  // A letter is shown only beside a name: without the name its row reads "[none]", whatever the
  // letter holds.
  const bool special = !general.specialName.empty();
  const bool special2 = !general.special2Name.empty();
  const std::array<std::pair<std::string_view, std::string>, 7> rows = {{
      {"System name:        ", ValueOr(general.systemName.view(), "[none]")},
      {"Core system:        ", ValueOr(general.coreName.view(), "[none]  ")},
      {"Other name:         ", ValueOr(general.otherName.view(), "[none]  ")},
      {"Special system name:", ValueOr(general.specialName.view(), "[none]  ")},
      {"Special letter:     ", special ? general.specialLetter.str() : "[none]   "},
      {"Special2 name:      ", special2 ? general.special2Name.str() : "[none]  "},
      {"Special2 letter:    ",
       special2 ? std::string(1, static_cast<char>(general.special2Letter)) : "[none]   "},
  }};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = firstRow + static_cast<int>(k);
    console.SetTextColour(ui.palette.panelText);
    console.SetBackColour(0);
    WriteAt(console, 5, row, rows[k].first);
    console.SetTextColour(15);
    WriteAt(console, 26, row, rows[k].second);
  }
}

void DrawOptionPanel(Ui& ui, bool withSetUp) {
  TextConsole& console = ui.console;
  const std::uint8_t colours = MakeAttribute(15, ui.palette.panelBack);
  FillArea(ui.cells, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, colours);
  console.SetAttribute(colours);
  WriteAt(console, kTextColumn, kTitleRow, kTitle);
  WriteAt(console, kTextColumn, kOptionRow, OptionsText(withSetUp));
}

std::optional<GeneralOption> OptionClicked(bool withSetUp, int column, int row) {
  if (row != kOptionRow) return std::nullopt;
  const std::string_view text = OptionsText(withSetUp);
  for (const OptionWord& word : kWords) {
    const std::size_t at = text.find(word.word);
    // A word missing from the drawn text has no area: "<S>et up" on the later panel, and whichever
    // spelling of escape that text does not use.
    if (at == std::string_view::npos) continue;
    // Both ends count as hits. "<L>ock" at index 13 covers columns 24 + 13 = 37 to 37 + 6 - 1 =
    // 42.
    const int first = kTextColumn + static_cast<int>(at);
    const int last = first + static_cast<int>(word.word.size()) - 1;
    if (column >= first && column <= last) return word.option;
  }
  return std::nullopt;
}

// S gives nothing when the panel was drawn without the set-up choice, so a key cannot pick what
// the user does not see.
std::optional<GeneralOption> OptionOfKey(bool withSetUp, const OperatorKey& key) {
  if (key.kind == OperatorKey::kEscape) return GeneralOption::kEscape;
  if (key.kind != OperatorKey::kLetter) return std::nullopt;
  if (withSetUp && (key.code == 'S' || key.code == 's')) return GeneralOption::kSetUp;
  if (key.code == 'L' || key.code == 'l') return GeneralOption::kLock;
  return std::nullopt;
}

}  // namespace qv

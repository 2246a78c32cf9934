/*
 * Runs the alias screen as a loop that draws a page, lets the user pick an item, and then adds an
 * alias, deletes one or leaves. The table counts from 1 and is kept without gaps, because the
 * first empty alias name marks its end; adding and deleting both preserve this. The caller's count
 * follows each change, while the city's own alias count is written only when the loop ends.
 */
#include "manager/alias_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/alias_order.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kPageSize = 10;
// The alias padded to 30, the 3 characters of " - " and a stop name of up to 30 make 63.
constexpr std::size_t kItemWidth = 63;
constexpr std::size_t kNameWidth = 30;
constexpr int kAliasLimit = 30;

// Counts from the table itself, not from the stored alias count; entries behind an empty name
// would not be counted.
int AliasesInUse(const CityModel& city) {
  for (int k = 1; k <= kMaxAliases; ++k) {
    if (city.aliases[k].aliasName.empty()) return k - 1;
  }
  return kMaxAliases;
}

void DrawListBox(Ui& ui) {
  DrawBox(ui, ui.palette.labelText, 1, 8, 66, 24, true, BoxShadow::kNever);
}

void DrawPage(Ui& ui, int pageStart, int count) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 50, 8, kWhiteOnBlack);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 1, 2, "An Alias is another name the user might");
  WriteAt(console, 1, 3, "use to refer to a valid stop name.");
  WriteAt(console, 1, 4, "The software translates this when giving");
  WriteAt(console, 1, 5, "directions. Do not use to rename stops");
  DrawListBox(ui);

  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  WriteAt(console, 4, 9, "Aliases [New or select item to delete]      [Esc]");
  WriteAt(console, 4, 10, "(max. 100)      ");
  console.SetAttribute(kBlackOnGrey);
  console.WriteText(" PgUp ");
  console.WriteText("   ");
  console.WriteText(" PgDn ");
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  if (count > 0) {
    console.WriteText("   Pg. ");
    console.WriteNumber(pageStart);
    console.WriteText(" of ");
    console.WriteNumber(count);
  }
}

// Only lengthens: text already wider than the width is returned uncut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// Item 1 is New, the page's aliases follow from item 2, and Exit comes last. With pageStart 11 and
// count 13 the aliases 11 to 13 give five items; an empty table gives just New and Exit.
std::vector<std::string> PageItems(const CityModel& city, int pageStart, int count) {
  std::vector<std::string> items{Padded("New", kItemWidth)};
  const int last = std::min(pageStart + kPageSize - 1, count);
  for (int k = pageStart; k <= last; ++k) {
    const Alias& alias = city.aliases[k];
    items.push_back(Padded(Padded(alias.aliasName.str(), kNameWidth) + " - " + alias.stopName.str(),
                           kItemWidth));
  }
  items.push_back(Padded("Exit", kItemWidth));
  return items;
}

// One field: the label, 30 blanks black on white below it, the edited and normalised text.
std::string AskField(Ui& ui, int row, std::string_view label) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  WriteAt(console, 4, row, label);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 4, row + 1, std::string(kNameWidth, ' '));
  console.GotoCell(4, row + 1);
  std::string text;
  EditLine(ui, text, 0, kAliasLimit, ui.insertMode);
  NormaliseEntry(text);
  return text;
}

// Asks for alias `count` (the end of the list) and sorts it in; true when cancelled.
bool EnterAlias(SystemContext& context, int count) {
  Ui& ui = context.ui;
  DrawListBox(ui);
  ui.console.SetAttribute(kWhiteOnBlack);
  WriteAt(ui.console, 4, 11, "Enter Alias and the stop it refers to        [Esc]");
  const std::string aliasName = AskField(ui, 14, "Alias:");
  if (aliasName.empty()) return true;
  const std::string stopName = AskField(ui, 17, "Stop it refers to:");
  if (stopName.empty()) return true;
  // Nothing is stored until both fields are filled, so cancelling leaves the table as it was. The
  // slot must lie within the table, which the caller ensures by refusing a full one.
  context.city.aliases[count] = {StopName(aliasName), StopName(stopName)};
  SortAliases(context.city, count);
  return false;
}

// Moving the later entries down closes the gap and keeps their order, so no new sort is needed.
// Clearing the last slot leaves an empty name to end the list even when the table was full.
void DeleteAlias(CityModel& city, int k) {
  for (int n = k; n < kMaxAliases; ++n) city.aliases[n] = city.aliases[n + 1];
  city.aliases[kMaxAliases] = Alias{};
}

}  // namespace

void EditAliases(SystemContext& context, int& count) {
  Ui& ui = context.ui;
  CityModel& city = context.city;
  ui.helpTopic = 30;
  count = AliasesInUse(city);
  int pageStart = 1;

  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  console.ClearWindow();
  WriteAt(console, 67, 15, "Aliases   ");

  for (;;) {
    DrawPage(ui, pageStart, count);
    const std::vector<std::string> items = PageItems(city, pageStart, count);
    int selected = 1;
    const int shownStart = pageStart;
    ShowPickList(ui, 15, 3, 12, items, selected, pageStart, count);
    // A changed pageStart means the user paged instead of choosing, so the selection is ignored
    // and the new page drawn.
    if (pageStart != shownStart) continue;

    // Exit's number varies with how many aliases the page holds, so it is taken from the list's
    // size.
    const int exitItem = static_cast<int>(items.size());
    if (selected == exitItem) break;
    if (selected == 1) {
      if (count == kMaxAliases) {
        ShowMessage(ui, "Full to 100");
        continue;
      }
      if (EnterAlias(context, count + 1)) {
        pageStart = 1;
      } else {
        ++count;
      }
      continue;
    }
    bool cancelled = false;
    if (AskYesNo(ui, "Delete this item?", cancelled)) {
      // Item 2 is the page's first alias: with pageStart 11, item 4 is alias 13.
      DeleteAlias(city, selected - 2 + pageStart);
      --count;
      // The deletion may have emptied the page shown, as when alias 11 was the last of 11, so the
      // list returns to its first page.
      pageStart = 1;
    }
    SetCursorVisible(ui, false);
  }
  city.aliasCount = count;
}

}  // namespace qv

/*
 * Edits the near-stop pairs and the no-turn stops of the city's general record in place, with two
 * loops of the same shape. Each pass redraws the screen, counts the filled slots, lists New, the
 * entries and Exit, and acts on the row picked: New fills the first free slot, an entry's row
 * removes it after a yes, Exit returns. Both lists start at slot 1 and are packed from the front,
 * so the first empty slot is their end.
 */
#include "manager/near_stops.h"

#include <string>
#include <vector>

#include "database/near_stop_names.h"
#include "manager/entry_fields.h"
#include "manager/list_items.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kNameWidth = 30;
constexpr std::size_t kNearItemWidth = 62;
constexpr std::size_t kNoTurnItemWidth = 30;

void WriteLegend(Ui& ui, const std::vector<std::string_view>& lines) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 50, 8, kWhiteOnBlack);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 1, 1, "Esc=Exit");
  WriteAt(console, 1, 2, "F1=Help ");
  console.SetAttribute(kWhiteOnBlack);
  int row = 3;
  for (std::string_view line : lines) WriteAt(console, 1, row++, line);
}

// Pair p lies in slots 2p - 1 and 2p, and only the first name is tested. At count 2 the test reads
// slot 5, the start of pair 3. The limit is checked first, so a full list ends the loop before the
// index passes the last pair.
int NearPairCount(const GeneralSetup& general) {
  int count = 0;
  while (count < kMaxNearPairs && !general.nearStops[2 * count + 1].empty()) ++count;
  return count;
}

// Pair `pair`: both names, or nothing when either is left empty.
void EnterNearPair(Ui& ui, GeneralSetup& general, int pair) {
  TextConsole& console = ui.console;
  DrawBox(ui, ui.palette.labelText, 1, 9, 65, 24, true);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 4, 11, "Enter Pair of Near Stops  [Escape]");
  console.GotoCell(4, 12);
  console.WriteNumber(pair);
  console.WriteText(" of 10");
  SetColours(console, ui.palette.panelText, kBlack);
  WriteAt(console, 4, 14, "First stop:");
  const std::string first = AskEntry(ui, 4, 15, kNameWidth, kBlackOnGrey, kNameWidth);
  if (first.empty()) return;
  SetColours(console, ui.palette.panelText, kBlack);
  WriteAt(console, 4, 17, "Stop it's near:");
  const std::string near = AskEntry(ui, 4, 18, kNameWidth, kBlackOnGrey, kNameWidth);
  if (near.empty()) return;
  // Stored only once both names are in: a lone first name would already be counted as a pair. Pair
  // 3 goes to slots 5 and 6.
  general.nearStops[2 * pair - 1] = first;
  general.nearStops[2 * pair] = near;
}

// With two stops filled, slot 3 is empty and the count ends at 2; slot 0 is not read.
int NoTurnCount(const GeneralSetup& general) {
  int count = 0;
  while (count < kNoTurnStops && !general.noTurnStops[count + 1].empty()) ++count;
  return count;
}

void DrawNoTurnBox(Ui& ui) {
  DrawBox(ui, 15, 2, 10, 51, 20, true);
}

// `slot` is the first free one, and the caller has checked that there is room. An empty answer
// leaves it empty, so the list keeps its length.
void EnterNoTurnStop(Ui& ui, GeneralSetup& general, int slot) {
  TextConsole& console = ui.console;
  DrawNoTurnBox(ui);
  WriteAt(console, 4, 11, "Enter Core stop for NO transfer. [Escape]");
  console.GotoCell(4, 12);
  console.WriteNumber(slot);
  console.WriteText(" of 5");
  const std::string stop = AskEntry(ui, 4, 14, kNameWidth, kBlackOnGrey, kNameWidth);
  if (!stop.empty()) general.noTurnStops[slot] = stop;
}

bool AskDelete(Ui& ui) {
  bool cancelled = false;
  const bool yes = AskYesNo(ui, "Delete this Item?", cancelled);
  SetCursorVisible(ui, false);
  return yes;
}

}  // namespace

void EditNearStops(SystemContext& context) {
  Ui& ui = context.ui;
  GeneralSetup& general = context.city.general;
  FillArea(ui.cells, 56, 11, kScreenColumns, kScreenRows, kWhiteOnBlack);
  ui.console.SetWholeScreen();
  SetColours(ui.console, ui.palette.panelText, kBlack);
  WriteAt(ui.console, 67, 15, "Near Stops");
  for (;;) {
    WriteLegend(
        ui,
        {"Near stops are two CORE stops that are", "so close together in space that better",
         "directions could be given by using the", "matching item. Do not use to rename stops"});
    DrawBox(ui, ui.palette.labelText, 1, 9, 66, 24, true);
    SetColours(ui.console, ui.palette.panelText, kBlack);
    WriteAt(ui.console, 4, 10, "Near Stops [New or select item to delete]     [Esc]");
    WriteAt(ui.console, 4, 11, "(max. 10)");

    const int pairs = NearPairCount(general);
    // New takes row 1, so pair p stands on row p + 1 and Exit comes last: three pairs give five
    // rows.
    std::vector<std::string> items{PaddedItem("New", kNearItemWidth)};
    for (int p = 1; p <= pairs; ++p) {
      items.push_back(PaddedItem(PaddedItem(general.nearStops[2 * p - 1].str(), kNameWidth) +
                                     " - " + general.nearStops[2 * p].str(),
                                 kNearItemWidth));
    }
    items.push_back(PaddedItem("Exit", kNearItemWidth));
    // Every showing starts on New again, so the highlight cannot point past a list that a removal
    // has shortened.
    int selected = 1;
    int pageStart = 1;
    ShowPickList(ui, 15, 3, 12, items, selected, pageStart, kMaxNearPairs);
    // Exit has no fixed row number; it is recognised by the size of the list.
    if (selected == static_cast<int>(items.size())) return;
    if (selected == 1) {
      if (pairs == kMaxNearPairs) {
        ShowMessage(ui, "Full to 10");
      } else {
        EnterNearPair(ui, general, pairs + 1);
      }
    } else if (AskDelete(ui)) {
      // Row 4 is pair 3. The pairs must stay packed, because NearPairCount stops at the first gap
      // and would hide those behind it.
      RemoveNearPair(general, selected - 1);
    }
    ComputeGeneralDerivedValues(context.city);
  }
}

void EditNoTurnStops(SystemContext& context, int& selected) {
  Ui& ui = context.ui;
  GeneralSetup& general = context.city.general;
  for (;;) {
    WriteLegend(
        ui, {"", "A No Turn stop means a CORE stop", "Where the user cannot switch from",
             "One line to another, such as a station", "requiring an extra fare to change tracks"});
    DrawNoTurnBox(ui);
    WriteAt(ui.console, 4, 11, "No Turn [New] or select item to delete    [Esc]");
    const int stops = NoTurnCount(general);
    std::vector<std::string> items{PaddedItem("New", kNoTurnItemWidth)};
    for (int k = 1; k <= stops; ++k)
      items.push_back(PaddedItem(general.noTurnStops[k].str(), kNoTurnItemWidth));
    items.push_back(PaddedItem("Exit", kNoTurnItemWidth));
    const int count = static_cast<int>(items.size());
    // The items start on row 13, one below the frame's top. With two stops there are four items on
    // rows 13 to 16, and the frame closes on row 17.
    DrawBox(ui, 15, 3, 12, 34, count + 13, false);
    ShowMenu(ui, 15, 4, 13, items, selected);
    if (selected == count) return;
    if (selected == 1) {
      if (stops == kNoTurnStops) {
        ShowMessage(ui, "Full to 5");
      } else {
        EnterNoTurnStop(ui, general, stops + 1);
      }
    } else if (AskDelete(ui)) {
      // With three stops, removing row 4 leaves Exit on that row, so `selected` drops to 3.
      // Removing row 2 keeps it at 2, where the next stop now stands.
      RemoveNoTurnStop(general, selected - 1);
      // The highlight stays on a row that still holds an item.
      if (selected - 1 == stops) --selected;
    }
  }
}

}  // namespace qv

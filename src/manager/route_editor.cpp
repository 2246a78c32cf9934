/*
 * Edits the stops, places and travel limits of one route of the other network. RunRouteEditor asks
 * for the route, then RouteEditor::Run repeats one turn: read the route's stops from the city
 * model, redraw, and run the chosen row of kItems. The items change the model directly and note in
 * changed_ and goneNames_ what Leave must tidy up. Deleted stops are only marked until Leave
 * purges them, and a route left without stops loses its record there, unless the operator chose
 * not to save.
 */
#include "manager/route_editor.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/core_stop_upkeep.h"
#include "database/model_access.h"
#include "database/name_text.h"
#include "database/near_stop_names.h"
#include "database/route_order.h"
#include "database/route_places.h"
#include "database/route_stop_edits.h"
#include "database/route_table.h"
#include "database/work_files.h"
#include "manager/entry_fields.h"
#include "manager/operator_keys.h"
#include "manager/route_screen.h"
#include "manager/save_question.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/input.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/message_box.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

// The first and last rows of kItems. kLeave is also the table's size, so a new row means raising
// it.
enum RouteItem { kAdd = 1, kLeave = 8 };

constexpr int kRouteTopic = 31;

constexpr int kPromptColumn = 2;
constexpr int kNameLimit = 30;
// Two digits are enough both for an index, as a route holds at most 17 stops, and for a place
// shift of up to 20.
constexpr int kIndexLimit = 2;
constexpr int kPlaceLimit = 3;

// A stop name as typed entries are searched: so that every stored name can be reached by
// typing it.
std::string StoredStopName(const std::string& typed) {
  StopName name(typed);
  TidyTypedName(name);
  RewriteTypedName(name, false);
  ExpandStreetAbbreviation(name);
  return name.str();
}

void ClearPromptRows(Ui& ui) {
  FillArea(ui.cells, 1, 23, kScreenColumns, kScreenRows, kWhiteOnBlack);
}

void WriteActionTitle(Ui& ui, std::string_view title) {
  FillArea(ui.cells, 54, 10, kScreenColumns, kScreenRows, kWhiteOnBlack);
  ui.console.SetWholeScreen();
  ui.console.SetAttribute(kWhiteOnBlack);
  WriteAt(ui.console, 55, 11, title);
  ClearPromptRows(ui);
}

class RouteEditor {
 public:
  RouteEditor(SystemContext& context, ManagerState& state, std::string routeText)
      : context_(context),
        ui_(context.ui),
        city_(context.city),
        state_(state),
        routeText_(std::move(routeText)) {}

  void Run() {
    // Lives across turns, so the menu opens again on the item used last.
    int choice = kAdd;
    bool firstPass = true;
    // The route's title and limited range run past the list's frame: what they cover there
    // is put back before they are drawn again, so no part of an old range stays.
    const SavedCells titleRow(ui_.cells, 53, 1, kScreenColumns, 1);
    for (;;) {
      ui_.helpTopic = kRouteTopic;
      // Read again on every turn, so that the rows and their index numbers follow what the last
      // item did.
      stops_ = RouteStopList(city_, routeText_);
      const int route = FindOtherRoute(city_, routeText_);
      // Stops a new route that could get no record. It is tested on the first turn only; later the
      // items that need a record check for themselves. Leave is skipped, as nothing has changed
      // yet.
      if (firstPass && route == 0 && city_.otherRouteCount >= kMaxOtherRoutes) {
        ShowMessage(ui_, "Too many routes (600)");
        return;
      }
      firstPass = false;
      // A route typed but not yet given a stop has no record: it is shown as a new one.
      dayOnly_ = route != 0 && IsDayOnlyCode(city_.otherRoutes[route].dayCode);
      everyDay_ = route == 0 || city_.otherRoutes[route].weekendCode >= 1;
      MarkRouteEnds(city_, stops_);
      titleRow.Restore(ui_.cells);
      DrawRouteScreen(context_, {routeText_, stops_, dayOnly_, everyDay_});
      // Add asks for the next stop at once, over the list redrawn with the last one.
      if (!addAgain_) ShowEditMenu(choice);
      // When the menu was skipped, `choice` still holds Add, because only Add sets addAgain_, and
      // so the same item runs again.
      RunMenuItem(ui_, kItems, choice, *this);
      ui_.console.SetAttribute(kWhiteOnBlack);
      ClearPromptRows(ui_);
      // Leave has already run as this item's task, so its tidying is done before the loop ends.
      if (choice == kLeave) return;
    }
  }

 private:
  static const MenuItem<RouteEditor> kItems[kLeave];

  void ShowEditMenu(int& choice) {
    TextConsole& console = ui_.console;
    FillArea(ui_.cells, 54, 9, kScreenColumns, kScreenRows, kWhiteOnBlack);
    console.SetAttribute(kWhiteOnBlack);
    WriteAt(console, 55, 10, "Edit Route: ");
    console.WriteText(routeText_);
    DrawBox(ui_, 15, 54, 11, 78, 23, true);
    ShowMenu(ui_, 15, 55, 12, MenuLabels(kItems), choice);
  }

  int Count() const { return static_cast<int>(stops_.size()); }
  // Turns a 1-based screen index into a record number of city_.routeStops: index 3 reads
  // stops_[2]. The index must be 1 to Count(), which AskIndex ensures for every answer but 0.
  int RecordOf(int index) const { return stops_[static_cast<std::size_t>(index - 1)]; }

  // The prompt at the prompt column of `row` in `attribute`, then the entry, normalised.
  std::string Ask(int row, std::string_view prompt, std::uint8_t attribute, int limit,
                  std::string text = {}, int pickCount = 0) {
    TextConsole& console = ui_.console;
    console.SetWholeScreen();
    console.SetAttribute(attribute);
    WriteAt(console, kPromptColumn, row, prompt);
    console.SetAttribute(kWhiteOnBlack);
    // Nonzero only while an index is being asked. It is put back right after the entry, since
    // AskRouteText edits a line without setting it.
    ui_.routeStopPickCount = pickCount;
    // The cursor starts behind the offered text, ready to extend or erase it.
    EditLine(ui_, text, static_cast<int>(text.size()), limit, ui_.insertMode);
    ui_.routeStopPickCount = 0;
    NormaliseEntry(text);
    return text;
  }

  // An index of the list: 0 for an empty, non-numeric or out-of-range answer.
  int AskIndex(int row, std::string_view prompt) {
    const std::string text = Ask(row, prompt, MakeAttribute(ui_.palette.labelText, kBlack),
                                 kIndexLimit, {}, PickableRouteStops(Count()));
    const std::optional<int> index = NumberOf(text);
    // Indexes start at 1, so 0 is free to mean no answer. With five stops, "6" gives 0 just as an
    // empty entry does.
    return index && *index >= 1 && *index <= Count() ? *index : 0;
  }

  // "Bus Place? (1-255) " until the answer is a place 1 to 255; nothing for an empty or
  // non-numeric answer.
  std::optional<int> AskPlace(const std::string& name, std::string offered) {
    for (;;) {
      ClearPromptRows(ui_);
      ui_.console.SetAttribute(kWhiteOnBlack);
      WriteAt(ui_.console, kPromptColumn, 23, "For " + name + ":");
      const std::string text =
          Ask(24, "Bus Place? (1-255) ", MakeAttribute(ui_.palette.panelText, kBlack), kPlaceLimit,
              offered);
      const std::optional<int> place = NumberOf(text);
      // Only a number keeps the question going; no number at all is the way out.
      if (!place) return std::nullopt;
      if (*place >= 1 && *place <= kHighestPlace) return place;
      // After a number out of range, such as 300, the question returns with an empty field, not
      // with the first offer.
      offered.clear();
    }
  }

  // `except` leaves out the stop being added, which is in stops_ already. With no other stop the
  // result is 0.
  int HighestPlace(int except) const {
    int highest = 0;
    for (int k : stops_) {
      if (k != except) highest = std::max<int>(highest, city_.routeStops[k].place);
    }
    return highest;
  }

  // The route's record, made when the route gets its first stop; false when the table is
  // full.
  bool EnsureRouteRecord() {
    if (FindOtherRoute(city_, routeText_) != 0) return true;
    if (city_.otherRouteCount >= kMaxOtherRoutes) return false;
    InsertOtherRoute(city_, routeText_);
    WriteRoutesWork(city_, context_.files, context_.messages);
    return true;
  }

  // changed_ is for this editor's own Leave; routesChanged tells the manager and outlives the
  // editor.
  void MarkChanged() {
    changed_ = true;
    state_.routesChanged = true;
  }

  void Add() {
    // Cleared first, so every early return leads back to the menu; only a stop that was placed
    // sets it again.
    addAgain_ = false;
    WriteActionTitle(ui_, "Add Stop");
    if (city_.routeStopCount >= kMaxRouteStops) {
      ShowMessage(ui_, "Too many records (1500)");
      return;
    }
    if (Count() >= kMaxRouteStopsOnRoute) {
      ShowMessage(ui_, "Full 17 stops this route");
      return;
    }
    // Tested before anything is asked, so that EnsureRouteRecord, whose result is not looked at
    // further down, finds room once the stop is placed.
    if (FindOtherRoute(city_, routeText_) == 0 && city_.otherRouteCount >= kMaxOtherRoutes) {
      ShowMessage(ui_, "Too many routes (600)");
      return;
    }
    const std::string typed = Ask(23, "Name of stop: ", kWhiteOnBlack, kNameLimit);
    if (typed.empty()) return;
    const std::string name = StoredStopName(typed);
    // A typed name can still be empty in its stored form; that ends Add like an empty entry.
    if (name.empty()) return;

    // Whole before it is placed: its own place, range, marker and ring.
    const int k = AppendRouteStop(city_, context_.files, routeText_, name);
    // The new stop joins the list before it has a final place, because PlaceRouteStop and Count
    // work on the list including it.
    stops_.push_back(k);

    ShowPlaceMode(ui_);
    const int highest = HighestPlace(k);
    // A first stop is offered place 1. Otherwise it is one past the highest, so 12 gives 13; when
    // 255 is taken nothing is offered and the operator must choose.
    const std::string offered =
        Count() == 1 ? "1" : (highest >= kHighestPlace ? "" : std::to_string(highest + 1));
    const std::optional<int> place = AskPlace(name, offered);
    if (place && PlaceRouteStop(city_, stops_, k, *place)) {
      EnsureRouteRecord();
      MarkChanged();
      addAgain_ = true;
      return;
    }
    // An empty answer is a cancel and needs no message; both cases go on to undo the append.
    if (place) ShowMessage(ui_, "Cannot insert (255)");
    stops_.pop_back();
    // The new stop is still the last record, as nothing was appended after it.
    DropLastRouteStop(city_);
  }

  void Edit() {
    WriteActionTitle(ui_, "Edit Stop");
    ShowIndexMode(ui_);
    const int index = AskIndex(23, "INDEX # of stop to edit: ");
    if (index == 0) return;
    const int k = RecordOf(index);
    // Taken before the name is asked and put back if no name results.
    RouteStop copy = city_.routeStops[k];
    ShowRowMode(ui_, index);
    ClearPromptRows(ui_);
    const std::string typed =
        Ask(23, "Name of stop: ", kWhiteOnBlack, kNameLimit, RouteStopName(city_, k).str());
    const std::string name = typed.empty() ? typed : StoredStopName(typed);
    if (name.empty()) {
      city_.routeStops[k] = copy;
      return;
    }
    // Noted before AssignStop replaces it, since the old name could not be read from the record
    // afterwards.
    goneNames_.push_back(RouteStopName(city_, k));
    AssignStop(city_, context_.files, k, name);
    copy = city_.routeStops[k];
    // Flagged before the place is asked: from here on the new name stands, even if the place is
    // cancelled or cannot be given.
    MarkChanged();

    ShowPlaceMode(ui_);
    ShowRowMode(ui_, index);
    // The place comes from the copy read again after AssignStop, so the offer is the stop's
    // present one.
    const std::optional<int> place = AskPlace(name, std::to_string(copy.place));
    if (!place) return;
    if (!PlaceRouteStop(city_, stops_, k, *place)) ShowMessage(ui_, "Cannot insert (255)");
  }

  void Delete() {
    WriteActionTitle(ui_, "Delete Stop");
    if (Count() == 0) {
      FillArea(ui_.cells, 1, 22, kScreenColumns, kScreenRows, kWhiteOnBlack);
      ui_.console.SetAttribute(kWhiteOnBlack);
      WriteAt(ui_.console, kPromptColumn, 23, "No stops to delete");
      WriteAt(ui_.console, kPromptColumn, 24, "Press any key");
      // Only waits; what was pressed does not matter.
      ReadOperatorKey(ui_);
      return;
    }
    ShowIndexMode(ui_);
    constexpr std::string_view kPrompt = "Stop Index# to delete: ";
    const int index = AskIndex(23, kPrompt);
    if (index == 0) return;
    const int k = RecordOf(index);
    ShowRowMode(ui_, index);
    ui_.console.SetAttribute(kWhiteOnBlack);
    // After the answer: the editor leaves the cursor on the row below.
    ui_.console.GotoCell(
        kPromptColumn + static_cast<int>(kPrompt.size() + std::to_string(index).size()), 23);
    // For index 12 the cursor is at column 2 + 23 + 2 = 27, just behind the number.
    ui_.console.WriteText(" ");
    ui_.console.WriteText(RouteStopName(city_, k));
    bool cancelled = false;
    const bool yes = AskYesNo(ui_, "Delete this stop?", cancelled);
    SetCursorVisible(ui_, false);
    if (!yes) return;
    goneNames_.push_back(RouteStopName(city_, k));
    // The record stays in the table until Leave purges it, so the other record numbers do not
    // shift under the list.
    MarkRouteStopDeleted(city_, k);
    MarkChanged();
  }

  void AdjustPlaces() {
    WriteActionTitle(ui_, "Adjust Places");
    ShowIndexMode(ui_);
    const int from = AskIndex(23, "Starting Index# Change: ");
    if (from == 0) return;
    ShowRowMode(ui_, from);
    ClearPromptRows(ui_);
    ui_.console.SetAttribute(kWhiteOnBlack);
    WriteAt(ui_.console, kPromptColumn, 23, "<I>ncrement or <D>ecrement?");
    const OperatorKey key = ReadOperatorKey(ui_);
    // A click, Escape, F1 or Alt-X leaves the places as they are.
    if (key.kind != OperatorKey::kLetter) return;
    const int sign = (key.code == 'I' || key.code == 'i')   ? 1
                     : (key.code == 'D' || key.code == 'd') ? -1
                                                            : 0;
    if (sign == 0) return;
    ShowPlaceMode(ui_);
    ShowRowMode(ui_, from);
    const std::optional<int> amount =
        NumberOf(Ask(24, "Change by how much? (1..20) :", kWhiteOnBlack, kIndexLimit));
    if (!amount || *amount < 1 || *amount > kLargestPlaceShift) return;
    // The direction is in the sign: D with 5 passes -5. Only a shift that was carried out counts
    // as a change; the two refusals just give a message.
    switch (ShiftPlaces(city_, stops_, from, sign * *amount)) {
      case PlaceShift::kCannotDecrement:
        ShowMessage(ui_, "Cannot decrement this");
        break;
      case PlaceShift::kCannotAdjust:
        ShowMessage(ui_, "cannot adjust this");
        break;
      case PlaceShift::kDone:
        MarkChanged();
        break;
    }
  }

  void SetRouteCode(bool dayCode) {
    // The setting belongs to the route's record; a route without one gets it now, and
    // loses it again when it is left without a stop.
    if (!EnsureRouteRecord()) {
      ShowMessage(ui_, "impossible error");
      return;
    }
    // Looked up after EnsureRouteRecord, which may only now have made the record, so the result is
    // not 0.
    OtherRoute& route = city_.otherRoutes[FindOtherRoute(city_, routeText_)];
    bool cancelled = false;
    const bool yes = AskYesNo(
        ui_, dayCode ? "Make DAY only route? Y/N" : "Make WEEKDAY only route? Y/N", cancelled);
    SetCursorVisible(ui_, false);
    // A no is an answer too and sets the opposite value, such as day and night for the day
    // question. Only a cancel leaves the code as it was.
    if (!cancelled) {
      if (dayCode) {
        route.dayCode = yes ? kDayOnly : kDayAndNight;
      } else {
        route.weekendCode = yes ? kWeekdaysOnly : kEveryDay;
      }
    }
    // Written here and not left to Leave, which rewrites the routes only when it removes a record.
    WriteRoutesWork(city_, context_.files, context_.messages);
  }

  // The pair 0, 0 stands for no limited range, and clearing counts as a change like setting one.
  void SetRange(int first, int last) {
    SetLimitedRange(city_, stops_, first, last);
    MarkChanged();
  }

  void Limited() {
    WriteActionTitle(ui_, "Limited Range");
    ui_.console.SetAttribute(kBlackOnGrey);
    WriteAt(ui_.console, 5, 22, "Range if limited bus (Escape to clear)     ");
    ShowIndexMode(ui_);
    const int first = AskIndex(24, "INDEX # of first  stop: ");
    // Escape, an empty entry and an index off the list all arrive as 0, and all clear the range.
    if (first == 0) {
      SetRange(0, 0);
      return;
    }
    ShowRowMode(ui_, first);
    ui_.console.SetAttribute(kWhiteOnBlack);
    // Column 26 is the prompt column, 2, plus the prompt's 24 characters, so the number stands
    // where it was typed.
    ui_.console.GotoCell(26, 24);
    ui_.console.WriteNumber(first);
    const int second = AskIndex(25, "INDEX # of second stop: ");
    // A single stop makes no range, so the same index twice clears it as well.
    if (second == 0 || second == first) {
      SetRange(0, 0);
      return;
    }
    // The stops may be given in either order: 9 and then 4 gives the range 4 to 9.
    SetRange(std::min(first, second), std::max(first, second));
  }

  void Leave() {
    // Asked before the tidying, because the answer decides whether there is any.
    if (ui_.input.quitRequested) AskSaveOnQuit(ui_, state_);
    // True only for a question that was asked and answered with no; a visit without the question
    // keeps its changes.
    const bool discarded = state_.saveAsked && !state_.saveAnswer;
    if (discarded) return;
    if (changed_) {
      // Comes before the aliases, so that the gone names are checked against a table without the
      // deleted stops.
      PurgeRouteStops(city_, context_.files, context_.messages);
      // An alias may stand for a name no stop has any more.
      const int aliases = city_.aliasCount;
      for (const StopName& name : goneNames_) ForgetAliasesOfGoneStop(city_, name.view());
      // The alias file is rewritten only if at least one alias was dropped.
      if (city_.aliasCount != aliases) {
        WriteAliasesWork(city_, context_.files, city_.aliasCount, context_.messages);
      }
    }
    // A route left without a stop keeps no record: routes typed and left would fill the
    // table.
    if (RouteStopList(city_, routeText_).empty()) {
      // Outside the test of changed_, because the day and weekday items can make a record without
      // changing any stop.
      if (const int route = FindOtherRoute(city_, routeText_); route != 0) {
        RemoveOtherRoute(city_, route);
        WriteRoutesWork(city_, context_.files, context_.messages);
      }
    }
  }

  SystemContext& context_;
  Ui& ui_;
  CityModel& city_;
  ManagerState& state_;
  std::string routeText_;
  // Record numbers in the order of the rows on screen, built anew at the start of each turn.
  std::vector<int> stops_;
  // This flag and the next serve the drawing only; each turn sets them from the route's record.
  bool dayOnly_ = false;
  bool everyDay_ = true;
  bool changed_ = false;             // this visit changed the route's stops
  bool addAgain_ = false;            // a stop was added: the next is asked until an empty name
  std::vector<StopName> goneNames_;  // the names of stops deleted or renamed on this visit
};

// The table is a member so that its functions may call the private items. Its order must match
// RouteItem, and the two rows with travel codes share SetRouteCode, told apart by the flag.
const MenuItem<RouteEditor> RouteEditor::kItems[kLeave] = {
    {" Add    Stop        ", 32, [](RouteEditor& editor) { editor.Add(); }},
    {" Edit   Stop        ", 33, [](RouteEditor& editor) { editor.Edit(); }},
    {" Delete Stop        ", 34, [](RouteEditor& editor) { editor.Delete(); }},
    {" No. Place Adjust   ", 35, [](RouteEditor& editor) { editor.AdjustPlaces(); }},
    {" Day/Night          ", 45, [](RouteEditor& editor) { editor.SetRouteCode(true); }},
    {" Weekday Travel Only", 46, [](RouteEditor& editor) { editor.SetRouteCode(false); }},
    {" Limited            ", 36, [](RouteEditor& editor) { editor.Limited(); }},
    {" Leave              ", kRouteTopic, [](RouteEditor& editor) { editor.Leave(); }},
};

// " Route No. to Edit? ": up to 3 characters, upper-cased; empty when cancelled.
std::string AskRouteText(Ui& ui) {
  ui.helpTopic = kRouteTopic;
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  FillArea(ui.cells, 54, 22, kScreenColumns, 23, kWhiteOnBlack);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 54, 22, " Route and Stops Edit");
  WriteAt(console, 54, 23, " Route No. to Edit? ");
  std::string text;
  EditLine(ui, text, 0, 3, ui.insertMode);
  NormaliseEntry(text);
  // Upper case makes "a1" and "A1" the same route. The cast to unsigned char is needed because
  // toupper is undefined for negative values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void RunRouteEditor(SystemContext& context, ManagerState& state) {
  const std::string routeText = AskRouteText(context.ui);
  // The deletion mark is no route: its records go when the editor is left.
  if (routeText.empty() || routeText == kDeletedRouteText) return;
  // A new editor for each visit, so changed_ and goneNames_ start out empty.
  RouteEditor(context, state, routeText).Run();
}

}  // namespace qv

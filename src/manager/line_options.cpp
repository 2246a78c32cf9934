/*
 * Runs the options menu of one core line until Exit is chosen. EditLineOptions shows the menu and
 * passes each choice through the kOptionItems table to a LineOptionTasks method, which edits the
 * city model in place. Car signs and directions share one list editor, Ranges, and differ only in
 * the RangeKind texts and the array they hand it. Changes to ranges and express stops raise
 * edits.coreLinesChanged; the colour and the short title are stored in the general record. After
 * each task the stop list is drawn again, since the tasks write over the screen.
 */
#include "manager/line_options.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "browser/route_lookup.h"
#include "database/model_access.h"
#include "database/range_order.h"
#include "manager/core_line_prompts.h"
#include "manager/entry_fields.h"
#include "manager/list_items.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/message_box.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

// The values are the 1-based positions in kOptionItems, as ShowMenu reports them, so both must
// keep the same order.
enum OptionItem { kCarSigns = 1, kDirection, kColours, kExpress, kLineName, kExit };

constexpr std::uint8_t kVerticalLine = 179;
constexpr std::size_t kRangeItemWidth = 80;
constexpr std::size_t kNameWidth = 30;

// The texts that tell car signs and car directions apart.
struct RangeKind {
  int helpTopic;
  std::string_view explanation[3];
  std::string_view listTitle;
  std::string_view maxText;
  std::string_view header;
  std::string_view startPrompt;
  std::string_view endHeader;
  std::string_view readDown;
  std::string_view readUp;
  std::string_view titlePrompt;
  // A sign title of 18 characters exactly fills what a list item has left after the second rule:
  // 80 - 62 = 18.
  int titleWidth;
  bool escapeMark;  // "[Esc]" beside the list's title
};

constexpr RangeKind kSigns{
    20,
    {"SIGN is title of the vehicle", "That the user expects displayed for their route",
     "Each entry is for a range of stops"},
    "   SIGN Display [New or select item to delete] ",
    "(max 7)",
    "Car SIGN                            ",
    "Start index for range:            ",
    "Car SIGN            ",
    "Car SIGN          (Read down)  ",
    "Car SIGN         (Read up)     ",
    "Title for Car SIGN:                    ",
    18,
    true};
constexpr RangeKind kDirections{
    21,
    {"Direction is the direction of travel", "That the user expects displayed on the vehicle",
     "For a range of stops"},
    "Direction Display [New or select item to delete] ",
    "(max 7)          [Esc]",
    "Car direction                     ",
    "Start index for range:            ",
    "Car direction        ",
    "Car direction         (Read down)",
    "Car direction         (Read up)",
    "Title for Car direction:               ",
    15,
    false};

// A start index of 0 marks a free entry, and used entries must stand together at the front:
// counting stops at the first free one. The bound is tested first, so a full array is not read
// past its end.
int FilledRanges(const OneBased<RangeTitle, kRangesPerLine>& entries) {
  int count = 0;
  while (count < kRangesPerLine && entries[count + 1].startIndex != 0) ++count;
  return count;
}

// Pads before placing the rules, because "New" alone is too short to have an index 30 or 61. In a
// range's item the first stop name takes indexes 0-29, the second 31-60 and the title starts at
// 62; the rules replace the blanks between them.
std::string RangeItem(std::string text) {
  text = PaddedItem(std::move(text), kRangeItemWidth);
  text[30] = static_cast<char>(kVerticalLine);
  text[61] = static_cast<char>(kVerticalLine);
  return text;
}

// Holds references to the context, the edits and the model, so it must not outlive them;
// EditLineOptions makes one for a single visit to the menu.
class LineOptionTasks {
 public:
  LineOptionTasks(SystemContext& context, CoreEdits& edits, int line)
      : context_(context), ui_(context.ui), city_(context.city), edits_(edits), line_(line) {}

  // Lists the ranges, adding or deleting one a round until Exit. The list covers the options menu,
  // so the screen is saved first and put back at the end. The items are built again each round
  // because adding or deleting changes the entries' numbers.
  void Ranges(const RangeKind& kind, OneBased<RangeTitle, kRangesPerLine>& entries) {
    ScreenImage saved;
    saved.Save(ui_.cells);
    FillArea(ui_.cells, 56, 11, kScreenColumns, kScreenRows,
             MakeAttribute(ui_.palette.panelText, kBlack));
    for (;;) {
      ui_.helpTopic = kind.helpTopic;
      DrawRangeList(kind);
      const int filled = FilledRanges(entries);
      std::vector<std::string> items{RangeItem("New")};
      for (int k = 1; k <= filled; ++k) {
        const RangeTitle& entry = entries[k];
        // The title after the second rule, so that the rule does not cover its first letter.
        items.push_back(RangeItem(PaddedItem(StopNameAt(entry.startIndex), kNameWidth) + " " +
                                  PaddedItem(StopNameAt(entry.endIndex), kNameWidth) + " " +
                                  entry.title.str()));
      }
      items.push_back(RangeItem("Exit"));
      int selected = 1;
      int pageStart = 1;
      ShowPickList(ui_, 15, 1, 12, items, selected, pageStart, kRangesPerLine);
      // Item 1 is New, the ranges follow and Exit is last. With three ranges there are five items:
      // entry 1 is item 2, entry 3 is item 4 and Exit is item 5.
      if (selected == static_cast<int>(items.size())) break;
      if (selected == 1) {
        if (filled == kRangesPerLine) {
          ShowMessage(ui_, "Full to 7");
        } else {
          EnterRange(kind, entries, filled + 1);
        }
      } else {
        bool cancelled = false;
        if (AskYesNo(ui_, "Delete this Item?", cancelled)) {
          // Entry number is item number less one, so item 3 deletes entry 2. Later entries move
          // down one place to leave no gap, which FilledRanges relies on, and the last slot, now a
          // duplicate or already free, is cleared.
          for (int k = selected - 1; k < kRangesPerLine; ++k) entries[k] = entries[k + 1];
          entries[kRangesPerLine] = RangeTitle{};
          edits_.coreLinesChanged = true;
        }
        SetCursorVisible(ui_, false);
      }
    }
    saved.Restore(ui_.cells);
  }

  void Signs() { Ranges(kSigns, city_.lineOptions[line_].carSigns); }
  void Directions() { Ranges(kDirections, city_.lineOptions[line_].carDirections); }

  void Colour() {
    const std::vector<std::string> items{
        " Blue         ", " Green        ", " Cyan         ", " Red          ", " Magenta      ",
        " Brown        ", " Light Gray   ", " Light Blue   ", " Light Green  ", " Light Cyan   ",
        " Light Red    ", " Light Magenta", " Yellow       ", " White        ", " Cancel       "};
    std::uint8_t& colour = city_.general.lineColour[line_];
    // The frame leaves columns 31-44 inside, exactly the 14 characters of each item, and rows 5-20
    // for the 15 items.
    DrawBox(ui_, 15, 30, 4, 45, 21, true);
    WriteAt(ui_.console, 27, 3, "[Choose  Display Color]");
    // Black and dark grey are not offered: item i is colour i, and i + 1 from Light Blue.
    int selected = colour <= 7 ? colour : colour - 1;
    ShowMenu(ui_, 15, 31, 5, items, selected);
    if (selected == static_cast<int>(items.size())) return;
    // Undoes the shift made for the menu: item 7, Light Gray, stays 7, item 8, Light Blue, becomes
    // 9 and item 13, Yellow, becomes 14. Cancel has returned before this, leaving the colour
    // alone.
    colour = static_cast<std::uint8_t>(selected <= 7 ? selected : selected + 1);
  }

  void Express() {
    if (city_.general.lineStopCount[line_] == 0) {
      ShowMessage(ui_, "No stops");
      return;
    }
    ClearPrompts(ui_);
    WritePrompt(ui_, 22, "Express Stops highlighted. Toggle");
    const int index = AskCoreStopNumber(context_, line_, 23, "Index to Toggle: ");
    if (index == 0) return;
    // A reference into the model, so the toggle below changes the stored flag itself.
    bool& express = city_.lineOptions[line_].expressStop[index];
    express = !express;
    edits_.coreLinesChanged = true;
  }

  void ShortTitle() {
    ClearPrompts(ui_);
    ui_.console.SetAttribute(kWhiteOnBlack);
    WriteAt(ui_.console, 5, 23, "Display title [short title]:");
    FixedString<30>& title = city_.general.lineShortTitle[line_];
    const std::string typed = TrimmedTitle(
        EditField(ui_, 5, 24, kNameFieldWidth, kBlackOnGrey, kNameFieldWidth, title.str()));
    // An empty entry keeps the present title, so a title can be replaced here but not removed.
    if (typed.empty()) return;
    title = typed;
    ComputeGeneralDerivedValues(city_);
  }

 private:
  std::string StopNameAt(int index) const { return CoreStopName(city_, line_, index).str(); }

  void DrawRangeList(const RangeKind& kind) {
    TextConsole& console = ui_.console;
    console.SetWholeScreen();
    FillArea(ui_.cells, 1, 1, kScreenColumns, 8, MakeAttribute(kWhite, ui_.palette.panelBack));
    SetColours(console, kWhite, ui_.palette.panelBack);
    WriteAt(console, 1, 1, city_.general.systemName);
    console.WriteText(" Core: Edit ");
    console.WriteText(city_.general.lineTitle[line_]);
    for (int k = 0; k < 3; ++k) WriteAt(console, 1, 4 + k, kind.explanation[k]);
    // Wipes the rows of the previous round, so that a list that became shorter leaves nothing
    // behind.
    FillArea(ui_.cells, 1, 9, kScreenColumns, 24, kWhiteOnBlack);
    console.SetAttribute(kBlackOnGrey);
    WriteAt(console, 4, 7, kind.listTitle);
    console.WriteText(kind.maxText);
    // The directions have no mark of their own here because their maxText already ends in "[Esc]".
    if (kind.escapeMark) {
      SetColours(console, kWhite, ui_.palette.signBack);
      WriteAt(console, 60, 7, "[Esc]");
    }
    SetColours(console, ui_.palette.panelText, kBlack);
    WriteAt(console, 4, 11, "Startrange");
    WriteAt(console, 34, 11, "Endrange");
    WriteAt(console, 65, 11, "Display Title");
  }

  // Asks for the start stop, the end stop and the title, and stores the range only when all three
  // are given. Pre: slot is the first free entry, so the caller checks for a full list first.
  // Chosen stops stay marked on the list while the questions run, and each way out after a mark
  // takes it off again.
  void EnterRange(const RangeKind& kind, OneBased<RangeTitle, kRangesPerLine>& entries, int slot) {
    FillArea(ui_.cells, 1, 9, kScreenColumns, kScreenRows, kWhiteOnBlack);
    ShowCoreLineStops(context_, line_);
    // The list's command labels would stay beside the stop list's heading, cut by it.
    FillArea(ui_.cells, 72, 1, kScreenColumns, 3, MakeAttribute(kWhite, ui_.palette.panelBack));
    ClearPrompts(ui_);
    WritePrompt(ui_, 22, kind.header);
    const int start = AskCoreStopNumber(context_, line_, 23, kind.startPrompt);
    if (start == 0) return;
    MarkCoreStop(ui_, start, true);
    WritePrompt(ui_, 22, kind.endHeader);
    const int end = AskCoreStopNumber(context_, line_, 24, "End index for range:      ");
    if (end == 0) {
      MarkCoreStop(ui_, start, false);
      return;
    }
    MarkCoreStop(ui_, end, true);
    // The order of the stops carries the direction, so start and end are not swapped. Stops 3 to 9
    // read down, 9 to 3 read up, and a range of one stop also counts as up.
    WritePrompt(ui_, 22, start < end ? kind.readDown : kind.readUp);
    WritePrompt(ui_, 25, kind.titlePrompt);
    // The field follows the prompt, over its trailing blanks where the row has no room for
    // both: the cursor after a full title must stay on the screen.
    const int titleColumn = std::min(kPromptColumn + static_cast<int>(kind.titlePrompt.size()),
                                     kScreenColumns - kind.titleWidth);
    const std::string typed =
        EditField(ui_, titleColumn, 25, kind.titleWidth, kBlackOnGrey, kind.titleWidth, {});
    FillArea(ui_.cells, 1, 25, kScreenColumns, 25, kWhiteOnBlack);  // below the list's rows
    MarkCoreStop(ui_, start, false);
    MarkCoreStop(ui_, end, false);
    // The title keeps its capitals; the normalised form only tells whether one was given.
    const std::string title = TrimmedTitle(typed);
    if (title.empty()) return;
    // Both stop numbers are stored in one byte each. Ordering the whole array may move the new
    // range away from slot, so the slot number must not be used after this.
    entries[slot] = {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end), title};
    OrderStopRanges(entries.all());
    edits_.coreLinesChanged = true;
  }

  SystemContext& context_;
  Ui& ui_;
  CityModel& city_;
  CoreEdits& edits_;
  int line_;
};

constexpr int kOptionsTopic = 19;

// The ranges' lists set their own help topics.
constexpr MenuItem<LineOptionTasks> kOptionItems[] = {
    {"Car signs", kOptionsTopic, [](LineOptionTasks& tasks) { tasks.Signs(); }},
    {"Direction", kOptionsTopic, [](LineOptionTasks& tasks) { tasks.Directions(); }},
    {"Colors   ", 22, [](LineOptionTasks& tasks) { tasks.Colour(); }},
    {"Express  ", 23, [](LineOptionTasks& tasks) { tasks.Express(); }},
    {"Line Name", 24, [](LineOptionTasks& tasks) { tasks.ShortTitle(); }},
    {"Exit     ", kOptionsTopic, nullptr},
};
// Checks the number of items only; their order has to be kept in step with OptionItem by hand.
static_assert(std::size(kOptionItems) == kExit);

}  // namespace

void EditLineOptions(SystemContext& context, CoreEdits& edits, int line) {
  Ui& ui = context.ui;
  const std::vector<std::string> labels = MenuLabels(kOptionItems);
  LineOptionTasks tasks(context, edits, line);
  // Kept outside the loop, so the menu opens again on the item used last.
  int selected = kCarSigns;
  FillArea(ui.cells, 72, 13, kScreenColumns, kScreenRows, kWhiteOnBlack);
  for (;;) {
    SetColours(ui.console, kWhite, ui.palette.panelBack);
    WriteAt(ui.console, 72, 14, " Options ");
    ui.helpTopic = kOptionsTopic;
    ShowMenu(ui, ui.palette.panelText, 72, 17, labels, selected);
    // Exit must be caught here, since its table entry has no function to run.
    if (selected == kExit) return;
    RunMenuItem(ui, kOptionItems, selected, tasks);
    ShowCoreLineStops(context, line);
    ClearPrompts(ui);
  }
}

}  // namespace qv

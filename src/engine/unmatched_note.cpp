#include "engine/unmatched_note.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/stop_suggestions.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/message_box.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

// Under the message box (rows 9 to 15 and its shadow) and above the entry lines.
constexpr int kNoteLeft = 25;
constexpr int kNoteRight = 55;
constexpr int kNoteTop = 17;
constexpr int kTextColumn = 27;

std::string Quoted(const StopName& name) {
  return "\"" + name.str() + "\"";
}

// On the note's bottom edge when names are offered.
constexpr std::string_view kF3Hint = " F3 puts one in its field ";

// The heading names every unmatched name; the offered names are those of the first one that
// has any, each on its row. At most four rows: the note ends above the Go button.
std::vector<std::string> NoteLines(const std::vector<UnmatchedName>& unmatched) {
  std::string heading = "No stop " + Quoted(unmatched.front().name);
  if (unmatched.size() > 1) heading += " nor " + Quoted(unmatched.back().name);
  std::vector<std::string> lines{heading};
  const auto offered = std::find_if(unmatched.begin(), unmatched.end(),
                                    [](const UnmatchedName& u) { return !u.suggestions.empty(); });
  if (offered == unmatched.end()) return lines;
  for (const StopName& name : offered->suggestions) lines.push_back("  " + name.str());
  return lines;
}

std::vector<StopName>& SuggestionsOf(DirectionsState& directions, int field) {
  return field == 1 ? directions.startSuggestions : directions.destSuggestions;
}

}  // namespace

void ShowRouteNotFound(Engine& engine) {
  Ui& ui = engine.context.ui;
  const Itinerary kept = engine.it;  // the matching below runs the query's own lookups again
  const std::vector<UnmatchedName> unmatched =
      UnmatchedNames(engine, engine.city(), kept.shownStart, kept.shownDest);
  engine.it = kept;
  ForgetSuggestions(engine);
  if (unmatched.empty()) {
    ShowMessage(ui, "Your Route Not Found");
    return;
  }
  for (const UnmatchedName& u : unmatched) {
    SuggestionsOf(engine.directions, u.isDestination ? 2 : 1) = u.suggestions;
  }

  const std::vector<std::string> lines = NoteLines(unmatched);
  const int bottom = kNoteTop + static_cast<int>(lines.size()) + 1;
  TextConsole& console = ui.console;
  const ConsoleStateGuard state(console);
  const SavedCells covered(ui.cells, kNoteLeft, kNoteTop, kNoteRight, bottom);
  // A shadow would fall on the entry lines.
  DrawBox(ui, ui.palette.alertFrame, kNoteLeft, kNoteTop, kNoteRight, bottom, true,
          BoxShadow::kNever);
  console.SetWindow(kNoteLeft + 1, kNoteTop + 1, kNoteRight - 1, bottom - 1);
  console.SetAttribute(kBlackOnGrey);
  console.ClearWindow();
  console.SetWholeScreen();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    WriteAt(console, kTextColumn, kNoteTop + 1 + static_cast<int>(k),
            std::string_view(lines[k]).substr(0, kBoxTextWidth));
  }
  if (lines.size() > 1) WriteAt(console, kTextColumn, bottom, kF3Hint);
  ShowMessage(ui, "Your Route Not Found");
  covered.Restore(ui.cells);
}

void ForgetSuggestions(Engine& engine) {
  engine.directions.startSuggestions.clear();
  engine.directions.destSuggestions.clear();
}

std::optional<StopName> NextSuggestion(const Engine& engine, int field, const StopName& current) {
  const std::vector<StopName>& offered =
      field == 1 ? engine.directions.startSuggestions : engine.directions.destSuggestions;
  if (offered.empty()) return std::nullopt;
  const auto at = std::find(offered.begin(), offered.end(), current);
  return at == offered.end() || at + 1 == offered.end() ? offered.front() : *(at + 1);
}

}  // namespace qv

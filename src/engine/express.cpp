#include "engine/express.h"

#include <string>
#include <vector>

#include "database/model_access.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/input.h"

namespace qv {

namespace {

// The stops of one core ride from boarding to alighting, in riding order.
class Ride {
 public:
  Ride(const CityModel& city, const CoreLeg& leg)
      : city_(city),
        line_(leg.line),
        board_(leg.board),
        alight_(leg.alight),
        step_(leg.board <= leg.alight ? 1 : -1) {}

  bool Express(int index) const {
    return OneBased<bool, kMaxLineStops>::InRange(index) &&
           city_.lineOptions[line_].expressStop[index];
  }
  const StopName& Name(int index) const { return CoreStopName(city_, line_, index); }

  int ExpressCount() const {
    int count = 0;
    for (int index = board_;; index += step_) {
      if (Express(index)) ++count;
      if (index == alight_) return count;
    }
  }
  // The first express stop after `from` going towards the alighting stop.
  int FirstExpressAfter(int from) const {
    for (int index = from + step_; index != alight_; index += step_) {
      if (Express(index)) return index;
    }
    return alight_;
  }
  // The last express stop before the alighting stop, looking back no further than `from`
  // (which is not taken).
  int LastExpressBefore(int from) const {
    for (int index = alight_ - step_; index != from; index -= step_) {
      if (Express(index)) return index;
    }
    return from;
  }

  int board() const { return board_; }
  int alight() const { return alight_; }

 private:
  const CityModel& city_;
  int line_;
  int board_;
  int alight_;
  int step_;
};

std::vector<std::string> ExpressLinesForLeg(const Ride& ride, const std::string& prefix) {
  const int from = ride.board();
  const int to = ride.alight();
  if (from == to || ride.ExpressCount() < 2) return {};
  const std::string toName(ride.Name(to));
  if (ride.Express(from) && ride.Express(to)) return {prefix + " EXPRESS to " + toName};
  if (ride.Express(to)) {
    const int first = ride.FirstExpressAfter(from);
    return {prefix + " local to " + ride.Name(first).str(), " EXPRESS to " + toName};
  }
  if (ride.Express(from)) {
    const int last = ride.LastExpressBefore(from);
    return {prefix + " EXPRESS to " + ride.Name(last).str(), " local to " + toName};
  }
  const int first = ride.FirstExpressAfter(from);
  const int last = ride.LastExpressBefore(first);
  return {"   " + prefix + " local to " + ride.Name(first).str(),
          " EXPRESS to " + ride.Name(last).str(), " local to " + toName};
}

}  // namespace

void AnalyseExpress(Engine& engine) {
  SetColours(engine.context.ui.console, kYellow, kBlack);
  engine.directions.coreLegCount = 0;
  engine.express.Clear();

  const Itinerary& it = engine.it;
  std::vector<CoreLeg> legs{it.coreLegs[kFirstLeg]};
  if (it.coreKind == 3) legs.push_back(it.coreLegs[kMiddleLeg]);
  if (it.coreKind >= 2) legs.push_back(it.coreLegs[kLastLeg]);

  int next = 1;
  for (std::size_t n = 0; n < legs.size(); ++n) {
    if (!OneBased<LineOptions, kMaxLines>::InRange(legs[n].line)) continue;
    const std::string prefix = std::to_string(n + 1) + ".";
    for (const std::string& line : ExpressLinesForLeg(Ride(engine.city(), legs[n]), prefix)) {
      // Three legs give at most nine lines: the table always has room.
      engine.express.lines[next++] = line;
    }
  }
}

void ShowExpressInfo(Engine& engine) {
  if (engine.express.Empty()) return;
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;

  SetCursorVisible(ui, false);
  ScreenImage screen;
  screen.Save(ui.cells);
  const int cursorColumn = console.AbsoluteColumn();
  const int cursorRow = console.AbsoluteRow();

  DrawBox(ui, kWhite, 44, 3, 80, 22, false);
  if (ui.monoAdapter) {
    SetColours(console, kWhite, kBlack);
  } else {
    SetColours(console, kBlack, kCyan);
  }
  console.SetWindow(45, 4, 79, 21);
  console.ClearWindow();

  console.SetWindow(45, 4, 80, 25);
  console.WriteLine("      Express for your route");
  console.WriteLine("      For order of");
  console.WriteLine("      " + engine.city().general.coreName.str());
  console.WriteLine("      on the left");
  console.NewLine();
  // The window reaches the frame's right side: an entry keeps the columns inside the frame
  // and loses the rest, so it neither overwrites the frame nor wraps. (The lines above are
  // at most 29 characters: a core name has 23.)
  constexpr std::size_t kInsideWidth = 35;  // columns 45 to 79
  for (const FixedString<50>& line : engine.express.lines) {
    console.WriteLine(line.view().substr(0, kInsideWidth));
  }

  // The legs are numbered on the panel's left edge, beside their "Take" lines.
  console.SetWholeScreen();
  SetColours(console, kBlack, kWhite);
  const DirectionsState& directions = engine.directions;
  for (int n = 1; n <= directions.coreLegCount; ++n) {
    console.GotoCell(1, directions.coreLegRow[n]);
    console.WriteNumber(n);
  }

  SetColours(console, kWhite, kBlack);
  console.GotoCell(55, 20);
  console.WriteText("press any key to return");
  if (GetKey(ui) == 0 && GetKey(ui) == scan::kAltX) HandleAltX(ui);

  // Back to the entry field the window was opened from.
  screen.Restore(ui.cells);
  console.SetWindow(6, 24, 52, 25);
  SetColours(console, kBlack, kWhite);
  SetCursorVisible(ui, true);
  console.GotoCell(cursorColumn - console.window().left + 1, cursorRow - console.window().top + 1);
}

}  // namespace qv

#pragma once
// The directions screen's host for tests: it counts the commands that reach it, and its
// main menu and manager do what the test tells them (nothing by default).

#include <functional>

#include "engine/engine.h"

namespace qv {

struct MenuRequests {
  bool& again;
  bool& go;
  bool& exchange;
};

class RecordingHost : public DirectionsHost {
 public:
  void RunMainMenu(bool& again, bool& go, bool& exchange) override {
    ++menus;
    again = false;
    go = false;
    if (menuAction) menuAction(MenuRequests{again, go, exchange});
  }
  void RunManagerAndReload() override {
    ++managerRuns;
    if (managerAction) managerAction();
  }
  void PrintDirections() override { ++prints; }

  std::function<void(MenuRequests)> menuAction;
  std::function<void()> managerAction;
  int menus = 0;
  int managerRuns = 0;
  int prints = 0;
};

}  // namespace qv

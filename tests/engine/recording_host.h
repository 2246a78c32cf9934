#pragma once
// The directions screen's host for tests: it counts the commands that reach it, and its
// main menu does what the test tells it (nothing by default).

#include <functional>

#include "engine/engine.h"

namespace qv {

class RecordingHost : public DirectionsHost {
 public:
  MainMenuResult RunMainMenu() override {
    ++menus;
    return menuAction ? menuAction() : MainMenuResult{};
  }
  void PrintDirections() override { ++prints; }

  std::function<MainMenuResult()> menuAction;
  int menus = 0;
  int prints = 0;
};

}  // namespace qv

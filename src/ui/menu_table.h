#pragma once
// A menu as a table of its items: the text the menu shows, the help topic while the item's
// task runs, and the task, run on the state the menu's tasks share. The tables are constant:
// a task is a plain function of that state.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace qv {

template <typename Tasks>
struct MenuItem {
  std::string_view label;
  int helpTopic;
  void (*task)(Tasks&);  // nullptr for an item that only leaves the menu
};

// The texts in table order, as ShowMenu takes them.
template <typename Tasks, std::size_t N>
std::vector<std::string> MenuLabels(const MenuItem<Tasks> (&items)[N]) {
  std::vector<std::string> labels;
  for (const MenuItem<Tasks>& item : items) labels.emplace_back(item.label);
  return labels;
}

// The help topic of item `chosen` (1-based, as ShowMenu returns it), then its task.
template <typename Tasks, std::size_t N>
void RunMenuItem(Ui& ui, const MenuItem<Tasks> (&items)[N], int chosen, Tasks& tasks) {
  const MenuItem<Tasks>& item = items[chosen - 1];
  ui.helpTopic = item.helpTopic;
  if (item.task != nullptr) item.task(tasks);
}

}  // namespace qv

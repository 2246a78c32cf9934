#pragma once
// "II. The Core": the menu of the core lines, the choice of a line, adding and deleting
// lines, the near-stop pairs, the no-turn stops and "Hide Stop # Display?".

#include "context/system_context.h"

namespace qv {

// Runs until Exit (or Escape); then writes "general.out" and the work files of the edits.
void RunCoreMenu(SystemContext& context);

// The line list: a line number, or 0 for Exit, Escape and "No lines yet".
int ChooseCoreLine(SystemContext& context, int& selected);

}  // namespace qv

#pragma once
// What the core menu's tasks changed; leaving the menu writes the work files they name.

namespace qv {

struct CoreEdits {
  bool coreLinesChanged = false;   // "subway.out" and "direct.out"
  bool routeStopsChanged = false;  // "ralph.out": route stops were re-pointed or renumbered
};

}  // namespace qv

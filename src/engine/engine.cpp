#include "engine/engine.h"

#include "database/model_access.h"

namespace qv {

void SaveDirectionsScreen(Engine& engine) {
  // Rows 24 and 25 (the entry fields) are not part of the copy.
  ScreenCells copy = engine.screenSave.cells();
  constexpr int kRowsBytes = kDirectionsRows * kScreenColumns * 2;
  std::copy_n(engine.context.ui.cells.bytes.begin(), kRowsBytes, copy.bytes.begin());
  engine.screenSave.Save(copy);
}

}  // namespace qv

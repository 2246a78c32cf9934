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

bool IsCoreName(const Engine& engine, std::string_view name) {
  const SearchIndex* index = engine.Index();
  return index ? index->core.IdOf(name) != 0 : IsCoreStopName(engine.city(), name);
}

}  // namespace qv

#pragma once
// The full-screen lists of core and other stop names, paged ten at a time, and the prompt
// that notes a stop for the directions screen.

#include "engine/engine.h"

namespace qv {

void ShowCoreStopNames(Engine& engine);
void ShowOtherStopNames(Engine& engine);

enum class NotePlacement { kCoreList, kOtherList, kBottomRow };

// Edits engine.directions.notedStopName.
void PromptNoteStop(Engine& engine, NotePlacement placement);

}  // namespace qv

#pragma once
// The full-screen lists of core and other stop names, paged ten at a time, and the prompt
// that notes a stop for the directions screen.

#include "browser/browser_state.h"
#include "context/system_context.h"

namespace qv {

void ShowCoreStopNames(SystemContext& context, BrowserState& browser);
void ShowOtherStopNames(SystemContext& context, BrowserState& browser);

enum class NotePlacement { kCoreList, kOtherList, kBottomRow };

// Edits browser.notedStopName.
void PromptNoteStop(SystemContext& context, BrowserState& browser, NotePlacement placement);

}  // namespace qv

#pragma once
// The key loop both stop-name lists share: pages of ten entries turned with PgUp and PgDn,
// help, noting a stop (outside the manager), leaving with Escape or a quit.

#include <functional>
#include <span>
#include <string>

#include "browser/browser_commands.h"
#include "browser/browser_state.h"
#include "browser/screen_area.h"
#include "browser/stop_lists.h"
#include "context/system_context.h"
#include "ui/console_helpers.h"

namespace qv {

inline constexpr int kListPageSize = 10;

// The entries of both lists: black on light grey, white on black on a monochrome screen.
inline std::uint8_t ListColours(const Ui& ui) {
  return ui.monoAdapter ? kWhiteOnBlack : kBlackOnGrey;
}

// The window of the core list's names; the note prompt sets it again when it closes.
inline constexpr WindowRect kCoreListWindow{25, 14, 55, 25};

// Where the other list shows its F2 label; the note prompt writes over it.
inline constexpr int kOtherNoteColumn = 30;
inline constexpr int kOtherNoteRow = 3;

// The entry type-ahead found: in the reverse of the list colours.
inline std::uint8_t MarkedListColours(const Ui& ui) {
  return ui.monoAdapter ? kBlackOnGrey : kWhiteOnBlack;
}

// drawPage(top, marked) shows entries top .. top + 9 (as many as exist) of entryCount, entry
// `marked` (0: none) in MarkedListColours. nameOf(entry) is the stored name of an entry; the
// entries are in byte order. Letters typed turn to the page of the first name that begins
// with what was typed and mark it; Backspace or a pause starts the typing afresh.
void RunPagedList(SystemContext& context, BrowserState& browser, int entryCount,
                  std::span<const HitArea> areas, NotePlacement notePlacement,
                  const std::function<std::string(int entry)>& nameOf,
                  const std::function<void(int top, int marked)>& drawPage);

}  // namespace qv

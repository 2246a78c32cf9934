#include "browser/list_pager.h"

#include <chrono>

#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

namespace {

// Longer than this between two typed keys, and the typing starts afresh.
constexpr std::chrono::milliseconds kTypeAheadPause{1000};

// What typing has found so far: the typed beginning and the entry it marks.
class TypeAhead {
 public:
  // Adds a typed character (lowered); the first entry whose name begins with the text,
  // else 0 with the character dropped again.
  int Type(std::uint8_t key, int entryCount, const std::function<std::string(int)>& nameOf) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastKey_ > kTypeAheadPause) typed_.clear();
    lastKey_ = now;
    typed_ += static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
    for (int entry = 1; entry <= entryCount; ++entry) {
      if (nameOf(entry).starts_with(typed_)) return entry;
    }
    typed_.pop_back();
    return 0;
  }
  void Reset() { typed_.clear(); }

 private:
  std::string typed_;
  std::chrono::steady_clock::time_point lastKey_;
};

constexpr bool IsTypedCharacter(std::uint8_t key) {
  return key >= 32 && key != 127;
}

}  // namespace

void RunPagedList(SystemContext& context, BrowserState& browser, int entryCount,
                  std::span<const HitArea> areas, NotePlacement notePlacement,
                  const std::function<std::string(int entry)>& nameOf,
                  const std::function<void(int top, int marked)>& drawPage) {
  Ui& ui = context.ui;
  int top = 1;
  int marked = 0;
  TypeAhead typeAhead;
  for (;;) {
    drawPage(top, marked);
    bool turned = false;
    while (!turned) {
      std::uint8_t key = 0;
      switch (ReadBrowserCommand(ui, areas, &key)) {
        case BrowserCommand::kLeave:
          return;
        case BrowserCommand::kQuit:
          HandleAltX(ui);  // ends the program outside the manager
          return;
        case BrowserCommand::kHelp:
          ShowHelp(ui);
          break;
        case BrowserCommand::kNoteStop:
          // Inside the manager the lists only help to check names.
          if (!ui.managerActive) PromptNoteStop(context, browser, notePlacement);
          break;
        case BrowserCommand::kPageUp:
          if (top - kListPageSize >= 1) {
            top -= kListPageSize;
            turned = true;
          }
          break;
        case BrowserCommand::kPageDown:
          if (top + kListPageSize <= entryCount) {
            top += kListPageSize;
            turned = true;
          }
          break;
        case BrowserCommand::kOtherKey:
          if (key == key::kBackspace) {
            typeAhead.Reset();
            turned = marked != 0;
            marked = 0;
          } else if (IsTypedCharacter(key)) {
            if (const int found = typeAhead.Type(key, entryCount, nameOf); found != 0) {
              marked = found;
              top = (found - 1) / kListPageSize * kListPageSize + 1;
              turned = true;
            }
          }
          break;
        case BrowserCommand::kNone:
        case BrowserCommand::kOtherExtendedKey:
          break;
      }
    }
  }
}

}  // namespace qv

/*
 * Shows the list of systems and loops until one is chosen or the manager is to be left. Refreshing
 * and the hiding choice come back to the list, while choosing a system takes two locks, stores the
 * choice and hands the locks to the manager's state. A failed lock returns to the list; a failed
 * write to cfg.trn leaves the manager.
 */
#include "manager/database_choice.h"

#include <string>
#include <vector>

#include "database/system_names.h"
#include "database/system_refresh.h"
#include "platform/program_stop.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// These are the item numbers in the order ChoiceItems builds them. The first three double as user
// numbers, which both conversions below rely on.
enum Item { kUser1 = 1, kUser2, kUser3, kBoston, kRefresh, kHideChoice, kExit };

constexpr std::size_t kItemWidth = 25;
constexpr std::uint8_t kCheckMark = 251;
constexpr std::uint8_t kRule = 196;

// The user systems' items carry their names where their general files give one; every
// item is padded to 25 and led by a blank.
std::vector<std::string> ChoiceItems(const FileSystem& files) {
  std::vector<std::string> items;
  for (int user = 1; user <= SystemSlot::kUserSystems; ++user) {
    const SystemSlot system = *SystemSlot::User(user);
    // A system without a stored name appears under its plain label.
    items.push_back(StoredSystemName(files, system).value_or(system.Label()));
  }
  items.insert(items.end(), {SystemSlot::BuiltIn().Label(), "Mbta Refresh", "Disable User Choice",
                             "Exit        "});
  for (std::string& item : items) {
    // "Mbta Refresh" grows from 12 to 25 characters and to 26 with the blank, the width of the
    // rule in the box. Text of 25 or more is not cut.
    if (item.size() <= 24) item.resize(kItemWidth, ' ');
    item.insert(item.begin(), ' ');
  }
  return items;
}

int ItemOfSystem(SystemSlot system) {
  return system.builtIn() ? kBoston : system.userNumber();
}

// Only for items 1 to 4: the result of User is used unchecked, so Refresh, the hiding choice and
// Exit must be handled before this is called.
SystemSlot SystemOfItem(int item) {
  return item == kBoston ? SystemSlot::BuiltIn() : *SystemSlot::User(item);
}

void DrawChoiceBox(ManagerParts& parts, const std::vector<std::string>& items, int current) {
  Ui& ui = parts.context.ui;
  TextConsole& console = ui.console;
  const bool hidden = parts.host.HideUserCityChoice();
  DrawBox(ui, ui.palette.panelText, 50, 7, 78, 21, true);
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  WriteAt(console, 55, 7, "  Choose Database  ");
  // Items count from 1 and the vector from 0, hence the - 1.
  WriteAt(console, 51, 9, items[static_cast<std::size_t>(current - 1)]);
  console.SetTextColour(15);
  WriteAt(console, 51, 10, hidden ? "(user has no choice)" : "(user can Choose)");
  // Row 18 is where the hiding item stands: the menu starts on row 13 and it is item 6. Column 51
  // is just left of the menu.
  console.GotoCell(51, 18);
  console.WriteChar(hidden ? kCheckMark : ' ');
  WriteAt(console, 51, 11, std::string(26, static_cast<char>(kRule)));
}

// cfg.trn's outcome: a full disk ends the program, any other failure leaves the manager.
bool ConfigStored(ManagerParts& parts, SystemSlot system, bool hide) {
  const WriteResult result = parts.host.StoreConfig(system, hide);
  if (result.ok()) return true;
  Ui& ui = parts.context.ui;
  if (result.code == io::kDiskFull) {
    ShowMessage(ui, "Out of disk space", MessageStyle::kAlert, MessageWait::kFatal);
    StopProgram(kExitFatal);
  }
  ShowMessage(ui, "could not update to disk");
  return false;
}

// Another operator editing the system holds its lock, and one editing any system holds the
// work files' lock; a refresh elsewhere holds the built-in city's.
bool Lock(ManagerParts& parts, std::string_view name, FileLock& lock) {
  // True means that the caller's lock object now holds the file; otherwise the operator has
  // already been told why not.
  const LockOutcome outcome = lock.TryTake(parts.context.files, name);
  if (outcome == LockOutcome::kTaken) return true;
  ShowMessage(parts.context.ui,
              outcome == LockOutcome::kHeldElsewhere ? "Database in use" : "could not lock");
  return false;
}

void Refresh(ManagerParts& parts) {
  bool cancelled = false;
  if (!AskYesNo(parts.context.ui, "Refresh MBTA", cancelled)) return;
  // A local lock, because it is needed only for the length of the refresh, unlike those
  // ChooseDatabase passes on.
  FileLock lock;
  if (!Lock(parts, SystemLockFileName(SystemSlot::BuiltIn()), lock)) return;
  RefreshBuiltInCity(parts.context.files, parts.context.messages);
}

// False when cfg.trn could not be written.
bool ChooseHiding(ManagerParts& parts) {
  bool cancelled = false;
  const bool yes = AskYesNo(parts.context.ui, "Hide City Choice from User?", cancelled);
  // Cancelling keeps the current setting, yet the configuration is still written, so a write
  // failure counts here too.
  const bool hide = cancelled ? parts.host.HideUserCityChoice() : yes;
  // The active system is passed unchanged, as this choice alters only the hiding.
  return ConfigStored(parts, parts.context.activeSystem, hide);
}

}  // namespace

std::string SystemLockFileName(SystemSlot system) {
  return "inuse" + system.Extension();
}

bool ChooseDatabase(ManagerParts& parts) {
  Ui& ui = parts.context.ui;
  ui.console.SetWholeScreen();
  FillArea(ui.cells, 63, 1, kScreenColumns, kScreenRows, kWhiteOnBlack);
  // Read once on entry, so the names in the list stay the same for as long as this screen runs.
  const std::vector<std::string> items = ChoiceItems(parts.context.files);

  for (;;) {
    // Reset on each round, so after a refresh, a failed lock or a hiding change the menu opens on
    // the active system again.
    int choice = ItemOfSystem(parts.context.activeSystem);
    DrawChoiceBox(parts, items, choice);
    ShowMenu(ui, 15, 52, 13, items, choice);
    switch (choice) {
      case kExit:
        return true;
      case kRefresh:
        Refresh(parts);
        break;
      case kHideChoice:
        if (!ChooseHiding(parts)) return true;
        break;
      default: {
        const SystemSlot system = SystemOfItem(choice);
        // Both locks are taken into locals first. If the second fails, the first is not carried
        // into the manager's state, and the list is shown again.
        FileLock systemLock;
        FileLock workFilesLock;
        // The system's own lock comes first; the shared one is not even tried when it fails.
        if (!Lock(parts, SystemLockFileName(system), systemLock) ||
            !Lock(parts, kWorkFilesLockName, workFilesLock)) {
          break;
        }
        // Stored only with both locks in hand, so a system that another operator is editing never
        // becomes the configured one.
        if (!ConfigStored(parts, system, parts.host.HideUserCityChoice())) return true;
        // Moved into the state so that they stay held after this function returns, while the
        // system is being edited.
        parts.state.systemLock = std::move(systemLock);
        parts.state.workFilesLock = std::move(workFilesLock);
        return false;
      }
    }
  }
}

}  // namespace qv

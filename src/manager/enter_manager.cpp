/*
 * Clears the screen, readies the chosen system's files, reloads it and writes the work files, then
 * draws the manager's title.
 */
#include "manager/enter_manager.h"

#include <string>

#include "database/manager_files.h"
#include "ui/console_helpers.h"

namespace qv {

void EnterManager(ManagerParts& parts) {
  SystemContext& context = parts.context;
  TextConsole& console = context.ui.console;
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  console.ClearWindow();

  const std::string extension = context.activeSystem.Extension();
  // The order matters: the files must be ready before the system is loaded from them, and the work
  // files are written from the reloaded city.
  PrepareManagerFiles(context.files, extension, context.messages);
  parts.host.ReloadSystem();
  WriteManagerWorkFiles(context.city, context.files);

  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 7, 4, "Transit Database Manager");
  WriteAt(console, 7, 5, std::string(24, '\xC4'));
  FillArea(context.ui.cells, 1, 20, kScreenColumns, kScreenRows, kWhiteOnBlack);
}

}  // namespace qv

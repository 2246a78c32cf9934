#include "cli/session.h"

#include "engine/query_driver.h"
#include "platform/visible_text.h"

namespace qv {

CommandSession::CommandSession(std::string directory, SystemSlot slot, std::ostream& err)
    : platform(std::move(directory)), system(slot), err_(err) {}

bool CommandSession::Load() {
  const LoadReport& report = LoadForQueries(loaded, engine, system);

  // A repaired file leaves a system that answers; a file that could not be read leaves one
  // whose answers could be wrong.
  if (!report.allRead()) return false;
  if (!SystemDefined()) {
    err_ << "qvdir: no system is defined by the " << system.Extension() << " files in "
         << VisibleText(platform.Files().directory()) << '\n';
    return false;
  }
  return true;
}

bool CommandSession::SystemDefined() const {
  return !loaded.Undefined();
}

void CommandSession::ShowMessage(std::string_view text) {
  err_ << "qvdir: " << text << '\n';
}

void CommandSession::ShowFatalMessage(std::string_view text) {
  err_ << "qvdir: " << text << '\n';
}

void CommandSession::ReportNameFileError(int code) {
  err_ << "qvdir: Error reading data file cramdon (Error: " << code << ")\n";
}

}  // namespace qv

#include "cli/session.h"

#include "database/load_system.h"
#include "engine/main_screen.h"
#include "engine/query_driver.h"

namespace qv {

CommandSession::CommandSession(std::string directory, std::string ext, std::ostream& err)
    : platform(std::move(directory)), extension(std::move(ext)), err_(err) {}

bool CommandSession::Load() {
  shown_.clear();
  LoadCoreData(city, platform.Files(), extension, travel, *this);
  travel.dayTravel = true;
  travel.weekdayTravel = true;
  LoadOtherData(city, platform.Files(), extension, *this);
  ResetAfterLoad(engine);

  // A repaired file leaves a system that answers; any other message is a file that could
  // not be read, and an answer from what is left of the system could be wrong.
  const std::string repairNote = city.damagedFiles.empty() ? "" : DamageMessage(city.damagedFiles);
  bool usable = true;
  for (const std::string& text : shown_) {
    err_ << "qvdir: " << text << '\n';
    usable = usable && text == repairNote;
  }
  if (usable && SystemUndefined(city.general)) {
    err_ << "qvdir: no system is defined by the " << extension << " files in "
         << platform.Files().directory() << '\n';
    usable = false;
  }
  return usable;
}

void CommandSession::ShowMessage(std::string_view text) {
  shown_.emplace_back(text);
}

void CommandSession::ShowFatalMessage(std::string_view text) {
  err_ << "qvdir: " << text << '\n';
}

void CommandSession::ReportNameFileError(int code) {
  err_ << "qvdir: Error reading data file cramdon (Error: " << code << ")\n";
}

}  // namespace qv

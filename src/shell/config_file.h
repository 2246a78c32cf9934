#pragma once
// cfg.trn: three text lines ending in CR LF — "mono" or "color", the active extension,
// and "hide user city choice" or "do not hide user city choice".

#include <string>
#include <string_view>

#include "database/system_slot.h"
#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view kConfigFileName = "cfg.trn";

struct Config {
  bool wantColour = true;
  SystemSlot system;  // the active system
  bool hideUserCityChoice = false;
};

// Reads cfg.trn over `config`; a missing or unreadable file leaves the values as they are.
void ReadConfig(const FileSystem& files, Config& config);

// Replaces cfg.trn with all three lines.
WriteResult WriteConfig(FileSystem& files, const Config& config);

}  // namespace qv

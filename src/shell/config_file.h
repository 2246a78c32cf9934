#pragma once
// cfg.trn: three text lines ending in CR LF — "mono" or "color", the active extension,
// and "hide user city choice" or "do not hide user city choice".

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view kConfigFileName = "cfg.trn";
inline constexpr std::string_view kBuiltInExtension = ".tr1";

struct Config {
  bool wantColour = true;
  std::string extension{kBuiltInExtension};
  bool hideUserCityChoice = false;
};

// Only the four systems' extensions reach file names: ".tr1" to ".tr4" in any letter case,
// kept in lower case. Anything else (".trn", empty, a path) gives the built-in city.
std::string AcceptedExtension(std::string_view text);

// Reads cfg.trn over `config`; a missing or unreadable file leaves the values as they are.
void ReadConfig(const FileSystem& files, Config& config);

// Replaces cfg.trn with all three lines.
WriteResult WriteConfig(FileSystem& files, const Config& config);

}  // namespace qv

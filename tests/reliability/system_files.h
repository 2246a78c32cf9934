#pragma once
// The two things every reliability test asks of a system's files: what loading them says,
// and cfg.trn's settings, each in one place.

#include <string>
#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "database/load_system.h"
#include "platform/file_system.h"
#include "shell/config_file.h"
#include "support/recording_messages.h"

namespace qv {

// Loads the system of extension as the program's start does; returns the messages shown.
inline std::vector<std::string> LoadSystemInto(CityModel& city, const FileSystem& files,
                                               const std::string& extension) {
  RecordingMessages messages;
  LoadSystemFiles(city, files, extension, messages);
  return messages.shown;
}

inline std::vector<std::string> LoadMessages(const FileSystem& files,
                                             const std::string& extension) {
  CityModel city;
  return LoadSystemInto(city, files, extension);
}

// Pre: extension is ".tr1" to ".tr4".
inline Config MakeConfig(bool wantColour, std::string_view extension, bool hide) {
  return Config{wantColour, *SystemSlot::FromExtension(extension), hide};
}

inline std::string ExtensionOf(const Config& config) {
  return config.system.Extension();
}

}  // namespace qv

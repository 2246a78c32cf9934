#pragma once
// The eight data files of one system as bytes: made from a model, patched, written into a
// directory, and the model loaded back by the program's own loaders.

#include <array>
#include <string>
#include <string_view>

#include "city_source.h"
#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"
#include "source_errors.h"

namespace qv::city {

// The base names in the order the images are kept.
inline constexpr std::array<std::string_view, 8> kDataFileBases = {
    "general", "subway", "direct", "three", "norton", "ralph", "alice", "cramdon"};

struct SystemImages {
  std::array<Bytes, kDataFileBases.size()> files;

  // Pre: base is one of kDataFileBases.
  Bytes& of(std::string_view base);
  const Bytes& of(std::string_view base) const;
};

// The files a model gives, as the manager writes them.
SystemImages ImagesOf(const CityModel& model);

// Applies each patch where its "from" bytes still stand; one that no longer applies (the
// city was edited after it was dumped) is reported.
void ApplyPatches(const std::vector<BytePatch>& patches, SystemImages& images,
                  SourceErrors& errors);

// True when some data file of the system exists in the directory.
bool AnyDataFileExists(const FileSystem& directory, std::string_view extension);

// Replaces the eight files together or not at all (platform/file_set.h). Returns the
// failure's text, empty when the system was written.
std::string WriteSystem(const SystemImages& images, FileSystem& directory,
                        std::string_view extension);

// The system as the program loads it (LoadCoreData, then LoadOtherData).
void LoadSystemModel(const FileSystem& directory, const std::string& extension, CityModel& model,
                     DatabaseMessages& messages);

}  // namespace qv::city

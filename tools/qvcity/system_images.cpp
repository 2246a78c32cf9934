/*
 * Builds the data files of a system as byte images, patches them and writes them as one set. The
 * position of a base name in kDataFileBases is also the position of its image, and every access
 * and file name here follows from that one list. ApplyPatches changes the images in place, so it
 * belongs after ImagesOf, which starts from fresh images, and before WriteSystem.
 */
#include "system_images.h"

#include <algorithm>

#include "database/file_names.h"
#include "database/load_system.h"
#include "database/table_images.h"
#include "database/travel_settings.h"
#include "platform/file_set.h"

namespace qv::city {

namespace {

// An unknown base gives the size of the list, one past the last index. ApplyPatches tests for that
// value before it asks for an image; in SystemImages::of it makes at() throw.
std::size_t IndexOf(std::string_view base) {
  return static_cast<std::size_t>(std::find(kDataFileBases.begin(), kDataFileBases.end(), base) -
                                  kDataFileBases.begin());
}

}  // namespace

Bytes& SystemImages::of(std::string_view base) {
  return files.at(IndexOf(base));
}
const Bytes& SystemImages::of(std::string_view base) const {
  return files.at(IndexOf(base));
}

SystemImages ImagesOf(const CityModel& model) {
  SystemImages images;
  images.of(kGeneralFile) = GeneralImage(model);
  images.of(kSubwayFile) = CoreStopNamesImage(model);
  images.of(kDirectFile) = LineOptionsImage(model);
  images.of(kThreeFile) = TransferCacheImage(model.transferCache);
  images.of(kNortonFile) = AliasesImage(model, model.aliasCount);
  images.of(kRalphFile) = RouteStopsImage(model);
  images.of(kAliceFile) = OtherRoutesImage(model);
  images.of(kCramdonFile) = OtherStopNamesImage(model);
  return images;
}

void ApplyPatches(const std::vector<BytePatch>& patches, SystemImages& images,
                  SourceErrors& errors) {
  for (const BytePatch& patch : patches) {
    if (IndexOf(patch.file) == kDataFileBases.size()) continue;  // reported by the reader
    Bytes& image = images.of(patch.file);
    const auto offset = static_cast<std::size_t>(patch.offset);
    // The offset is tested first so that the unsigned subtraction cannot wrap. For an image of 100
    // bytes, offset 98 leaves 2, so 3 "from" bytes do not fit. A negative offset becomes a huge
    // number in the cast and fails the first test.
    const bool fits = offset <= image.size() && patch.from.size() <= image.size() - offset;
    if (!fits || !std::equal(patch.from.begin(), patch.from.end(), image.begin() + patch.offset)) {
      errors.Add(kGeneralToml, patch.line,
                 "this patch of " + patch.file +
                     " no longer applies: the city changed since it "
                     "was dumped (remove the patch, or dump the system again)");
      // Only this patch is dropped; those before it stay applied and those after it are still
      // tried, so each patch that fails is reported.
      continue;
    }
    std::copy(patch.to.begin(), patch.to.end(), image.begin() + patch.offset);
  }
}

bool AnyDataFileExists(const FileSystem& directory, std::string_view extension) {
  return std::any_of(kDataFileBases.begin(), kDataFileBases.end(), [&](std::string_view base) {
    return directory.Exists(DataFileName(base, extension));
  });
}

std::string WriteSystem(const SystemImages& images, FileSystem& directory,
                        std::string_view extension) {
  std::vector<FileChange> changes;
  for (std::size_t k = 0; k < kDataFileBases.size(); ++k) {
    changes.push_back({DataFileName(kDataFileBases[k], extension), images.files[k]});
  }
  const FileSetResult result = ReplaceFileSet(directory, changes);
  if (result.ok()) return {};
  // A returned text does not always mean that the old system stays. When the change was recorded,
  // the new files take their place at the next reading, and the message says so.
  return "cannot write " + directory.Resolve(result.failedName) + " (error " +
         std::to_string(result.write.code) + ")" +
         (result.recorded ? "; the new system lands whole at its next reading" : "");
}

void LoadSystemModel(const FileSystem& directory, const std::string& extension, CityModel& model,
                     DatabaseMessages& messages) {
  LoadSystemFiles(model, directory, extension, messages);
}

}  // namespace qv::city

// Reads the fuzz input as a zipped feed, as qvcity import-gtfs does: every entry it uses
// unpacked within the bounds (one file, all files, the compression ratio), duplicates and
// encrypted entries refused. Nothing may crash or read out of bounds, and no text held may
// pass the bounds.

#include <cstddef>
#include <cstdint>

#include "feed_files.h"
#include "import_error.h"
#include "system_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  fuzz::PutScratchFile("feed.zip", data, size);
  // The default bounds with a lower floor, so a small bomb is refused as soon as it passes.
  gtfs::FeedBounds bounds;
  bounds.compressionFloor = 256 * 1024;
  try {
    const gtfs::FeedFiles feed =
        gtfs::ReadFeedFiles(fuzz::ScratchDirectory() + "/feed.zip", bounds);
    std::uint64_t held = 0;
    for (const auto& [name, file] : feed.files) {
      fuzz::Require(file.text.size() <= bounds.largestFile);
      held += file.text.size();
    }
    fuzz::Require(held <= bounds.largestFeed);
  } catch (const gtfs::ImportError&) {
  }
  return 0;
}

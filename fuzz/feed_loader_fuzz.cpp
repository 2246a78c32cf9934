// Reads the fuzz input as a feed in a directory, as qvcity import-gtfs does, and loads it:
// agency, stops, routes, trips, stop times, calendar, calendar dates, frequencies and
// transfers, each parsed and linked. Nothing may crash, read out of bounds or loop for
// ever; a feed the loader cannot use is refused with its message.
//
// Input: nine little-endian 16-bit lengths (agency.txt, stops.txt, routes.txt, trips.txt,
// stop_times.txt, calendar.txt, calendar_dates.txt, frequencies.txt, transfers.txt; 0xFFFF:
// the file is missing), then the files' bytes.

#include <cstddef>
#include <cstdint>

#include "feed_loader.h"
#include "import_error.h"
#include "system_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  if (!fuzz::PutFramedFiles(
          data, size,
          {"agency.txt", "stops.txt", "routes.txt", "trips.txt", "stop_times.txt", "calendar.txt",
           "calendar_dates.txt", "frequencies.txt", "transfers.txt"})) {
    return 0;
  }
  try {
    const gtfs::Feed feed = gtfs::LoadFeed(gtfs::ReadFeedFiles(fuzz::ScratchDirectory()));
  } catch (const gtfs::ImportError& error) {
    fuzz::Require(error.what()[0] != '\0');
  }
  return 0;
}

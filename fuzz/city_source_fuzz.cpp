// Reads the fuzz input as a city source, as qvcity compile does: general.toml, core.toml,
// routes.toml and aliases.toml cut from the input, bounded and checked before the TOML
// library sees them, then read into the source. Nothing may crash, overflow the stack or
// read out of bounds; a refused source has its errors.
//
// Input: four little-endian 16-bit lengths (general, core, routes, aliases; 0xFFFF: the file
// is missing), then the files' bytes, as the system fuzzers frame theirs.

#include <cstddef>
#include <cstdint>

#include "source_reader.h"
#include "system_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  if (!fuzz::PutFramedFiles(data, size,
                            {"general.toml", "core.toml", "routes.toml", "aliases.toml"})) {
    return 0;
  }
  city::SourceErrors errors;
  const city::CitySource source = city::ReadCitySource(fuzz::ScratchDirectory(), errors);
  for (const city::SourceError& error : errors.all()) fuzz::Require(!error.message.empty());
  return 0;
}

#pragma once
// The input framing shared by the system fuzzers, and the load they start from.
//
// Input: eight little-endian 16-bit lengths, in the order general, subway, direct, three,
// norton, ralph, alice, cramdon (0xFFFF: the file is missing), then the files' bytes one
// after another; a file gets what is left when the input runs short. make_seeds.py writes
// seeds in this framing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv::fuzz {

class SilentMessages : public DatabaseMessages {
 public:
  void ShowMessage(std::string_view) override {}
  void ShowFatalMessage(std::string_view) override {}
  void ShowStatus(std::string_view) override {}
  void ReportNameFileError(int) override {}
};

// A scratch directory of this process (in /dev/shm where it can be).
const std::string& ScratchDirectory();

// Writes one file of the scratch directory with plain writes: the code under test reads it,
// and a replacement's fsync would only slow the fuzzer.
void PutScratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size);

// Cuts files out of the input into the scratch directory, framed as the system files are
// (one 16-bit length for each name, 0xFFFF: missing, then the bytes); false when the input
// is too short to hold the lengths.
bool PutFramedFiles(const std::uint8_t* data, std::size_t size,
                    const std::vector<std::string>& names);

// Cuts the eight ".tr1" data files out of the input into the scratch directory; false when
// the input is too short to hold the lengths.
bool PutSystemFiles(const std::uint8_t* data, std::size_t size);

// Loads the scratch directory's ".tr1" system as the program's start does.
void LoadScratchSystem(CityModel& model);

// Traps (a crash the fuzzer reports) unless condition holds.
void Require(bool condition);

}  // namespace qv::fuzz

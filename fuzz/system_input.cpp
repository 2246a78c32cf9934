/*
 * Turns one fuzz input into files in a scratch directory and loads them as a system. The lengths
 * at the head of the input are read first, then the bytes behind them are dealt out in name order.
 * The directory is shared by every run in the process, so a run must put its files before it loads
 * them.
 */
#include "system_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "database/file_names.h"
#include "database/load_system.h"

namespace qv::fuzz {

// The directory is made on the first call and its name kept for the life of the process; mkdtemp
// replaces the X's of the pattern in place.
const std::string& ScratchDirectory() {
  static const std::string directory = [] {
    const char* shm = "/dev/shm";
    std::string pattern = std::string(access(shm, W_OK) == 0 ? shm : "/tmp") + "/qvfuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return directory;
}

void PutScratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
  const std::string path = ScratchDirectory() + "/" + name;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) std::abort();
  // write may take fewer bytes than asked, so the rest is offered again until none is left.
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n <= 0) std::abort();
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  close(fd);
}

bool PutFramedFiles(const std::uint8_t* data, std::size_t size,
                    const std::vector<std::string>& names) {
  constexpr std::size_t kMissing = 0xFFFF;
  const std::size_t header = 2 * names.size();
  if (size < header) return false;
  std::size_t offset = header;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The low byte comes first: the bytes 0x05 0x01 give 0x0105, a length of 261.
    const std::size_t length = data[2 * i] | (data[2 * i + 1] << 8);
    if (length == kMissing) {
      // An earlier run may have left a file of this name, which would otherwise be loaded as if it
      // were part of this input.
      unlink((ScratchDirectory() + "/" + names[i]).c_str());
      continue;
    }
    // offset never passes size, so the subtraction cannot wrap; once the input is used up, the
    // remaining files are written empty.
    const std::size_t take = std::min(length, size - offset);
    PutScratchFile(names[i], data + offset, take);
    offset += take;
  }
  return true;
}

bool PutSystemFiles(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> names;
  for (std::string_view base : {kGeneralFile, kSubwayFile, kDirectFile, kThreeFile, kNortonFile,
                                kRalphFile, kAliceFile, kCramdonFile}) {
    names.push_back(DataFileName(base, ".tr1"));
  }
  return PutFramedFiles(data, size, names);
}

void LoadScratchSystem(CityModel& model) {
  const FileSystem files(ScratchDirectory());
  SilentMessages messages;
  LoadSystemFiles(model, files, ".tr1", messages);
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace qv::fuzz

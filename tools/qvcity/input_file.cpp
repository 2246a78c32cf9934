#include "input_file.h"

#include "platform/file_system.h"

namespace qv::city {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes >= 1024 * kMiB && bytes % (1024 * kMiB) == 0) {
    return std::to_string(bytes / (1024 * kMiB)) + " GiB";
  }
  return std::to_string(bytes / kMiB) + " MiB";
}

InputText ReadInputFile(const std::string& path, std::size_t maxBytes) {
  // One byte more than the bound tells a file of the bound from a larger one.
  const ReadResult read = ReadRegularFile(path, maxBytes + 1);
  InputText input;
  if (read.code == io::kAccessDenied) {
    input.problem = "is not a regular file";
  } else if (!read.ok()) {
    input.problem = "cannot be read";
  } else if (read.bytes.size() > maxBytes) {
    input.problem = "is larger than " + SizeText(maxBytes);
  } else {
    input.text.assign(read.bytes.begin(), read.bytes.end());
  }
  return input;
}

}  // namespace qv::city

#include "input_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  InputText input;
  const int fd = OpenRegularForReading(path);
  if (fd < 0) {
    input.problem = errno == EISDIR ? "is not a regular file" : "cannot be read";
    return input;
  }
  // Read straight into the text, sized once from the file's size: one byte more than the
  // bound tells a file of the bound from a larger one.
  struct stat info {};
  const std::size_t want =
      ::fstat(fd, &info) == 0 ? std::min<std::size_t>(info.st_size, maxBytes) + 1 : maxBytes + 1;
  std::string& text = input.text;
  text.resize(want);
  std::size_t done = 0;
  for (;;) {
    if (done == text.size()) {
      if (done > maxBytes) break;
      text.resize(std::min(maxBytes + 1, done * 2));  // the file grew while it was read
    }
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      input.problem = "cannot be read";
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  if (input.ok() && done > maxBytes) input.problem = "is larger than " + SizeText(maxBytes);
  if (!input.ok()) text.clear();
  return input;
}

}  // namespace qv::city

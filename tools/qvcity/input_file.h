#pragma once
// qvcity's input files (a city source, the import's rules, a feed's files): read only when
// each is a regular file, opened without blocking, and no further than a bound, so a named
// pipe cannot hang the command and /dev/zero cannot fill the memory.

#include <cstddef>
#include <string>

namespace qv::city {

struct InputText {
  std::string text;
  // Empty when the file was read; otherwise what kept it from being read, for a message:
  // "cannot be read", "is not a regular file", "is larger than 16 MiB".
  std::string problem;
  bool ok() const { return problem.empty(); }
};

InputText ReadInputFile(const std::string& path, std::size_t maxBytes);

// "16 MiB", "1 GiB": a bound as the messages name it.
std::string SizeText(std::size_t bytes);

}  // namespace qv::city

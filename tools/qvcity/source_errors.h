#pragma once
// The problems found in a city source, each with its file and line, in the order found.

#include <string>
#include <string_view>
#include <vector>

namespace qv::city {

struct SourceError {
  std::string file;  // as the source names it, e.g. "core.toml"
  int line = 0;      // 0: the file as a whole
  std::string message;
};

class SourceErrors {
 public:
  void Add(std::string_view file, int line, std::string message);
  bool empty() const { return errors_.empty(); }
  const std::vector<SourceError>& all() const { return errors_; }

 private:
  std::vector<SourceError> errors_;
};

// "DIR/core.toml:12: message", the form compilers use, so editors can jump to the line.
std::string FormatError(const SourceError& error, std::string_view sourceDir);

}  // namespace qv::city

/*
 * Collects the errors of a city source in the order they are added, and formats one as
 * "dir/file:12: message".
 */
#include "source_errors.h"

namespace qv::city {

void SourceErrors::Add(std::string_view file, int line, std::string message) {
  errors_.push_back({std::string(file), line, std::move(message)});
}

std::string FormatError(const SourceError& error, std::string_view sourceDir) {
  std::string text(sourceDir);
  if (!text.empty() && text.back() != '/') text += '/';
  text += error.file;
  // A line of 0 stands for the file as a whole.
  if (error.line > 0) text += ":" + std::to_string(error.line);
  return text + ": " + error.message;
}

}  // namespace qv::city

#pragma once
// A CitySource as the text of its four files, in the form the source reader reads: the
// optional keys appear only when they hold something.

#include <string>
#include <vector>

#include "city_source.h"

namespace qv::city {

struct SourceTexts {
  std::string general;
  std::string core;
  std::string routes;
  std::string aliases;
};

SourceTexts WriteSourceTexts(const CitySource& city);

// What in the directory keeps the four files from being written, one text each: a file that
// is no regular file (always), a link or a file that differs from its text (unless force).
std::vector<std::string> SourcesInTheWay(const SourceTexts& texts, const std::string& directory,
                                         bool force);

// Writes the four files into the directory (made when missing), each replaced atomically
// (a link in its place is replaced, never followed); the first failure's text, empty when
// all were written.
std::string WriteSourceFiles(const SourceTexts& texts, const std::string& directory);

}  // namespace qv::city

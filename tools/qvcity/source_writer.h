#pragma once
// A CitySource as the text of its four files, in the form the source reader reads: the
// optional keys appear only when they hold something.

#include <string>

#include "city_source.h"

namespace qv::city {

struct SourceTexts {
  std::string general;
  std::string core;
  std::string routes;
  std::string aliases;
};

SourceTexts WriteSourceTexts(const CitySource& city);

// Writes the four files into the directory (made when missing); the first failure's text,
// empty when all were written.
std::string WriteSourceFiles(const SourceTexts& texts, const std::string& directory);

}  // namespace qv::city

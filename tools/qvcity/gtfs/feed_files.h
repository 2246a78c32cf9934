#pragma once
// The text files of a feed, from a zip or a directory. Names are matched without regard to
// case and to the folder they sit in (feeds are often zipped with their folder); the
// "__MACOSX" copies and hidden files that archivers add are ignored.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gtfs {

struct FeedText {
  std::string name;  // the file's name in the feed, for messages: "stops.txt"
  std::string text;  // UTF-8
};

struct FeedFiles {
  std::map<std::string, FeedText> files;  // by lower-case base name
  std::vector<std::string> warnings;      // files read as Latin-1

  const FeedText* Find(const std::string& baseName) const;
};

// Reads the files the importer uses. Throws ImportError when the feed cannot be read.
FeedFiles ReadFeedFiles(const std::string& path);

}  // namespace qv::gtfs

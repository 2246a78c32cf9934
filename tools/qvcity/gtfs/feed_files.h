#pragma once
// The text files of a feed, from a zip or a directory. Names are matched without regard to
// case and to the folder they sit in (feeds are often zipped with their folder); the
// "__MACOSX" copies and hidden files that archivers add are ignored.

#include <cstdint>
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

// What a feed may unpack to. A feed this large holds far more than a city's limits, and a
// zip can claim any size: each bound is checked on the bytes as they come, not on what the
// zip declares.
struct FeedBounds {
  std::uint64_t largestFile = std::uint64_t{1} << 30;  // one file, as text
  std::uint64_t largestFeed = std::uint64_t{1} << 30;  // all the files the import reads
  // Text packs to a tenth or so; a hundredfold is no feed but a bomb. A file is never
  // refused for it before it passes compressionFloor bytes.
  std::uint64_t mostCompression = 100;
  std::uint64_t compressionFloor = std::uint64_t{16} << 20;
};

// Reads the files the importer uses. Throws ImportError when the feed cannot be read or
// passes a bound.
FeedFiles ReadFeedFiles(const std::string& path, const FeedBounds& bounds = {});

}  // namespace qv::gtfs

#pragma once
// Reads a feed's files into its tables. A missing required file or column stops the import
// (ImportError naming it); a row that cannot be used is skipped and counted by its kind.

#include "feed.h"
#include "feed_files.h"

namespace qv::gtfs {

Feed LoadFeed(const FeedFiles& files);

}  // namespace qv::gtfs

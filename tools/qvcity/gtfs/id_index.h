#pragma once
// A feed's ids (stop_id, trip_id, ...) to the indexes of their rows, looked up by a field's
// view. Open addressing over a small array of hashes: stop_times.txt looks up a stop for each
// of its rows, and a probe of one array is cheaper than a chain of nodes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "feed.h"

namespace qv::gtfs {

class IdIndex {
 public:
  // The index given to id; kNone when it has none.
  int Find(std::string_view id) const;
  bool Contains(std::string_view id) const { return Find(id) != kNone; }
  // Gives id the index unless it has one already; the index it has after.
  int Insert(std::string_view id, int index);

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::int32_t entry = kNone;  // into entries_; kNone: the slot is free
  };
  struct Entry {
    std::string id;
    int index;
  };

  // The slot that holds id, or the free slot where it would go.
  std::size_t SlotOf(std::string_view id, std::uint32_t hash) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two of them, at most half in use
  std::vector<Entry> entries_;
};

}  // namespace qv::gtfs

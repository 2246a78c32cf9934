/*
 * A hash table with linear probing that maps ids to row numbers. The slots hold only a hash and an
 * entry number, while the ids themselves lie in entries_ in the order of insertion, so growing
 * moves slots and no strings.
 */
#include "id_index.h"

#include <algorithm>
#include <functional>

namespace qv::gtfs {

namespace {

std::uint32_t HashOf(std::string_view id) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
}

}  // namespace

// Needs at least one free slot, or the loop would not end for an unknown id; Insert sees to that
// by growing first, and Find by its test for an empty table.
std::size_t IdIndex::SlotOf(std::string_view id, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == kNone || (slot.hash == hash && entries_[slot.entry].id == id)) return at;
  }
}

int IdIndex::Find(std::string_view id) const {
  if (slots_.empty()) return kNone;
  const Slot& slot = slots_[SlotOf(id, HashOf(id))];
  return slot.entry == kNone ? kNone : entries_[slot.entry].index;
}

int IdIndex::Insert(std::string_view id, int index) {
  // Grows before the ninth id goes into 16 slots, as 2 * 9 > 16. It must come before the slot is
  // looked up, because growing replaces the array.
  if (2 * (entries_.size() + 1) > slots_.size()) Grow();
  const std::uint32_t hash = HashOf(id);
  Slot& slot = slots_[SlotOf(id, hash)];
  if (slot.entry != kNone) return entries_[slot.entry].index;
  slot = {hash, static_cast<std::int32_t>(entries_.size())};
  entries_.push_back({std::string(id), index});
  return index;
}

void IdIndex::Grow() {
  const std::vector<Slot> old = std::move(slots_);
  slots_.assign(std::max<std::size_t>(16, 2 * old.size()), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == kNone) continue;
    // The ids are known to differ, so the first free slot will do, without comparing strings.
    std::size_t at = slot.hash & mask;
    while (slots_[at].entry != kNone) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace qv::gtfs

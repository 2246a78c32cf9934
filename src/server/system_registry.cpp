/*
 * Keeps one entry per slot and swaps in a new load when the slot's files change. Each entry pairs
 * the outcome of a load with the file stamps taken before it, and CheckForChanges compares those
 * stamps with fresh ones. Lookups copy out of the entries under the mutex, so a caller's shared
 * pointer keeps its answerer alive across a swap.
 */
#include "server/system_registry.h"

namespace qv {

std::array<SystemSlot, SystemSlot::kCount> AllSlots() {
  return {SystemSlot::BuiltIn(), *SystemSlot::User(1), *SystemSlot::User(2), *SystemSlot::User(3)};
}

SystemRegistry::SystemRegistry(std::string directory)
    : directory_(std::move(directory)), files_(directory_) {
  const auto slots = AllSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    entries_[i] = LoadEntry(slots[i], StampSystemFiles(files_, slots[i]));
  }
}

SystemRegistry::Entry SystemRegistry::LoadEntry(SystemSlot slot, const SystemStamps& stamps) const {
  Entry entry;
  entry.stamps = stamps;
  // The stamps are kept even without an answerer, so an empty slot or a failed load is tried again
  // only after its files change.
  if (NoFiles(stamps)) return entry;
  SystemLoad load = SharedSystemAnswerer::Load(directory_, slot);
  if (load.answerer) {
    entry.state = SystemState::kReady;
    entry.answerer = std::move(load.answerer);
  } else if (load.defined) {
    entry.state = SystemState::kUnavailable;
    entry.problem = load.problem;
  }
  return entry;
}

SystemLookup SystemRegistry::Find(SystemSlot slot) const {
  const std::lock_guard lock(mutex_);
  // entries_ is filled in AllSlots order, so user system n must sit at index n.
  const Entry& entry = entries_[slot.userNumber()];
  return {entry.state, entry.answerer, entry.problem};
}

std::vector<SystemSummary> SystemRegistry::Summaries() const {
  const std::lock_guard lock(mutex_);
  std::vector<SystemSummary> summaries;
  for (const Entry& entry : entries_) {
    if (entry.answerer) summaries.push_back(entry.answerer->Summary());
  }
  return summaries;
}

void SystemRegistry::CheckForChanges() {
  const auto slots = AllSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SystemStamps now = StampSystemFiles(files_, slots[i]);
    std::shared_ptr<SharedSystemAnswerer> old;
    {
      const std::lock_guard lock(mutex_);
      Entry& entry = entries_[i];
      if (now == entry.stamps) {
        entry.pending.reset();
        continue;
      }
      // A compile or a save writes the files one after another: wait until they rest.
      if (entry.pending != now) {
        // With stamps A loaded, a first look at B only notes B; a second look at B loads it, while
        // C would restart the wait.
        entry.pending = now;
        continue;
      }
      old = entry.answerer;
    }
    // From here the old load writes no transfer cache over the new files.
    if (old) old->Retire();
    Entry loaded = LoadEntry(slots[i], now);
    if (StampSystemFiles(files_, slots[i]) != now) {
      // Written again during the load: look again next time.
      const std::lock_guard lock(mutex_);
      entries_[i].pending = std::nullopt;
      continue;
    }
    const std::lock_guard lock(mutex_);
    entries_[i] = std::move(loaded);
  }
}

}  // namespace qv

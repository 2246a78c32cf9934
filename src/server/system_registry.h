#pragma once
// The four systems of the data directory as the server answers for them. A system whose
// files change on disk is loaded again once they have stayed unchanged for one look; the
// new load takes the requests that come after it, while requests under way finish on the
// old one (each holds its answerer).

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/file_stamps.h"
#include "server/shared_system_answerer.h"

namespace qv {

enum class SystemState {
  kNone,         // no system is defined in the slot
  kReady,        // answering
  kUnavailable,  // its files are there but cannot be loaded (while they are being written)
};

struct SystemLookup {
  SystemState state = SystemState::kNone;
  std::shared_ptr<SystemAnswerer> answerer;  // when ready
  std::string problem;                       // when unavailable: the loader's reasons
};

class SystemRegistry {
 public:
  // Loads every system of the directory.
  explicit SystemRegistry(std::string directory);

  SystemLookup Find(SystemSlot slot) const;
  // The systems that answer, in slot order.
  std::vector<SystemSummary> Summaries() const;

  // Looks at every system's files and reloads what changed and has settled. One caller at
  // a time (the server's watcher).
  void CheckForChanges();

 private:
  struct Entry {
    SystemStamps stamps;                  // of the files as loaded
    std::optional<SystemStamps> pending;  // changed files seen at the last look
    SystemState state = SystemState::kNone;
    std::shared_ptr<SharedSystemAnswerer> answerer;
    std::string problem;
  };

  Entry LoadEntry(SystemSlot slot, const SystemStamps& stamps) const;

  std::string directory_;
  FileSystem files_;
  mutable std::mutex mutex_;  // over entries_; loads run outside it
  std::array<Entry, SystemSlot::kCount> entries_;
};

// The slots in order: the built-in city, then the user systems.
std::array<SystemSlot, SystemSlot::kCount> AllSlots();

}  // namespace qv

#pragma once
// The transfer cache of one loaded system, shared by the workers that answer for it. A
// three-line route any worker's search remembered is offered to every worker's next search,
// and the cache reaches "three" only by the data directory's atomic replace, one write at a
// time, each holding every route remembered before it: two workers never tear the file nor
// drop each other's routes.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "database/records.h"
#include "platform/file_system.h"

namespace qv {

class SharedTransferCache {
 public:
  SharedTransferCache(const TransferCache& loaded, std::string directory, std::string extension);

  // Copies the remembered routes into cache when they changed since version (which is
  // then brought up to date).
  void Refresh(TransferCache& cache, std::uint64_t& version) const;

  // Remembers the routes of grown not remembered yet, while there is room, and writes the
  // cache. False, with the reason in problem, when the write failed: the routes stay
  // remembered for the next write.
  bool Merge(const TransferCache& grown, std::string& problem);

  // A newer load of the system took over (its files changed): nothing more is written.
  void Retire();

 private:
  mutable std::mutex mutex_;
  // Read without the lock first: most requests find nothing new.
  std::atomic<std::uint64_t> version_ = 1;
  bool retired_ = false;
  FileSystem files_;
  std::string extension_;
  TransferCache cache_;
};

}  // namespace qv

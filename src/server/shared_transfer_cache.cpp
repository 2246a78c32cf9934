/*
 * Keeps the common copy of one system's remembered transfers. Merge adds a worker's new entries,
 * raises the version and saves; Refresh copies the whole cache to a worker whose version differs.
 * One mutex guards the copy and the writes.
 */
#include "server/shared_transfer_cache.h"

#include <algorithm>

#include "database/work_files.h"
#include "platform/program_stop.h"

namespace qv {

SharedTransferCache::SharedTransferCache(const TransferCache& loaded, std::string directory,
                                         std::string extension)
    : files_(std::move(directory)), extension_(std::move(extension)), cache_(loaded) {}

void SharedTransferCache::Refresh(TransferCache& cache, std::uint64_t& version) const {
  if (version == version_.load(std::memory_order_acquire)) return;
  const std::lock_guard lock(mutex_);
  cache = cache_;
  // Merge changes the version only under this lock, so the number read here matches the copy just
  // made.
  version = version_.load(std::memory_order_relaxed);
}

bool SharedTransferCache::Merge(const TransferCache& grown, std::string& problem) {
  const std::lock_guard lock(mutex_);
  TransferCache& cache = cache_;
  bool added = false;
  for (int e = 1; e <= grown.transferCount && cache.transferCount < kMaxTransfers; ++e) {
    const auto known = cache.entries.first(cache.transferCount);
    if (std::find(known.begin(), known.end(), grown.entries[e]) != known.end()) continue;
    // Entries count from 1, so the new one goes at the raised count: with 4 held, at 5.
    cache.entries[++cache.transferCount] = grown.entries[e];
    added = true;
  }
  if (!added || retired_) return true;
  // Raised before the save, so a failed write still leaves the new routes on offer to other
  // workers.
  version_.fetch_add(1, std::memory_order_release);
  try {
    SaveTransferCache(cache_, files_, extension_);
  } catch (const ProgramStop& stop) {
    problem = stop.report;
    return false;
  }
  return true;
}

void SharedTransferCache::Retire() {
  const std::lock_guard lock(mutex_);
  retired_ = true;
}

}  // namespace qv

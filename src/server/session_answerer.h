#pragma once
// The answerer of one system: the command line's sessions, one for each request under way,
// each with its own hidden screen and query state and a copy of the model loaded once.

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "server/shared_transfer_cache.h"
#include "server/system_answerer.h"

namespace qv {

class SessionAnswerer;

struct SessionLoad {
  std::unique_ptr<SessionAnswerer> answerer;  // null when the system cannot answer
  bool defined = false;  // its files define a system (which may not have loaded)
  std::string problem;   // the loader's reasons when it did not load
};

class SessionAnswerer : public SystemAnswerer {
 public:
  static SessionLoad Load(const std::string& directory, SystemSlot slot);

  const SystemSummary& Summary() const override { return summary_; }
  RouteReply Route(const RouteRequest& request, Clock::time_point deadline) override;
  StopsReply Stops(const StopsRequest& request) const override;
  // Stops writing the transfer cache: a newer load took over.
  void Retire() { cache_->Retire(); }

 private:
  struct Worker {
    Worker(const std::string& directory, SystemSlot slot) : session(directory, slot, messages) {}
    std::ostringstream messages;  // what the searches would show
    CommandSession session;
    std::uint64_t cacheVersion = 0;
  };

  SessionAnswerer(std::string directory, SystemSlot slot);
  std::unique_ptr<Worker> TakeWorker();
  void ReturnWorker(std::unique_ptr<Worker> worker);
  RouteReply Answer(Worker& worker, const RouteRequest& request, Clock::time_point deadline);

  std::string directory_;
  std::ostringstream loadMessages_;
  Worker loaded_;  // the load every worker's model is copied from; read-only after Load
  SystemSummary summary_;
  std::unique_ptr<SharedTransferCache> cache_;
  std::mutex idleMutex_;
  std::vector<std::unique_ptr<Worker>> idle_;
};

}  // namespace qv

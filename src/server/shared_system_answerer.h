#pragma once
// The answerer of one system: the system loaded once and shared read-only by every worker,
// each request answered by an engine of its own (its own hidden screen, switches, query
// state and copy of the transfer cache), taken from a pool of idle ones.

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "server/shared_transfer_cache.h"
#include "server/system_answerer.h"

namespace qv {

class SharedSystemAnswerer;

struct SystemLoad {
  std::unique_ptr<SharedSystemAnswerer> answerer;  // null when the system cannot answer
  bool defined = false;  // its files define a system (which may not have loaded)
  std::string problem;   // the loader's reasons when it did not load
};

class SharedSystemAnswerer : public SystemAnswerer {
 public:
  static SystemLoad Load(const std::string& directory, SystemSlot slot);

  const SystemSummary& Summary() const override { return summary_; }
  RouteReply Route(const RouteRequest& request, Clock::time_point deadline) override;
  StopsReply Stops(const StopsRequest& request) const override;
  // Stops writing the transfer cache: a newer load took over.
  void Retire() { cache_->Retire(); }

 private:
  // The query state of one request under way.
  class Worker : public DatabaseMessages {
   public:
    Worker(const LoadedSystem& system, const std::string& directory);
    HeadlessPlatform platform;
    Ui ui{platform};
    TravelSettings travel;
    ScreenImage screenSave;
    Engine engine;
    std::uint64_t cacheVersion = 0;
    std::string failure;  // why the search stopped, when the system's files said

   private:
    // What a search shows in passing belongs to the screen: the answer says how it ended.
    void ShowMessage(std::string_view) override {}
    void ShowFatalMessage(std::string_view) override {}
    void ShowStatus(std::string_view) override {}
    void ReportNameFileError(int code) override;
  };

  SharedSystemAnswerer(std::string directory, SystemSlot slot);
  std::unique_ptr<Worker> TakeWorker();
  void ReturnWorker(std::unique_ptr<Worker> worker);
  RouteReply Answer(Worker& worker, const RouteRequest& request, Clock::time_point deadline);

  std::string directory_;
  std::ostringstream loadMessages_;
  CommandSession loader_;  // owns the loaded system; read-only once Load returns
  SystemSummary summary_;
  std::unique_ptr<SharedTransferCache> cache_;
  std::mutex idleMutex_;
  std::vector<std::unique_ptr<Worker>> idle_;
};

}  // namespace qv

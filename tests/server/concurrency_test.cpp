// Many riders at once: the transfer cache every worker grows reaches "three" whole, a
// system whose files change is loaded again without a request lost and only its current
// load writes "three", a file that cannot be read fails the request alone, and a search
// that runs past its limit gives way.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <sstream>

#include "database/records.h"
#include "database/table_images.h"
#include "server/html_text.h"
#include "server/running_server.h"
#include "server/system_registry.h"
#include "support/boston_city.h"
#include "support/city_builder.h"
#include "support/command_run.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

std::set<std::vector<std::uint8_t>> CacheEntries(const TempDir& dir) {
  const std::string bytes = dir.ReadFile("three.tr1");
  std::vector<std::uint8_t> image(TransferCache::kBytes, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
  TransferCache cache;
  DecodeTransferCache(image, cache);
  std::set<std::vector<std::uint8_t>> entries;
  for (int e = 1; e <= cache.transferCount; ++e) {
    const auto from = image.begin() + 1 + (e - 1) * TransferCacheEntry::kBytes;
    entries.insert(std::vector<std::uint8_t>(from, from + TransferCacheEntry::kBytes));
  }
  return entries;
}

// Trips of three core lines: from the Red Line's ends to the Blue Line's stops.
std::vector<std::pair<std::string, std::string>> ThreeLinePairs() {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const char* from : {"alewife", "ashmont", "braintree", "davis", "quincy center"}) {
    for (const char* to : {"wonderland", "orient heights", "maverick", "suffolk downs"}) {
      pairs.emplace_back(from, to);
    }
  }
  return pairs;
}

TEST(ConcurrencyTest, EveryThreeLineRouteAnyWorkerFoundReachesTheTransferCacheFile) {
  const auto pairs = ThreeLinePairs();
  // The routes the command line remembers, one query after another.
  TempDir alone;
  CopyBostonCity(alone.path());
  std::filesystem::remove(alone.File("three.tr1"));
  for (const auto& [from, to] : pairs) {
    Command({"--route", from, to, "--system", "boston", "--dir", alone.path()});
  }
  const auto expected = CacheEntries(alone);
  ASSERT_GE(expected.size(), 10u);

  TempDir dir;
  CopyBostonCity(dir.path());
  std::filesystem::remove(dir.File("three.tr1"));
  RunningServer server(dir.path(), ServerConfig{.workers = 8});
  std::vector<std::thread> riders;
  std::atomic<int> failures = 0;
  for (int r = 0; r < 8; ++r) {
    riders.emplace_back([&, r] {
      httplib::Client client = server.Client();
      for (std::size_t i = r; i < pairs.size() * 3; i += 8) {
        const auto& [from, to] = pairs[i % pairs.size()];
        const std::string target =
            "/api/v1/route?system=boston&from=" + UrlEncode(from) + "&to=" + UrlEncode(to);
        const httplib::Result result = client.Get(target.c_str());
        if (!result || result->status != 200) ++failures;
      }
    });
  }
  for (std::thread& rider : riders) rider.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(CacheEntries(dir), expected);
  // Nothing left beside it but the data files: no torn temporary.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().extension(), ".tr1") << entry.path();
  }
}

// Polls until the condition holds or five seconds pass.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

TEST(ConcurrencyTest, ASystemWhoseFilesChangeIsLoadedAgainWithoutARequestLost) {
  TempDir dir;
  FileSystem files(dir.path());
  CityBuilder first;
  first.general().systemName = FixedString<24>("First City");
  first.Line("red", {"a", "b", "c"}).WriteFiles(files, ".tr2");
  RunningServer server(dir.path(), ServerConfig{.reloadInterval = 10ms});
  const auto name = [&] {
    const httplib::Result result = server.Get("/api/v1/systems");
    return result ? Json::parse(result->body)["systems"][0]["name"].get<std::string>() : "";
  };
  ASSERT_EQ(name(), "First City");

  // Riders keep asking while the city is written anew.
  std::atomic<bool> done = false;
  std::atomic<int> answered = 0;
  std::atomic<int> lost = 0;
  std::vector<std::thread> riders;
  for (int r = 0; r < 4; ++r) {
    riders.emplace_back([&] {
      httplib::Client client = server.Client();
      while (!done) {
        const httplib::Result result = client.Get("/api/v1/route?system=1&from=a&to=c");
        if (!result || (result->status != 200 && result->status != 503))
          ++lost;
        else
          ++answered;
      }
    });
  }
  CityBuilder second;
  second.general().systemName = FixedString<24>("Second City");
  second.Line("blue", {"a", "b", "c", "d"}).WriteFiles(files, ".tr2");
  EXPECT_TRUE(Eventually([&] { return name() == "Second City"; }));
  const Json route = Json::parse(server.Get("/api/v1/route?system=1&from=a&to=d")->body);
  EXPECT_EQ(route["outcome"], "found");
  EXPECT_EQ(route["trips"][0]["legs"][0]["title"], "blue");

  // A file that cannot be read: the system cannot answer until it is whole again.
  dir.WriteFile("subway.tr2", "x");
  EXPECT_TRUE(
      Eventually([&] { return server.Get("/api/v1/route?system=1&from=a&to=d")->status == 503; }));
  second.WriteFiles(files, ".tr2");
  EXPECT_TRUE(
      Eventually([&] { return server.Get("/api/v1/route?system=1&from=a&to=d")->status == 200; }));
  done = true;
  for (std::thread& rider : riders) rider.join();
  EXPECT_EQ(lost, 0);
  EXPECT_GT(answered, 0);
}

TEST(ConcurrencyTest, OnlyTheCurrentLoadOfASystemWritesTheTransferCache) {
  TempDir dir;
  CopyBostonCity(dir.path());
  std::filesystem::remove(dir.File("three.tr1"));
  SystemRegistry systems(dir.path());
  const std::shared_ptr<SystemAnswerer> retired = systems.Find(SystemSlot::BuiltIn()).answerer;
  ASSERT_TRUE(retired);

  // The city written anew, as a compile does; the look that sees it settled loads it again.
  const std::string general = dir.File("general.tr1");
  std::filesystem::last_write_time(general, std::filesystem::last_write_time(general) + 2s);
  systems.CheckForChanges();
  systems.CheckForChanges();
  const std::shared_ptr<SystemAnswerer> current = systems.Find(SystemSlot::BuiltIn()).answerer;
  ASSERT_NE(current, retired);

  // A request under way on the old load finishes there and its search remembers the
  // three-line route, but the file is the new load's.
  const RouteRequest request = std::get<RouteRequest>(
      ParseRouteRequest({{"system", "boston"}, {"from", "alewife"}, {"to", "wonderland"}}));
  const auto deadline = SystemAnswerer::Clock::now() + 30s;
  EXPECT_EQ(retired->Route(request, deadline).status, RouteStatus::kFound);
  EXPECT_FALSE(std::filesystem::exists(dir.File("three.tr1")));
  EXPECT_EQ(current->Route(request, deadline).status, RouteStatus::kFound);
  EXPECT_FALSE(CacheEntries(dir).empty());
}

TEST(ConcurrencyTest, AFileThatCannotBeReadFailsTheRequestWithAJsonErrorAndALogLine) {
  TempDir dir;
  CopyBostonCity(dir.path());
  const std::string names = dir.ReadFile("cramdon.tr1");
  RunningServer server(dir.path(), ServerConfig{.reloadInterval = 10ms});
  // A bus stop: its name is looked up in the stop names file.
  const std::string target = "/api/v1/route?system=boston&from=harvard&to=watertown%20square";
  const auto status = [&] {
    const httplib::Result result = server.Get(target);
    return result ? result->status : -1;
  };
  ASSERT_EQ(status(), 200);

  // The stop names file gives way to a folder, which loads but cannot be read.
  std::filesystem::remove(dir.File("cramdon.tr1"));
  std::filesystem::create_directory(dir.File("cramdon.tr1"));
  EXPECT_TRUE(Eventually([&] { return status() == 500; }));
  const httplib::Result failed = server.Get(target);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, 500);
  EXPECT_TRUE(failed->get_header_value("Content-Type").starts_with("application/json"));
  EXPECT_EQ(Json::parse(failed->body),
            Json::parse(R"({"error": {"status": 500, "message": "the answer failed"}})"));
  // Only that request failed: the server answers on, and again once the file is whole.
  EXPECT_EQ(server.Get("/api/v1/systems")->status, 200);
  std::filesystem::remove(dir.File("cramdon.tr1"));
  dir.WriteFile("cramdon.tr1", names);
  EXPECT_TRUE(Eventually([&] { return status() == 200; }));

  server.Stop();
  const std::string log = server.log();
  EXPECT_NE(log.find("qvdir: Error reading data file cramdon (Error: 5) (/api/v1/route)\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(" GET /api/v1/route 500 "), std::string::npos) << log;
}

TEST(ConcurrencyTest, ASearchPastItsLimitIsCancelledWithServiceUnavailable) {
  TempDir dir;
  CopyBostonCity(dir.path());
  RunningServer server(dir.path(), ServerConfig{.searchLimit = 0ms});
  const httplib::Result result =
      server.Get("/api/v1/route?system=boston&from=watertown%20square&to=wonderland");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 503) << result->body;
  EXPECT_EQ(Json::parse(result->body)["outcome"], "cancelled");
  // A search that never waits is answered by the same workers afterwards.
  const Json answer =
      Json::parse(server.Get("/api/v1/route?system=boston&from=harvard&to=kenmore")->body);
  EXPECT_EQ(answer["outcome"], "found");
}

}  // namespace
}  // namespace qv

// Over every ordered pair of Boston's stop names in each day and weekday setting: no query
// ends "Your Route Not Found" while the other network alone joins the two stops, and every
// pair that found a trip before the other network was tried alone finds the same trip.
//
// tests/engine/data/boston_not_found.txt holds, for each setting, the pairs that found no
// trip before that (as "setting first second" by index in the stop list) and a digest of
// the trips of all the others. QV_WRITE_NOT_FOUND=FILE writes that file from the program
// as built (it was written from the program before the change, on the same Boston city).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "cli/route.h"
#include "cli/session.h"
#include "engine/query_driver.h"
#include "engine/stops.h"
#include "engine/trip_text.h"
#include "support/boston_city.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

constexpr const char* kGoldenFile = QV_SOURCE_DIR "/tests/engine/data/boston_not_found.txt";
constexpr int kSettings = 4;  // bit 0: night, bit 1: weekend

using Pair = std::tuple<int, int, int>;  // setting, first, second

std::uint64_t Fnv(std::uint64_t hash, const std::string& text) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// One thread's share: the sessions answer as the command line does.
struct Share {
  std::vector<Pair> notFound;
  std::vector<std::string> problems;
  // The trips of the pairs found, by pair, for the digest.
  std::vector<std::pair<Pair, std::string>> found;
};

void Answer(const std::string& directory, const CityModel& loaded,
            const std::vector<ListedStop>& stops, int slice, int slices, Share& share) {
  const int count = static_cast<int>(stops.size());
  // A session of its own for each query, as each command line has, with the city as it was
  // loaded (the transfer cache included).
  auto ask = [&](int setting, int a, int b, bool ignoreCore) {
    std::ostringstream err;
    CommandSession session(directory, SystemSlot::BuiltIn(), err);
    session.loaded.Replace(loaded);
    ResetAfterLoad(session.engine);
    session.travel = TravelSettings{.dayTravel = (setting & 1) == 0,
                                    .weekdayTravel = (setting & 2) == 0,
                                    .ignoreCore = ignoreCore};
    const QueryResult result = AskForRoute(session.engine, stops[static_cast<std::size_t>(a)].name,
                                           stops[static_cast<std::size_t>(b)].name)
                                   .result;
    return std::pair(result, TripsText(session.city(), result));
  };
  for (int a = slice; a < count; a += slices) {
    for (int b = 0; b < count; ++b) {
      if (a == b) continue;
      for (int setting = 0; setting < kSettings; ++setting) {
        const auto [result, text] = ask(setting, a, b, false);
        const Pair pair{setting, a, b};
        if (result.outcome == QueryOutcome::kShown) {
          std::string trips;
          for (const std::string& trip : text) trips += trip + ";";
          share.found.emplace_back(pair, trips);
          continue;
        }
        if (result.outcome != QueryOutcome::kNotFound) continue;
        share.notFound.push_back(pair);
        if (ask(setting, a, b, true).first.outcome == QueryOutcome::kShown) {
          share.problems.push_back(stops[static_cast<std::size_t>(a)].name.str() + " -> " +
                                   stops[static_cast<std::size_t>(b)].name.str() + " (setting " +
                                   std::to_string(setting) + "): not found, found with Ignore");
        }
      }
    }
  }
}

struct Golden {
  std::set<Pair> notFound;
  std::uint64_t digest = 0;
};

Golden ReadGolden() {
  Golden golden;
  std::ifstream in(kGoldenFile);
  std::string word;
  while (in >> word) {
    if (word == "digest") {
      in >> std::hex >> golden.digest >> std::dec;
    } else {
      int first = 0;
      int second = 0;
      in >> first >> second;
      golden.notFound.emplace(std::stoi(word), first, second);
    }
  }
  return golden;
}

TEST(BostonNotFound, EveryPairWithATripByTheOtherNetworkFindsIt) {
  TempDir dir;
  CopyBostonCity(dir.path());
  std::ostringstream err;
  CommandSession session(dir.path(), SystemSlot::BuiltIn(), err);
  ASSERT_TRUE(session.Load());
  const std::vector<ListedStop> stops = DistinctStops(session.city());

  const int slices = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  std::vector<Share> shares(static_cast<std::size_t>(slices));
  std::vector<std::thread> threads;
  for (int slice = 0; slice < slices; ++slice) {
    threads.emplace_back(Answer, dir.path(), std::cref(session.city()), std::cref(stops), slice,
                         slices, std::ref(shares[static_cast<std::size_t>(slice)]));
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<std::pair<Pair, std::string>> found;
  std::set<Pair> notFound;
  for (const Share& share : shares) {
    for (const std::string& problem : share.problems) ADD_FAILURE() << problem;
    found.insert(found.end(), share.found.begin(), share.found.end());
    notFound.insert(share.notFound.begin(), share.notFound.end());
  }
  std::sort(found.begin(), found.end());

  if (const char* out = std::getenv("QV_WRITE_NOT_FOUND")) {
    std::uint64_t digest = 14695981039346656037ull;
    for (const auto& [pair, trips] : found) digest = Fnv(digest, trips);
    std::ofstream file(out);
    for (const auto& [setting, a, b] : notFound) file << setting << ' ' << a << ' ' << b << '\n';
    file << "digest " << std::hex << digest << '\n';
    return;
  }

  // The pairs found before keep their trips; those found now were not found before.
  const Golden golden = ReadGolden();
  ASSERT_FALSE(golden.notFound.empty()) << kGoldenFile;
  std::uint64_t digest = 14695981039346656037ull;
  for (const auto& [pair, trips] : found) {
    if (!golden.notFound.contains(pair)) digest = Fnv(digest, trips);
  }
  EXPECT_EQ(digest, golden.digest) << "a pair found before finds another trip now";
  for (const Pair& pair : notFound) {
    EXPECT_TRUE(golden.notFound.contains(pair))
        << "found before, not now: setting " << std::get<0>(pair) << " " << std::get<1>(pair) << " "
        << std::get<2>(pair);
  }
  std::cout << notFound.size() << " of " << golden.notFound.size()
            << " pairs not found before are still not found\n";
}

}  // namespace
}  // namespace qv

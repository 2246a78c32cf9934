// The log's lines from many workers at once: each arrives whole, once, in the order its
// worker added it, and Flush returns only once they are all written.

#include "server/request_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

namespace qv {
namespace {

TEST(RequestLogTest, EveryLineOfEveryWorkerIsWrittenWholeOnceAndInItsOrder) {
  constexpr int kWorkers = 8;
  constexpr int kLines = 2000;
  std::ostringstream out;
  RequestLog log(out);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&log, w] {
      for (int i = 0; i < kLines; ++i) {
        log.Add("worker " + std::to_string(w) + " line " + std::to_string(i) + "\n");
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  log.Flush();

  std::vector<int> next(kWorkers, 0);
  std::istringstream written(out.str());
  int lines = 0;
  for (std::string line; std::getline(written, line); ++lines) {
    int w = -1;
    int i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "worker %d line %d", &w, &i), 2) << line;
    ASSERT_EQ(line, "worker " + std::to_string(w) + " line " + std::to_string(i));
    ASSERT_EQ(i, next[w]) << line;
    ++next[w];
  }
  EXPECT_EQ(lines, kWorkers * kLines);
}

TEST(RequestLogTest, WhatIsLeftIsWrittenWhenTheLogEnds) {
  std::ostringstream out;
  {
    RequestLog log(out);
    log.Add("first\n");
    log.Add("last\n");
  }
  EXPECT_EQ(out.str(), "first\nlast\n");
}

}  // namespace
}  // namespace qv

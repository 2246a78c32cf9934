// qvdir --serve under load: 64 riders, each on its own keep-alive connection, ask random
// Boston pairs for 30 seconds over the loopback, every answer checked against the command
// line's; side by side, in turns, the same riders ask for a static answer of the same size
// the same server but for its answers, and the HTTP library bare. Prints requests a
// second, the median and 99th percentile, and the ratios of the rates.
//
//   bench_server_load [SECONDS [RIDERS]]   (default 30 s each phase, 64 riders; one rider
//                                           and one worker: what one core answers)

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "cli/command_mode.h"
#include "cli/session.h"
#include "cli/text.h"
#include "engine/stops.h"
#include "server/html_text.h"
#include "server/http_frame.h"
#include "server/web_server.h"
#include "support/boston_city.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kRiders = 64;
constexpr int kPairs = 400;

struct Pair {
  std::string target;    // the API's address
  std::string expected;  // the body every answer must be
};

struct Figures {
  double perSecond = 0;
  double p50 = 0;  // ms
  double p99 = 0;
  long wrong = 0;
  long failed = 0;
};

// The command line's JSON for the pair, or its message when it writes none.
std::string CommandLineAnswer(const std::string& dir, const std::string& from,
                              const std::string& to) {
  std::ostringstream out, err;
  RunCommandMode({"--route", from, to, "--system", "boston", "--dir", dir, "--format", "json"},
                 CommandPlaces{}, out, err);
  return out.str().empty() ? err.str() : Json::parse(out.str()).dump();
}

// The API's answer as the command line gives it.
std::string CommandLinePart(const std::string& body) {
  Json answer = Json::parse(body);
  if (answer.contains("message") && !answer.contains("trips") && !answer.contains("unmatched")) {
    return "qvdir: " + answer["message"].get<std::string>() + "\n";
  }
  answer.erase("outcome");
  answer.erase("text");
  if (answer.contains("trips")) {
    for (Json& trip : answer["trips"]) {
      for (Json& leg : trip["legs"]) leg.erase("colour");
    }
  }
  return answer.dump();
}

// What the riders saw of one server over all its rounds.
struct Sample {
  std::vector<double> latencies;   // ms
  std::vector<double> roundRates;  // requests a second in each round
  long wrong = 0;
  long failed = 0;
  int seconds = 0;
};

// riderCount riders ask the server at port for seconds, each on its own keep-alive
// connection, every answer checked against its pair's.
void Ride(int port, const std::vector<Pair>& pairs, int seconds, int riderCount, Sample& sample) {
  std::vector<std::vector<double>> latencies(riderCount);
  std::atomic<long> wrong = 0;
  std::atomic<long> failed = 0;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  std::vector<std::thread> riders;
  for (int r = 0; r < riderCount; ++r) {
    riders.emplace_back([&, r] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      std::mt19937 random(r + sample.seconds);
      std::uniform_int_distribution<std::size_t> pick(0, pairs.size() - 1);
      while (Clock::now() < end) {
        const Pair& pair = pairs[pick(random)];
        const Clock::time_point start = Clock::now();
        const httplib::Result result = client.Get(pair.target.c_str());
        latencies[r].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result) {
          ++failed;
        } else if (result->body != pair.expected) {
          ++wrong;
        }
      }
    });
  }
  for (std::thread& rider : riders) rider.join();
  std::size_t answered = 0;
  for (const auto& rider : latencies) {
    sample.latencies.insert(sample.latencies.end(), rider.begin(), rider.end());
    answered += rider.size();
  }
  sample.roundRates.push_back(static_cast<double>(answered) / seconds);
  sample.wrong += wrong;
  sample.failed += failed;
  sample.seconds += seconds;
}

Figures FiguresOf(const Sample& sample) {
  std::vector<double> all = sample.latencies;
  std::sort(all.begin(), all.end());
  Figures figures;
  figures.perSecond = static_cast<double>(all.size()) / std::max(1, sample.seconds);
  figures.p50 = all.empty() ? 0 : all[all.size() / 2];
  figures.p99 = all.empty() ? 0 : all[all.size() * 99 / 100];
  figures.wrong = sample.wrong;
  figures.failed = sample.failed;
  return figures;
}

// A server answering every request with body, on a port of its own. With a log file: the
// frame of qvdir --serve around it; without: the library bare.
struct StaticServer {
  StaticServer(const std::string& body, int workers, const std::string& logFile) {
    if (logFile.empty()) {
      http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
      http.set_keep_alive_max_count(1000);
      http.set_tcp_nodelay(true);
      http.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
      });
    } else {
      log.open(logFile);
      frame = std::make_unique<HttpFrame>(http, workers, log);
    }
    http.Get("/api/v1/route", [&body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json; charset=utf-8");
    });
    port = http.bind_to_any_port("127.0.0.1");
    // Its listen queue as long as the frame's, so that no rider's connect waits for a retry.
    if (frame) frame->WidenListenQueue();
    if (listening >= 0) ::listen(listening, SOMAXCONN);
    serving = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~StaticServer() {
    http.stop();
    serving.join();
  }

  httplib::Server http;
  std::ofstream log;
  std::unique_ptr<HttpFrame> frame;
  int listening = -1;  // the bare library's listening socket
  int port = -1;
  std::thread serving;
};

// The ratio of the two rates over all rounds, and of each round to the other server's round
// after it: how far the machine's other work moved the figure.
void PrintRatio(const char* what, const Sample& route, const Sample& other) {
  std::vector<double> ratios;
  for (std::size_t r = 0; r < route.roundRates.size(); ++r) {
    ratios.push_back(route.roundRates[r] / other.roundRates[r]);
  }
  std::sort(ratios.begin(), ratios.end());
  const double all = static_cast<double>(route.latencies.size()) /
                     static_cast<double>(std::max<std::size_t>(1, other.latencies.size()));
  std::printf(
      "route rate / static rate, %s: %.2f (rounds: lowest %.2f, median %.2f, highest %.2f)\n", what,
      all, ratios.front(), ratios[ratios.size() / 2], ratios.back());
}

void Print(const char* what, const Figures& f) {
  std::printf("%-30s %9.0f requests/s   p50 %6.2f ms   p99 %6.2f ms   wrong %ld   failed %ld\n",
              what, f.perSecond, f.p50, f.p99, f.wrong, f.failed);
}

int Run(int seconds, int riderCount) {
  TempDir dir;
  CopyBostonCity(dir.path());
  std::ostringstream loadErr;
  CommandSession session(dir.path(), SystemSlot::BuiltIn(), loadErr);
  if (!session.Load()) return 1;
  const std::vector<ListedStop> stops = DistinctStops(session.city());

  // Each server logs as qvdir --serve does to a journal: a line written a request.
  std::ofstream log(dir.File("route.log"));
  ServerConfig config;
  config.port = 0;
  config.workers = riderCount;  // a worker for each keep-alive connection
  WebServer server(dir.path(), config, log);
  const int port = server.Bind();
  std::thread serving([&] { server.Serve(); });
  httplib::Client client("127.0.0.1", port);
  while (!client.Get("/api/v1/systems")) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  // The pairs, each asked once first (which grows the transfer cache as it will grow) and
  // its answer checked against the command line's on the same directory.
  std::mt19937 random(22);
  std::uniform_int_distribution<std::size_t> pick(0, stops.size() - 1);
  std::vector<Pair> pairs;
  std::size_t bytes = 0;
  int mismatches = 0;
  while (pairs.size() < kPairs) {
    const std::string from = Cp437ToUtf8(stops[pick(random)].name.view());
    const std::string to = Cp437ToUtf8(stops[pick(random)].name.view());
    const std::string target =
        "/api/v1/route?system=boston&from=" + UrlEncode(from) + "&to=" + UrlEncode(to);
    const httplib::Result result = client.Get(target.c_str());
    if (!result || result->status != 200) continue;
    if (CommandLinePart(result->body) != CommandLineAnswer(dir.path(), from, to)) ++mismatches;
    bytes += result->body.size();
    pairs.push_back({target, result->body});
  }
  std::printf(
      "%d random Boston pairs, %d answers unlike the command line's, %zu bytes on average\n",
      kPairs, mismatches, bytes / pairs.size());

  // The static answer, one body of the average size: from the same server but for its
  // answers (threads, settings, headers, checks and log), and, for reference, from the HTTP
  // library as it comes but for the threads, connections kept for 1,000 requests and no
  // small-packet delay.
  const std::string body(bytes / pairs.size(), 'x');
  std::vector<Pair> same;
  for (const Pair& pair : pairs) same.push_back({pair.target, body});
  StaticServer framed(body, riderCount, dir.File("static.log"));
  StaticServer bare(body, riderCount, "");

  // Side by side: the servers take turns in rounds of a second, so that what else the
  // machine does falls on all alike.
  Sample route;
  Sample framedAnswers;
  Sample bareAnswers;
  const int round = 1;
  for (int done = 0; done < seconds; done += round) {
    Ride(port, pairs, round, riderCount, route);
    Ride(framed.port, same, round, riderCount, framedAnswers);
    Ride(bare.port, same, round, riderCount, bareAnswers);
  }
  server.Stop();
  serving.join();

  std::printf("%d riders, keep-alive, loopback, %d s each in rounds of %d s\n", riderCount, seconds,
              round);
  const Figures routeFigures = FiguresOf(route);
  Print("route answers", routeFigures);
  Print("static answer, same server", FiguresOf(framedAnswers));
  Print("static answer, bare library", FiguresOf(bareAnswers));
  PrintRatio("same server", route, framedAnswers);
  PrintRatio("bare library", route, bareAnswers);
  return mismatches == 0 && routeFigures.wrong == 0 && routeFigures.failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  return qv::Run(seconds, argc > 2 ? std::max(1, std::atoi(argv[2])) : qv::kRiders);
}

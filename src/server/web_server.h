#pragma once
// The HTTP server of qvdir --serve: the page, its assets and the JSON API over every
// system of one data directory, each request on a worker thread.
//
//   GET /                   the page (with from and to: the answer written in)
//   GET /answer             the answer alone, as the page's script fetches it
//   GET /static/qvdir.css, /static/qvdir.js
//   GET /api/v1/systems, /api/v1/stops, /api/v1/route   (docs/api.md)
//
// Only GET and HEAD; no request names a file. One log line a request.

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

namespace qv {

// Each open connection holds a worker (the HTTP library's model), so there are many.
inline constexpr int kDefaultWorkers = 64;

struct ServerConfig {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  int workers = 0;  // threads answering; 0: kDefaultWorkers, or one a core when more
  std::chrono::milliseconds searchLimit{2000};     // a search running longer is cancelled
  std::chrono::milliseconds reloadInterval{1000};  // how often the data files are looked at
};

class WebServer {
 public:
  // Loads every system of directory; log gets one line a request.
  WebServer(const std::string& directory, ServerConfig config, std::ostream& log);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // The port now bound (the one asked for, or the one chosen for port 0); -1 on failure.
  int Bind();
  // Pre: Bind succeeded. Answers requests until Stop, which lets requests under way finish.
  void Serve();
  // May be called from any thread, also before Serve runs.
  void Stop();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qv

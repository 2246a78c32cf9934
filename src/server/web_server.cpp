/*
 * Serves the page and the JSON API from a system registry that a second thread keeps up to date.
 * The constructor loads the systems and registers the handlers; after that the order is Bind, then
 * Serve, which blocks while the server listens. Three atomic flags, stopping, serving and served,
 * let Stop work from another thread whatever point Serve has reached.
 */
#include "server/web_server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/answer_view.h"
#include "server/api_documents.h"
#include "server/http_frame.h"
#include "server/page.h"
#include "server/page_assets.h"
#include "server/route_service.h"
#include "server/stop_completion.h"
#include "server/system_registry.h"

namespace qv {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

}  // namespace

struct WebServer::Parts {
  Parts(const std::string& directory, ServerConfig c, std::ostream& log, int workers)
      : config(std::move(c)), systems(directory), frame(http, workers, log) {}

  void Route();
  void Page(const httplib::Request& req, httplib::Response& res, bool whole);
  void Watch();

  ServerConfig config;
  SystemRegistry systems;
  // Must stay above frame: members are built in declaration order, and frame is built from http.
  httplib::Server http;
  HttpFrame frame;

  std::mutex stopMutex;
  std::condition_variable stopped;
  std::atomic<bool> stopping{false};
  std::atomic<bool> serving{false};
  std::atomic<bool> served{false};
};

// Only a from or to parameter starts a search; otherwise the answer stays empty with status 200.
// Without a reply the response is still HTML, with the service's error rendered in the answer's
// place.
void WebServer::Parts::Page(const httplib::Request& req, httplib::Response& res, bool whole) {
  const std::vector<SystemSummary> summaries = systems.Summaries();
  PageQuery query = PageQueryOf(req.params);
  if (query.system.empty() && !summaries.empty()) query.system = SystemId(summaries.front().slot);
  std::string answer;
  int status = 200;
  if (req.has_param("from") || req.has_param("to")) {
    const RouteService service = AnswerRoute(systems, RouteParams(query), config.searchLimit);
    status = service.status;
    answer = service.reply ? RenderAnswer(*service.reply, query) : RenderMessage(service.error);
  }
  res.status = status;
  res.set_content(whole ? RenderPage(summaries, query, answer) : answer, kHtml);
}

void WebServer::Parts::Route() {
  http.Get("/", [this](const auto& req, auto& res) { Page(req, res, true); });
  http.Get("/answer", [this](const auto& req, auto& res) { Page(req, res, false); });
  http.Get("/static/qvdir.css", [](const auto&, auto& res) {
    res.set_content(std::string(PageStyleSheet()), "text/css; charset=utf-8");
  });
  http.Get("/static/qvdir.js", [](const auto&, auto& res) {
    res.set_content(std::string(PageScript()), "text/javascript; charset=utf-8");
  });

  http.Get("/api/v1/systems", [this](const auto&, auto& res) {
    SendJson(res, 200, SystemsDocument(systems.Summaries()));
  });
  http.Get("/api/v1/stops", [this](const httplib::Request& req, httplib::Response& res) {
    const auto parsed = ParseStopsRequest(req.params);
    if (const ParamError* error = std::get_if<ParamError>(&parsed)) {
      return SendError(res, error->status, error->message);
    }
    const StopsRequest& request = std::get<StopsRequest>(parsed);
    const SystemChoice choice = ChooseSystem(systems, request.system);
    if (!choice.answerer) return SendError(res, choice.status, choice.error);
    // One answerer gives both the summary and the matches, so a reload between the two calls
    // cannot mix two loads.
    SendJson(
        res, 200,
        StopsDocument(choice.answerer->Summary(), request.typed, choice.answerer->Stops(request)));
  });
  http.Get("/api/v1/route", [this](const httplib::Request& req, httplib::Response& res) {
    const RouteService service = AnswerRoute(systems, req.params, config.searchLimit);
    if (!service.reply) return SendError(res, service.status, service.error);
    SendJson(res, service.status, service.reply->document);
  });
}

void WebServer::Parts::Watch() {
  std::unique_lock lock(stopMutex);
  // False means the interval ran out and the files are due for a look; true means stopping. The
  // lock is dropped during the look because Stop needs the same mutex and would otherwise wait for
  // a whole load.
  while (!stopped.wait_for(lock, config.reloadInterval, [this] { return stopping.load(); })) {
    lock.unlock();
    systems.CheckForChanges();
    lock.lock();
  }
}

namespace {

// With workers at 0, a machine of 8 hardware threads gets 64 workers and one of 96 gets 96.
// hardware_concurrency may return 0 when it cannot tell, which the maximum covers too.
int WorkersOf(const ServerConfig& config) {
  return config.workers > 0
             ? config.workers
             : std::max(kDefaultWorkers, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

WebServer::WebServer(const std::string& directory, ServerConfig config, std::ostream& log)
    : parts_(std::make_unique<Parts>(directory, config, log, WorkersOf(config))) {
  parts_->Route();
}

WebServer::~WebServer() = default;

int WebServer::Bind() {
  httplib::Server& http = parts_->http;
  const ServerConfig& config = parts_->config;
  int port = config.port;
  if (port == 0) {
    port = http.bind_to_any_port(config.host);
  } else if (!http.bind_to_port(config.host, port)) {
    port = -1;
  }
  if (port > 0) parts_->frame.WidenListenQueue();
  return port;
}

void WebServer::Serve() {
  Parts& parts = *parts_;
  // Serve sets serving and then reads stopping, while Stop sets stopping and then reads serving,
  // so at least one of them sees the other.
  parts.serving = true;
  if (!parts.stopping) {
    std::thread watcher([&parts] { parts.Watch(); });
    parts.http.listen_after_bind();
    parts.frame.FlushLog();
    // Listening can also end without Stop; the watcher would then loop on and join would never
    // return.
    parts.stopping = true;
    parts.stopped.notify_all();
    watcher.join();
  }
  parts.served = true;
}

void WebServer::Stop() {
  Parts& parts = *parts_;
  {
    // Under the mutex the flag cannot change between Watch's test of it and its wait, which would
    // lose the wake-up.
    const std::lock_guard lock(parts.stopMutex);
    parts.stopping = true;
  }
  parts.stopped.notify_all();
  if (!parts.serving) return;  // Serve sees stopping and does not listen
  // The library ignores a stop before it listens.
  while (!parts.http.is_running() && !parts.served) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  parts.http.stop();
}

}  // namespace qv

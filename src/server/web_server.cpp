#include "server/web_server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

#include "platform/visible_text.h"
#include "server/answer_view.h"
#include "server/api_documents.h"
#include "server/page.h"
#include "server/page_assets.h"
#include "server/route_service.h"
#include "server/stop_completion.h"
#include "server/system_registry.h"

namespace qv {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

const httplib::Headers& SecurityHeaders() {
  static const httplib::Headers headers = {
      {"Content-Security-Policy",
       "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; "
       "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'self'; "
       "frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Referrer-Policy", "no-referrer"},
      {"X-Frame-Options", "DENY"},
      {"Cache-Control", "no-store"}};
  return headers;
}

void SendJson(httplib::Response& res, int status, const Json& document) {
  res.status = status;
  res.set_content(document.dump(-1, ' ', false, Json::error_handler_t::replace), kJson);
}

void SendError(httplib::Response& res, int status, const std::string& message) {
  SendJson(res, status, ErrorDocument(status, message));
}

std::size_t HeaderBytes(const httplib::Request& req) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : req.headers) bytes += name.size() + value.size() + 4;
  return bytes;
}

// When the request began, for its log line: set by the check that every request passes
// first, on the thread that answers it.
thread_local std::chrono::steady_clock::time_point requestStart;

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

struct WebServer::Parts {
  Parts(const std::string& directory, ServerConfig c, std::ostream& l)
      : config(std::move(c)), log(l), systems(directory) {}

  void Route();
  void LogRequest(const httplib::Request& req, const httplib::Response& res);
  httplib::Server::HandlerResponse Check(const httplib::Request& req, httplib::Response& res);
  void Page(const httplib::Request& req, httplib::Response& res, bool whole);
  void Watch();

  ServerConfig config;
  std::ostream& log;
  std::mutex logMutex;
  SystemRegistry systems;
  httplib::Server http;

  std::mutex stopMutex;
  std::condition_variable stopped;
  std::atomic<bool> stopping{false};
  std::atomic<bool> serving{false};
  std::atomic<bool> served{false};
};

httplib::Server::HandlerResponse WebServer::Parts::Check(const httplib::Request& req,
                                                         httplib::Response& res) {
  requestStart = std::chrono::steady_clock::now();
  if (req.method != "GET" && req.method != "HEAD") {
    res.set_header("Allow", "GET, HEAD");
    SendError(res, 405, "only GET and HEAD");
  } else if (req.target.size() > kMaxTargetBytes) {
    SendError(res, 414, "the address is too long");
  } else if (HeaderBytes(req) > kMaxHeaderBytes) {
    SendError(res, 431, "the header fields are too long");
  } else if (req.get_header_value<std::uint64_t>("Content-Length") > 0 ||
             req.has_header("Transfer-Encoding")) {
    SendError(res, 413, "a request carries no body");
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

void WebServer::Parts::LogRequest(const httplib::Request& req, const httplib::Response& res) {
  // A request the library refused itself (a request line too long to read) never reached
  // the check that starts the clock.
  char elapsed[48] = " - ms\n";
  if (requestStart != std::chrono::steady_clock::time_point{}) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart)
            .count();
    std::snprintf(elapsed, sizeof elapsed, " %.1f ms\n", ms);
  }
  requestStart = {};
  // One write a line: standard error writes every insertion at once.
  const std::string line = UtcNow() + ' ' + VisibleText(req.method) + ' ' + VisibleText(req.path) +
                           ' ' + std::to_string(res.status) + elapsed;
  const std::lock_guard lock(logMutex);
  log.write(line.data(), static_cast<std::streamsize>(line.size()));
  log.flush();
}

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
  http.set_default_headers(SecurityHeaders());
  http.set_payload_max_length(0);
  // A connection holds its worker while it is kept open: an idle one lets go soon.
  http.set_keep_alive_max_count(100);
  http.set_keep_alive_timeout(2);
  http.set_read_timeout(5, 0);
  http.set_tcp_nodelay(true);  // a small answer goes at once, not after the peer's delayed ack
  http.set_pre_routing_handler([this](const auto& req, auto& res) { return Check(req, res); });
  http.set_logger([this](const auto& req, const auto& res) { LogRequest(req, res); });
  http.set_exception_handler([this](const auto& req, auto& res, std::exception_ptr failure) {
    // The rider learns that it failed; the operator learns why.
    std::string why = "unknown failure";
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      why = error.what();
    } catch (...) {
    }
    {
      const std::lock_guard lock(logMutex);
      log << "qvdir: " << VisibleText(why) << " (" << VisibleText(req.path) << ")\n";
      log.flush();
    }
    SendError(res, 500, "the answer failed");
  });
  http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (req.path.starts_with("/api/")) {
      SendError(res, res.status, res.status == 404 ? "no such address" : "refused");
    } else {
      res.set_content(RenderMessage(res.status == 404 ? "No such page." : "Refused."), kHtml);
    }
  });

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
  while (!stopped.wait_for(lock, config.reloadInterval, [this] { return stopping.load(); })) {
    lock.unlock();
    systems.CheckForChanges();
    lock.lock();
  }
}

WebServer::WebServer(const std::string& directory, ServerConfig config, std::ostream& log)
    : parts_(std::make_unique<Parts>(directory, std::move(config), log)) {
  const int workers =
      parts_->config.workers > 0
          ? parts_->config.workers
          : std::max(kDefaultWorkers, static_cast<int>(std::thread::hardware_concurrency()));
  parts_->http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  parts_->Route();
}

WebServer::~WebServer() = default;

int WebServer::Bind() {
  httplib::Server& http = parts_->http;
  if (parts_->config.port == 0) return http.bind_to_any_port(parts_->config.host);
  return http.bind_to_port(parts_->config.host, parts_->config.port) ? parts_->config.port : -1;
}

void WebServer::Serve() {
  Parts& parts = *parts_;
  parts.serving = true;
  if (!parts.stopping) {
    std::thread watcher([&parts] { parts.Watch(); });
    parts.http.listen_after_bind();
    parts.stopping = true;
    parts.stopped.notify_all();
    watcher.join();
  }
  parts.served = true;
}

void WebServer::Stop() {
  Parts& parts = *parts_;
  {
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

#include "server/http_frame.h"

#include <sys/socket.h>

#include <chrono>
#include <ctime>

#include "platform/visible_text.h"
#include "server/answer_view.h"
#include "server/api_documents.h"

namespace qv {

namespace {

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

std::size_t HeaderBytes(const httplib::Request& req) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : req.headers) bytes += name.size() + value.size() + 4;
  return bytes;
}

// When the request began, for its log line: set by the check that every request passes
// first, on the thread that answers it.
thread_local std::chrono::steady_clock::time_point requestStart;

// The time of a log line, formatted once a second on each thread.
const char* UtcNow() {
  thread_local std::time_t shown = -1;
  thread_local char text[32];
  const std::time_t now = std::time(nullptr);
  if (now != shown) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    shown = now;
  }
  return text;
}

}  // namespace

void SendJson(httplib::Response& res, int status, const Json& document) {
  res.status = status;
  res.set_content(document.dump(-1, ' ', false, Json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}

void SendError(httplib::Response& res, int status, const std::string& message) {
  SendJson(res, status, ErrorDocument(status, message));
}

HttpFrame::HttpFrame(httplib::Server& http, int workers, std::ostream& log) : log_(log) {
  http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  http.set_default_headers(SecurityHeaders());
  http.set_payload_max_length(0);
  // A connection holds its worker while it is kept open: an idle one lets go soon.
  http.set_keep_alive_max_count(100);
  http.set_keep_alive_timeout(2);
  http.set_read_timeout(5, 0);
  http.set_tcp_nodelay(true);  // a small answer goes at once, not after the peer's delayed ack
  http.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listenSocket_ = socket;  // the last one made is the one that bound
  });
  http.set_pre_routing_handler([this](const auto& req, auto& res) { return Check(req, res); });
  http.set_logger([this](const auto& req, const auto& res) { LogRequest(req, res); });
  http.set_exception_handler([this](const auto& req, auto& res, std::exception_ptr failure) {
    // The rider learns that it failed; the operator learns why.
    LogFailure(req, failure);
    SendError(res, 500, "the answer failed");
  });
  http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (req.path.starts_with("/api/")) {
      SendError(res, res.status, res.status == 404 ? "no such address" : "refused");
    } else {
      res.set_content(RenderMessage(res.status == 404 ? "No such page." : "Refused."),
                      "text/html; charset=utf-8");
    }
  });
}

void HttpFrame::WidenListenQueue() const {
  // Listening again on a listening socket only changes the length of its queue.
  if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
}

httplib::Server::HandlerResponse HttpFrame::Check(const httplib::Request& req,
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

void HttpFrame::LogRequest(const httplib::Request& req, const httplib::Response& res) {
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
  std::string line = UtcNow();
  line += ' ';
  line += VisibleText(req.method);
  line += ' ';
  line += VisibleText(req.path);
  line += ' ';
  line += std::to_string(res.status);
  line += elapsed;
  log_.Add(line);
}

void HttpFrame::LogFailure(const httplib::Request& req, std::exception_ptr failure) {
  std::string why = "unknown failure";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    why = error.what();
  } catch (...) {
  }
  const std::string line = "qvdir: " + VisibleText(why) + " (" + VisibleText(req.path) + ")\n";
  log_.Add(line);
}

}  // namespace qv

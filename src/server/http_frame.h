#pragma once
// What every server of qvdir --serve does around its answers: the worker threads and
// connection settings, the security headers, the checks each request passes before it is
// handled (method and sizes), the error body of a refused request or of a handler that
// failed, and one log line a request. The load benchmark builds its static server on it
// too, so that the two differ only in what they answer.

#include <httplib.h>

#include <ostream>
#include <string>

#include "server/request_log.h"
#include "server/system_answerer.h"

namespace qv {

// Beyond these a request is refused before it is handled.
inline constexpr std::size_t kMaxTargetBytes = 2048;  // path and query: 414
inline constexpr std::size_t kMaxHeaderBytes = 8192;  // all header fields: 431

// The response: the document as JSON, or the error document of status.
void SendJson(httplib::Response& res, int status, const Json& document);
void SendError(httplib::Response& res, int status, const std::string& message);

class HttpFrame {
 public:
  // Sets http up to answer on workers threads; log gets one line a request. Pre: http and
  // log outlive the frame's use (the frame is owned beside the server).
  HttpFrame(httplib::Server& http, int workers, std::ostream& log);
  HttpFrame(const HttpFrame&) = delete;
  HttpFrame& operator=(const HttpFrame&) = delete;

  // Returns once the log lines of every request answered so far are written.
  void FlushLog() { log_.Flush(); }

  // Pre: the server is bound. Lets the listening socket queue as many connections as the
  // system allows: the library's queue of 5 drops the connects of a crowd of riders
  // arriving at once, and each waits a second for its retry.
  void WidenListenQueue() const;

 private:
  httplib::Server::HandlerResponse Check(const httplib::Request& req, httplib::Response& res);
  void LogRequest(const httplib::Request& req, const httplib::Response& res);
  void LogFailure(const httplib::Request& req, std::exception_ptr failure);

  RequestLog log_;
  int listenSocket_ = -1;  // the socket the library listens on
};

}  // namespace qv

#pragma once
// A WebServer of the tests on 127.0.0.1 and a port the system chooses, serving one data
// directory on its own thread while the test asks it.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "server/web_server.h"

namespace qv {

class RunningServer {
 public:
  explicit RunningServer(const std::string& directory, ServerConfig config = {})
      : server_(directory, Local(config), log_) {
    port_ = server_.Bind();
    if (port_ > 0) thread_ = std::thread([this] { server_.Serve(); });
  }
  ~RunningServer() { Stop(); }

  int port() const { return port_; }
  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    return client;
  }
  httplib::Result Get(const std::string& target) const { return Client().Get(target.c_str()); }

  // Stops the server; its log is then complete.
  void Stop() {
    if (!thread_.joinable()) return;
    server_.Stop();
    thread_.join();
  }
  std::string log() const { return log_.str(); }

 private:
  static ServerConfig Local(ServerConfig config) {
    config.host = "127.0.0.1";
    config.port = 0;
    return config;
  }

  std::ostringstream log_;
  WebServer server_;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace qv

#include "server/serve_command.h"

#include <pthread.h>

#include <csignal>
#include <optional>
#include <thread>

#include "cli/options.h"
#include "cli/status.h"
#include "platform/visible_text.h"
#include "server/web_server.h"

namespace qv {

namespace {

struct ListenAddress {
  std::string host;
  int port = 0;
};

// "HOST:PORT", the host a name or an IPv4 address, or "[IPv6]:PORT"; port 0 lets the
// system choose a free one.
std::optional<ListenAddress> ParseListen(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  std::string host = text.substr(0, colon);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string digits = text.substr(colon + 1);
  if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int port = std::stoi(digits);
  if (port > 65535 || host.empty()) return std::nullopt;
  return ListenAddress{host, port};
}

}  // namespace

int RunServeCommand(const CommandOptions& options, const std::string& directory,
                    std::ostream& err) {
  const std::optional<ListenAddress> address = ParseListen(options.listen);
  if (!address) {
    return ReportUsageError(err,
                            "--listen: expected ADDRESS:PORT, not " + VisibleText(options.listen));
  }
  // The signals are taken by one thread, which stops the server: every other thread,
  // the workers included, starts with them blocked.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  ServerConfig config;
  config.host = address->host;
  config.port = address->port;
  WebServer server(directory, config, err);
  const int port = server.Bind();
  if (port < 0) {
    err << "qvdir: cannot listen on " << VisibleText(options.listen) << '\n';
    return kCommandSystemFailed;
  }
  const bool v6 = address->host.find(':') != std::string::npos;
  err << "qvdir: serving " << VisibleText(directory) << " on http://" << (v6 ? "[" : "")
      << VisibleText(address->host) << (v6 ? "]" : "") << ':' << port << "/ (Ctrl+C stops)\n";
  err.flush();
  std::thread stopper([&server, &signals] {
    int signal = 0;
    sigwait(&signals, &signal);
    server.Stop();
  });
  server.Serve();
  pthread_kill(stopper.native_handle(), SIGTERM);  // when the server ended by itself
  stopper.join();
  err << "qvdir: stopped\n";
  return kCommandFound;
}

}  // namespace qv

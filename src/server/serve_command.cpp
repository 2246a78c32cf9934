/*
 * Runs the web server until a signal arrives or it ends by itself. The calling thread blocks
 * SIGINT and SIGTERM, binds, then stays in Serve, while a second thread waits in sigwait and calls
 * Stop. Both ways out meet at the join.
 */
#include "server/serve_command.h"

#include <pthread.h>

#include <csignal>
#include <thread>

#include "cli/options.h"
#include "cli/status.h"
#include "platform/visible_text.h"
#include "server/listen_address.h"
#include "server/web_server.h"

namespace qv {

int RunServeCommand(const CommandOptions& options, const std::string& directory,
                    std::ostream& err) {
  const std::optional<ListenAddress> address = ParseListenAddress(options.listen);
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
  // A host with a colon is bracketed, so ::1 becomes [::1] and its colons stay apart from the
  // port's.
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
  // The stopper may still sit in sigwait. SIGTERM is blocked in it, so this wakes the wait instead
  // of ending the process. The join must come before the return, as the thread refers to server
  // and signals.
  pthread_kill(stopper.native_handle(), SIGTERM);  // when the server ended by itself
  stopper.join();
  err << "qvdir: stopped\n";
  return kCommandFound;
}

}  // namespace qv

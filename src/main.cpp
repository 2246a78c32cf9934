// Wires the terminal to the program and runs it; a first argument that begins with "--"
// asks for an answer on the command line instead. The web server (--serve) is the program
// qvdir-serve beside this one, which the command line hands the process over to.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/command_mode.h"
#include "cli/status.h"
#include "platform/program_stop.h"
#include "platform/terminal/sibling_program.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/app.h"

namespace {

int RunCommandLine(const std::vector<std::string>& arguments) {
  const char* caller = std::getenv(qv::kCallerDirectoryVariable);
  const qv::ServeCommand serve = [&arguments](const qv::CommandOptions&, const std::string&) {
    const std::string problem = qv::RunSiblingProgram("qvdir-serve", arguments);
    std::cerr << "qvdir: --serve: cannot start the web server " << problem
              << " (make build builds it)\n";
    return qv::kCommandSystemFailed;
  };
  return qv::RunCommandMode(arguments, qv::CommandPlaces{caller ? caller : "", serve}, std::cout,
                            std::cerr);
}

int RunFullScreen(const std::vector<std::string>& parameters) {
  qv::TerminalPlatform platform;
  std::unique_ptr<qv::App> app;
  qv::ProgramStop stop;
  try {
    platform.Start();
    app = std::make_unique<qv::App>(platform, parameters);
    app->Run();
  } catch (const qv::ProgramStop& ended) {
    stop = ended;
  } catch (const std::bad_alloc&) {
    stop = qv::ProgramStop{qv::kExitFatal, {}};  // memory exhausted: a silent end
  }
  if (app) app->RunExitProcedure();
  platform.Shutdown();
  if (!stop.report.empty()) std::cerr << "qvdir: " << stop.report << '\n';
  return stop.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  if (qv::IsCommandMode(parameters)) return RunCommandLine(parameters);
  return RunFullScreen(parameters);
}

// Wires the terminal to the program and runs it.

#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/program_stop.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  qv::TerminalPlatform platform;
  std::vector<std::string> parameters(argv + 1, argv + argc);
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

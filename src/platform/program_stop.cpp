/*
 * Both stops end in one throw, so locals up the stack are destroyed before exit.
 */
#include "platform/program_stop.h"

namespace qv {

void StopProgram(int exitCode, std::string report) {
  throw ProgramStop{exitCode, std::move(report)};
}

void RunTimeStop(int code, const std::string& file) {
  StopProgram(kExitFatal, "Runtime error " + std::to_string(code) + " on file " + file);
}

}  // namespace qv

#pragma once
// Ending the program. Every end ("the program ends", a run-time stop, Alt-X) throws a
// ProgramStop; main catches it, runs the exit procedure and returns the exit code.
// Nothing else catches it.

#include <string>

namespace qv {

inline constexpr int kExitChosen = 0;  // the user chose to end (Escape, Alt-X)
inline constexpr int kExitFatal = 1;   // a data or disk error, a run-time stop, no memory

struct ProgramStop {
  int exitCode = kExitChosen;
  std::string report;  // a run-time stop's one-line report, printed after the terminal is restored
};

[[noreturn]] void StopProgram(int exitCode, std::string report = {});

// A run-time I/O stop: code is the DOS result code, file the name involved.
[[noreturn]] void RunTimeStop(int code, const std::string& file);

}  // namespace qv

#pragma once
// Running a screen or a step in tests: until it returns, until it waits for input the
// script does not hold, or until it ends the program.

#include <optional>

#include "platform/program_stop.h"
#include "platform/scripted_platform.h"

namespace qv {

// True when the screen returned; false when it was left waiting for input.
template <typename Screen>
bool Returns(Screen&& screen) {
  try {
    screen();
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

// The ProgramStop a call ends with, or nothing when it returns.
template <typename Call>
std::optional<ProgramStop> StopOf(Call call) {
  try {
    call();
  } catch (const ProgramStop& stop) {
    return stop;
  }
  return std::nullopt;
}

}  // namespace qv

#pragma once
// Fixture for the terminal tests of qvdir: a private copy of the run directory and the program
// started there in the emulated terminal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "terminal/test_directory.h"
#include "terminal/vterm_session.h"

namespace qv::term {

class QvdirTest : public testing::Test {
 protected:
  QvdirTest() { run_.CopyProgram(); }

  // ./qvdir with these parameters, started in the copy.
  Launch InRunCopy(const std::vector<std::string>& parameters = {}) const;
  // Use with ASSERT_NO_FATAL_FAILURE: starts the program and waits for its title screen.
  void StartAtTitle(const std::vector<std::string>& parameters = {});
  // Use with ASSERT_NO_FATAL_FAILURE: waits for the main screen.
  void WaitForMainScreen();

  TestDirectory run_;
  std::unique_ptr<VTermSession> qvdir_;
};

}  // namespace qv::term

/*
 * Starts ./qvdir in the fixture's own directory and waits for known screens; StartAtTitle has to
 * come first, since it creates the session that WaitForMainScreen reads.
 */
#include "terminal/qvdir_test.h"

#include "terminal/qvdir_screens.h"

namespace qv::term {

Launch QvdirTest::InRunCopy(const std::vector<std::string>& parameters) const {
  Launch launch{run_.path(), {"./qvdir"}};
  launch.argv.insert(launch.argv.end(), parameters.begin(), parameters.end());
  return launch;
}

void QvdirTest::StartAtTitle(const std::vector<std::string>& parameters) {
  qvdir_ = std::make_unique<VTermSession>(InRunCopy(parameters));
  // " ENTER " is drawn last.
  ASSERT_TRUE(qvdir_->WaitForText(34, 24, " ENTER "));
  ASSERT_TRUE(ShowsAll(*qvdir_, kTitleScreen));
}

void QvdirTest::WaitForMainScreen() {
  // The streamed Missing runs after the wait has failed, so it lists what is still absent then.
  ASSERT_TRUE(
      qvdir_->WaitUntil([&] { return Missing(*qvdir_, kMainScreen).empty(); }, "the main screen"))
      << Missing(*qvdir_, kMainScreen);
}

}  // namespace qv::term

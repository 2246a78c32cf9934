// A city imported from a real GTFS feed with qvcity, compiled as user system 1, chosen with
// the main menu's System item and asked a trip on the screen.

#include <cstdlib>
#include <string>

#include "terminal/qvdir_screens.h"
#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

class ImportedCityTest : public QvdirTest {
 protected:
  // Use with ASSERT_NO_FATAL_FAILURE.
  void ImportIntoUserSystem1(const std::string& feed, const std::string& name) {
    const std::string source = run_.File("city");
    const std::string import = std::string(QVCITY_PATH) + " import-gtfs " + feed + " --out " +
                               source + " --name '" + name + "' 2>/dev/null";
    ASSERT_EQ(std::system(import.c_str()), 0) << import;
    const std::string compile =
        std::string(QVCITY_PATH) + " compile " + source + " --ext .tr2 --dir " + run_.path();
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
  }
};

TEST_F(ImportedCityTest, IsChosenWithTheSystemItemAndAnswersATrip) {
  ASSERT_NO_FATAL_FAILURE(ImportIntoUserSystem1(
      std::string(QV_SOURCE_DIR) + "/tests/data/gtfs/nyc_subway_gtfs.zip", "New York Subway"));
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());

  qvdir_->SendKey(VTERM_KEY_PAGEUP);
  ASSERT_TRUE(qvdir_->WaitForText(67, 14, " System    "));
  for (int i = 0; i < 7; ++i) qvdir_->SendKey(VTERM_KEY_DOWN);
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(qvdir_->WaitForText(20, 10, "System Choices"));
  ASSERT_TRUE(qvdir_->WaitForText(20, 11, "Boston MBTA"));  // now set at
  EXPECT_TRUE(qvdir_->WaitForText(20, 13, "New York Subway"));
  for (int i = 0; i < 3; ++i) qvdir_->SendKey(VTERM_KEY_UP);  // from Boston to user system 1
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(qvdir_->WaitForText(27, 13, "New York Subway"));  // centred in the start-up box

  qvdir_->SendText("south ferry");
  qvdir_->SendKey(VTERM_KEY_ENTER);
  qvdir_->SendText("wakefield-241 st");
  qvdir_->SendKey(VTERM_KEY_ENTER);
  EXPECT_TRUE(qvdir_->WaitForText(2, 7, "Go to South Ferry Subway stop"));
  EXPECT_TRUE(qvdir_->WaitForText(2, 8, "Take the 1 Train"));
  // The lines keep 33 of their stations, so no stop count would be true: none is shown.
  EXPECT_TRUE(qvdir_->WaitForText(2, 10, " to Chambers Street"));
  EXPECT_TRUE(qvdir_->WaitForText(2, 11, "Take the 2 Train"));
  EXPECT_TRUE(qvdir_->WaitForText(2, 13, " to Wakefield-241 Street"));

  qvdir_->SendAlt('x');
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
}

}  // namespace
}  // namespace qv::term

// Trips on the built-in Boston city typed into the real program, and the main menu's
// switches, the stop browser and printing, read back from the emulated terminal.

#include <string>

#include "terminal/qvdir_screens.h"
#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

// Starts the program and works its main screen by typed text and keys. The checks wait for text at
// a fixed position, so the tests need no delays of their own; ASSERT guards screens that later
// keys depend on.
class DirectionsTest : public QvdirTest {
 protected:
  // Use with ASSERT_NO_FATAL_FAILURE: the main screen, ready for the start field.
  void StartAtMainScreen(Launch launch) {
    // Waits for the ENTER prompt before answering it, so that the key is not sent to a program
    // still starting.
    qvdir_ = std::make_unique<VTermSession>(launch);
    ASSERT_TRUE(qvdir_->WaitForText(34, 24, " ENTER "));
    qvdir_->SendKey(VTERM_KEY_ENTER);
    ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  }
  void StartAtMainScreen() { StartAtMainScreen(InRunCopy()); }

  // Enter also submits the field, so in the destination field it starts the search. A test that
  // must leave a field open calls SendText instead.
  void Type(const std::string& text) {
    qvdir_->SendText(text);
    qvdir_->SendKey(VTERM_KEY_ENTER);
  }

  testing::AssertionResult Shows(int column, int row, std::string_view text) {
    return qvdir_->WaitForText(column, row, text);
  }
};

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
// `lines` need not hold all of the directions; rows left out are not checked.
struct Trip {
  const char* name;
  const char* start;
  const char* dest;
  std::vector<ScreenText> lines;
};

// One trip of each shape: two lines with a change, a single bus ride, and a bus followed by the
// subway. The directions start at a different column or row in each, so every trip lists its own
// positions.
const Trip kTrips[] = {
    {"SubwayWithAChange",
     "harvard",
     "kenmore",
     {{1, 6, "\u250c HARVARD to KENMORE: "},
      {2, 7, "Go to Harvard Subway stop"},
      {2, 8, "Take the Red Line Southbound"},
      {2, 9, "( Ashmont or Braintree Subway )"},
      {2, 10, "4 stops to Park Street"},
      {2, 11, "Take the Green Line B Outbound"},
      {2, 12, "( B, C or D Subway )"},
      {2, 13, "5 stops to Kenmore"}}},
    {"OneBusRide",
     "arlington heights",
     "cambridge common",
     {{3, 2, "Go to: Arlington Heights Bus stop"},
      {3, 3, "Take the No. 77 Harvard Bus"},
      {3, 4, "7 stops to Cambridge Common"}}},
    {"BusToTheSubway",
     "watertown square",
     "kenmore",
     {{2, 2, "Go to Watertown Square Bus stop,"},
      {2, 3, "Take the No.71 Harvard Bus"},
      {2, 4, "5 stops To Harvard"},
      {2, 6, "Take the Red Line Southbound"},
      {2, 11, "5 stops to Kenmore"}}},
};

class TripTest : public DirectionsTest, public testing::WithParamInterface<Trip> {};

TEST_P(TripTest, DirectionsAppearOnTheScreen) {
  const Trip& trip = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen());
  Type(trip.start);
  Type(trip.dest);
  for (const ScreenText& line : trip.lines) {
    EXPECT_TRUE(Shows(line.column, line.row, line.text));
  }
  // Leaving the program is part of the test: the exit status exists only after the exit, so
  // WaitForExit has to come before the last two checks.
  qvdir_->SendAlt('x');
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
  EXPECT_TRUE(qvdir_->TerminalRestored());
}

// Gives names such as Boston/TripTest.DirectionsAppearOnTheScreen/OneBusRide, where the default
// would be a number.
INSTANTIATE_TEST_SUITE_P(Boston, TripTest, testing::ValuesIn(kTrips),
                         [](const testing::TestParamInfo<Trip>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DirectionsTest, AClickOnGoSearches) {
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen());
  Type("harvard");
  // No Enter here, so that the click alone has to start the search. The button's top edge covers
  // columns 54 to 59 of row 23, so (56, 24) lies just below it, on the button.
  qvdir_->SendText("kenmore");
  ASSERT_TRUE(qvdir_->Click(56, 24, 1));
  EXPECT_TRUE(Shows(2, 13, "5 stops to Kenmore"));
}

TEST_F(DirectionsTest, ANameThatMatchesNoStopIsNamedAndF3PutsTheNamesMeantInTheField) {
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen());
  Type("harvrd");
  Type("kenmore");
  ASSERT_TRUE(Shows(27, 11, "Your Route Not Found"));
  EXPECT_TRUE(Shows(27, 18, "No stop \"harvrd\""));
  EXPECT_TRUE(Shows(27, 19, "  harvard "));
  EXPECT_TRUE(Shows(28, 22, "F3 puts one in its field"));
  EXPECT_TRUE(Shows(54, 23, "\u250c\u2500\u2500\u2500\u2500\u2510"));  // the Go button's top
  EXPECT_TRUE(Shows(65, 17, "Daytime"));  // the rest of the screen is as it was
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(Shows(22, 24, "harvrd "));
  EXPECT_TRUE(Shows(29, 13, "Boston MBTA"));  // both boxes went
  EXPECT_TRUE(Shows(31, 19, "to go back.        "));
  qvdir_->SendFunctionKey(3);
  ASSERT_TRUE(Shows(22, 24, "harvard "));
  // One Enter for the corrected start and one for "kenmore", which is not typed again.
  qvdir_->SendKey(VTERM_KEY_ENTER);
  qvdir_->SendKey(VTERM_KEY_ENTER);
  EXPECT_TRUE(Shows(2, 13, "5 stops to Kenmore"));
}

TEST_F(DirectionsTest, NightTravelFromTheMenuShowsOnTheSidebar) {
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen());
  ASSERT_TRUE(Shows(65, 17, "Daytime"));
  qvdir_->SendKey(VTERM_KEY_PAGEUP);
  ASSERT_TRUE(Shows(67, 10, " Time      "));
  // Menu entries sit on successive rows: one Down reaches Stops on row 8 in the next test, so
  // three reach Time on row 10.
  for (int i = 0; i < 3; ++i) qvdir_->SendKey(VTERM_KEY_DOWN);
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(Shows(27, 11, "Traveling at night? Y/N"));
  qvdir_->SendText("y");
  EXPECT_TRUE(Shows(65, 17, "Nightime"));
}

TEST_F(DirectionsTest, AStopNotedInTheBrowserIsOfferedInTheField) {
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen());
  qvdir_->SendKey(VTERM_KEY_PAGEUP);
  ASSERT_TRUE(Shows(67, 8, " Stops     "));
  qvdir_->SendKey(VTERM_KEY_DOWN);
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(Shows(30, 9, "    Stopnames       "));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // the core stop names
  ASSERT_TRUE(Shows(5, 9, "Stop Names     "));
  EXPECT_TRUE(Shows(25, 14, "airport"));
  qvdir_->SendFunctionKey(2);
  ASSERT_TRUE(Shows(5, 12, "Type stop name: "));
  Type("harvard");
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // leaves the list, and with it the menu
  EXPECT_TRUE(Shows(22, 24, "harvard"));
}

TEST_F(DirectionsTest, AltPPrintsTheDirectionsToTheConfiguredFile) {
  Launch launch = InRunCopy();
  const std::string printout = run_.File("printout.txt");
  // Set before the start, because a program gets its environment when it is executed; this is why
  // the test passes a Launch of its own.
  launch.environment.push_back("QVDIR_PRINTER=" + printout);
  ASSERT_NO_FATAL_FAILURE(StartAtMainScreen(launch));
  Type("harvard");
  Type("kenmore");
  ASSERT_TRUE(Shows(2, 13, "5 stops to Kenmore"));
  qvdir_->SendAlt('p');
  qvdir_->SendAlt('x');  // read after the printout is written
  ASSERT_TRUE(qvdir_->WaitForExit());
  ASSERT_TRUE(run_.Exists("printout.txt"));
  const std::string text = run_.ReadFile("printout.txt");
  EXPECT_EQ(text.back(), '\f');
  // The heading is expected after 12 blanks and with CR LF at its end, the directions after 13
  // blanks.
  EXPECT_NE(text.find("            Qrovex\r\n"), std::string::npos);
  EXPECT_NE(text.find("             Take the Red Line Southbound"), std::string::npos);
  EXPECT_NE(text.find("             5 stops to Kenmore"), std::string::npos);
}

}  // namespace
}  // namespace qv::term

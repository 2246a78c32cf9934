// The database manager in the real program: a new city set up from nothing, saved, and then
// chosen by the traveller.

#include <csignal>
#include <memory>
#include <string>

#include "terminal/qvdir_screens.h"
#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

class ManagerTest : public QvdirTest {
 protected:
  testing::AssertionResult Shows(int column, int row, std::string_view text) {
    return qvdir_->WaitForText(column, row, text);
  }
  void Type(const std::string& text) {
    qvdir_->SendText(text);
    qvdir_->SendKey(VTERM_KEY_ENTER);
  }
  void Down(int times) {
    for (int k = 0; k < times; ++k) qvdir_->SendKey(VTERM_KEY_DOWN);
  }
  void Up(int times) {
    for (int k = 0; k < times; ++k) qvdir_->SendKey(VTERM_KEY_UP);
  }
  // The main menu's item, counted from its first, Database.
  void MainMenuItem(int item) {
    qvdir_->SendKey(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(Shows(67, 7, " Database  "));
    Down(item - 1);
    qvdir_->SendKey(VTERM_KEY_ENTER);
  }
};

// Another program started in the same directory, as a second operator's, at its main screen.
std::unique_ptr<VTermSession> SecondProgram(const Launch& launch) {
  auto session = std::make_unique<VTermSession>(launch);
  EXPECT_TRUE(session->WaitForText(34, 24, " ENTER "));
  session->SendKey(VTERM_KEY_ENTER);
  EXPECT_TRUE(session->WaitForText(6, 24, "Where starting: "));
  return session;
}

// From the main screen: Database, then the item `steps` below (above, when negative) the one
// the choice of database starts on, the active system's.
void ChooseDatabase(VTermSession& session, int steps) {
  session.SendKey(VTERM_KEY_PAGEUP);
  ASSERT_TRUE(session.WaitForText(67, 7, " Database  "));
  session.SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(session.WaitForText(55, 7, "  Choose Database  "));
  for (int k = 0; k < -steps; ++k) session.SendKey(VTERM_KEY_UP);
  for (int k = 0; k < steps; ++k) session.SendKey(VTERM_KEY_DOWN);
  session.SendKey(VTERM_KEY_ENTER);
}

TEST_F(ManagerTest, ASecondOperatorWaitsWhileTheFirstEditsTheCity) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  ASSERT_NO_FATAL_FAILURE(ChooseDatabase(*qvdir_, -3));  // Your System 1
  ASSERT_TRUE(Shows(65, 11, "MENU"));

  // The second program starts on the system cfg.trn names now, user system 1.
  std::unique_ptr<VTermSession> second = SecondProgram(InRunCopy());
  ASSERT_NO_FATAL_FAILURE(ChooseDatabase(*second, 0));
  ASSERT_TRUE(second->WaitForText(27, 11, "Database in use"));
  second->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(second->WaitForText(55, 7, "  Choose Database  "));
  EXPECT_FALSE(run_.Exists("general.out"));  // the first visit's work files are untouched
  EXPECT_TRUE(run_.Exists("ralph.out"));

  // Another city is refused too: the work files the first visit uses serve every city.
  second->SendKey(VTERM_KEY_UP);
  second->SendKey(VTERM_KEY_ENTER);  // Exit
  ASSERT_TRUE(second->WaitForText(6, 24, "Where starting: "));
  ASSERT_NO_FATAL_FAILURE(ChooseDatabase(*second, 1));  // Your System 2
  ASSERT_TRUE(second->WaitForText(27, 11, "Database in use"));
  second->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(second->WaitForText(55, 7, "  Choose Database  "));

  // The first operator's program dies in the manager: the city is free again.
  qvdir_->Signal(SIGKILL);
  ASSERT_TRUE(qvdir_->WaitForExit());
  second->SendKey(VTERM_KEY_ENTER);
  EXPECT_TRUE(second->WaitForText(65, 11, "MENU"));
  second->SendAlt('x');
  ASSERT_TRUE(second->WaitForExit());
  EXPECT_TRUE(second->ExitedWith(0));
}

TEST_F(ManagerTest, ANewCitySetUpAndSavedIsTheTravellersChoice) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());

  ASSERT_NO_FATAL_FAILURE(MainMenuItem(1));
  ASSERT_TRUE(Shows(55, 7, "  Choose Database  "));
  Up(3);  // from Boston MBTA to Your System 1
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(Shows(65, 11, "MENU"));
  EXPECT_TRUE(Shows(10, 11, "   Database:  Your System 1"));

  qvdir_->SendKey(VTERM_KEY_ENTER);  // I General
  ASSERT_TRUE(Shows(55, 3, "[ Open ]"));
  qvdir_->SendText("s");
  ASSERT_TRUE(Shows(4, 2, "System name: "));
  Type("Salem");
  ASSERT_TRUE(Shows(4, 4, "Have a Core system?"));
  qvdir_->SendText("n");
  ASSERT_TRUE(Shows(4, 6, "Have Other system?"));
  qvdir_->SendText("y");
  Type("Bus");
  ASSERT_TRUE(Shows(4, 10, "Have a Special system?"));
  qvdir_->SendText("n");
  ASSERT_TRUE(Shows(24, 20, "             <L>ock        [Escape]"));
  EXPECT_TRUE(Shows(5, 7, "System name:         salem"));
  qvdir_->SendText("l");
  ASSERT_TRUE(Shows(27, 16, "Are you sure?"));
  qvdir_->SendText("y");

  ASSERT_TRUE(Shows(65, 11, "MENU"));
  Down(3);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Alias
  ASSERT_TRUE(Shows(4, 9, "Aliases [New or select item to delete]"));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // New
  ASSERT_TRUE(Shows(4, 14, "Alias:"));
  Type("Old Town");
  ASSERT_TRUE(Shows(4, 17, "Stop it refers to:"));
  Type("Town Hall");
  ASSERT_TRUE(Shows(3, 13, "old town                       - town hall"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // the list's Exit

  ASSERT_TRUE(Shows(65, 11, "MENU"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // Exit
  ASSERT_TRUE(Shows(26, 15, " Save changes to database? "));
  qvdir_->SendText("y");
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  EXPECT_TRUE(run_.Exists("general.tr2"));
  EXPECT_TRUE(run_.Exists("norton.tr2"));
  EXPECT_FALSE(run_.Exists("general.out"));

  // The traveller goes to Boston and back to the new city through the System item.
  ASSERT_NO_FATAL_FAILURE(MainMenuItem(8));
  ASSERT_TRUE(Shows(20, 10, "System Choices Now Set at:"));
  EXPECT_TRUE(Shows(20, 13, "salem"));
  Down(3);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Boston MBTA
  ASSERT_TRUE(Shows(65, 5, "Boston MBTA"));
  ASSERT_NO_FATAL_FAILURE(MainMenuItem(8));
  ASSERT_TRUE(Shows(20, 10, "System Choices Now Set at:"));
  Up(3);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // salem
  EXPECT_TRUE(Shows(65, 5, "salem      "));

  qvdir_->SendAlt('x');
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
}

TEST_F(ManagerTest, ACoreLineAndABusRouteBuiltInTheManagerGiveMixedDirections) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  ASSERT_NO_FATAL_FAILURE(ChooseDatabase(*qvdir_, -3));  // Your System 1
  ASSERT_TRUE(Shows(65, 11, "MENU"));

  qvdir_->SendKey(VTERM_KEY_ENTER);  // I General
  ASSERT_TRUE(Shows(55, 3, "[ Open ]"));
  qvdir_->SendText("s");
  ASSERT_TRUE(Shows(4, 2, "System name: "));
  Type("Salem");
  ASSERT_TRUE(Shows(4, 4, "Have a Core system?"));
  qvdir_->SendText("y");
  Type("Metro");
  ASSERT_TRUE(Shows(4, 8, "Have Other system?"));
  qvdir_->SendText("y");
  Type("Bus");
  ASSERT_TRUE(Shows(4, 12, "Have a Special system?"));
  qvdir_->SendText("n");
  ASSERT_TRUE(Shows(24, 20, "             <L>ock        [Escape]"));
  qvdir_->SendText("l");
  ASSERT_TRUE(Shows(27, 16, "Are you sure?"));
  qvdir_->SendText("y");

  ASSERT_TRUE(Shows(65, 11, "MENU"));
  Down(1);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // II Core
  ASSERT_TRUE(Shows(6, 9, "II. The Core"));
  Down(1);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Add Line
  ASSERT_TRUE(Shows(5, 7, "New line title [long title]:"));
  Type("Red Line");
  ASSERT_TRUE(Shows(5, 7, "New line display title [short title]:"));
  Type("Red");
  ASSERT_TRUE(Shows(6, 9, "II. The Core"));
  Up(1);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Edit Line
  ASSERT_TRUE(Shows(21, 5, "Choose Core Line"));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Red Line
  ASSERT_TRUE(Shows(72, 13, "Add stop "));
  qvdir_->SendKey(VTERM_KEY_ENTER);
  for (const char* stop : {"Alpha", "Beta", "Gamma"}) {  // one after another
    ASSERT_TRUE(Shows(25, 23, "Add stop name:"));
    Type(stop);
  }
  ASSERT_TRUE(Shows(2, 5, " 3 gamma"));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // an empty name ends the adding
  ASSERT_TRUE(Shows(72, 13, "Add stop "));
  Down(5);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Exit
  ASSERT_TRUE(Shows(21, 5, "Choose Core Line"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // the line list
  ASSERT_TRUE(Shows(6, 9, "II. The Core"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // Exit to Main Menu

  ASSERT_TRUE(Shows(65, 11, "MENU"));
  Down(1);
  qvdir_->SendKey(VTERM_KEY_ENTER);  // III Other
  ASSERT_TRUE(Shows(5, 9, "III. Other Routes"));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Edit Route
  ASSERT_TRUE(Shows(54, 23, " Route No. to Edit? "));
  Type("12");
  ASSERT_TRUE(Shows(55, 10, "Edit Route: 12"));
  qvdir_->SendKey(VTERM_KEY_ENTER);  // Add Stop
  ASSERT_TRUE(Shows(2, 23, "Name of stop: "));
  Type("Mill Road");
  ASSERT_TRUE(Shows(2, 24, "Bus Place? (1-255) 1"));
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(Shows(2, 4, "1. mill road"));
  ASSERT_TRUE(Shows(2, 23, "Name of stop: "));  // the next stop at once
  Type("Gamma");
  ASSERT_TRUE(Shows(2, 24, "Bus Place? (1-255) 2"));
  qvdir_->SendKey(VTERM_KEY_BACKSPACE);
  Type("6");
  ASSERT_TRUE(Shows(2, 5, "2. gamma"));
  EXPECT_TRUE(Shows(39, 5, "Y"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // no more stops
  ASSERT_TRUE(Shows(55, 10, "Edit Route: 12"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // Leave
  ASSERT_TRUE(Shows(5, 9, "III. Other Routes"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // Back to main menu
  ASSERT_TRUE(Shows(65, 11, "MENU"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);  // Exit
  ASSERT_TRUE(Shows(26, 15, " Save changes to database? "));
  qvdir_->SendText("y");
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  EXPECT_TRUE(run_.Exists("subway.tr2"));
  EXPECT_TRUE(run_.Exists("ralph.tr2"));

  Type("Mill Road");
  Type("Alpha");
  // The bus to the line's end, then the line back: mixed directions over the new network.
  EXPECT_TRUE(Shows(1, 1, "\u250c MILL ROAD to ALPHA: "));
  EXPECT_TRUE(Shows(2, 2, "Go to Mill Road bus stop,"));
  EXPECT_TRUE(Shows(2, 3, "Take the No.12 Gamma bus"));
  EXPECT_TRUE(Shows(2, 4, "1 stop To Gamma"));
  EXPECT_TRUE(Shows(2, 6, "Take the Red"));
  EXPECT_TRUE(Shows(2, 7, "( Alpha metro )"));
  EXPECT_TRUE(Shows(2, 8, "2 stops to Alpha"));

  qvdir_->SendAlt('x');
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
}

}  // namespace
}  // namespace qv::term

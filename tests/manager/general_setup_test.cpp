/*
 * Drives RunGeneralSetup with scripted keys and clicks, then checks the text on the screen, the
 * GeneralSetup record in the city and the work file general.out. Input is queued first and the
 * screen run afterwards: Run gives false when the script ends while the screen still waits, and
 * true when the screen came back by itself. A test therefore ends its script at the point whose
 * display it wants to read. From the option panel 's' leads into the questions and 'l' to the
 * locking.
 */
#include "manager/general_setup.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/table_images.h"
#include "manager_fixture.h"

namespace qv {
namespace {

// A new system: nothing named, the setup open.
CityBuilder NewSystem() {
  CityBuilder builder;
  // The builder starts with a named and locked setup, so the whole record is replaced by a default
  // one with empty names and the state kOpen.
  builder.general() = GeneralSetup{};
  return builder;
}

// The builder's own setup is already locked and has the core name Subway, which
// ALockedSetupOnlyShowsItsValues reads back.
CityBuilder LockedCity() {
  return CityBuilder();
}

struct GeneralScreen : ManagerFixture {
  explicit GeneralScreen(const CityBuilder& builder = NewSystem()) : ManagerFixture(builder) {
    ui.managerActive = true;
    // Lets Alt-X come back out of the screen, so that Run gives true for it as for Escape.
    ui.input.quitUnwinds = true;
  }
  bool Run() {
    return Returns([&] { RunGeneralSetup(context); });
  }
  const GeneralSetup& general() const { return city.general; }
  // Compares the file with the image of the city as it is now, so it proves that the last change
  // was written, whatever the values are.
  bool WorkFileHoldsTheRecord() const { return FileBytes("general.out") == GeneralImage(city); }
};

// Every question answered with a name: the summary's option panel waits.
void AnswerEverything(ScriptedPlatform& p) {
  // 's' picks the set-up choice. The blanks and capitals are there on purpose: the name must be
  // stored as "harbor town".
  p.Key('s').Text("  Harbor Town \r");
  p.Key('y').Text("Metro\r");
  p.Key('y').Text("Bus\r");
  // A special system takes two answers after the 'y', its name and then its letter.
  p.Key('y').Text("Rail\r").Text("c\r");
  p.Key('y').Text("Ferry\r").Text("f\r");
}

TEST(GeneralSetupTest, TheQuestionsNameEverySystemAndTheSummaryLocksIt) {
  // The script ends at the summary, so Run is false and the panel can be read. Values start 21
  // columns after their labels, at column 26.
  GeneralScreen summary;
  AnswerEverything(summary.platform);
  EXPECT_FALSE(summary.Run());
  EXPECT_EQ(summary.Text(5, 7, 32), "System name:         harbor town");
  EXPECT_EQ(summary.Text(5, 13, 22), "Special2 letter:     F");
  // The 13 blanks show that the set-up choice is gone once the questions are answered. <L>ock then
  // starts at column 37, which is why the click on column 38 below hits it.
  EXPECT_EQ(summary.Text(24, 20, 35), "             <L>ock        [Escape]");

  GeneralScreen f;
  AnswerEverything(f.platform);
  // The 'y' confirms the locking. A core name was given, so the state becomes kLockedWithCore.
  f.platform.Click(38, 20).Key('y');  // "<L>ock"
  ASSERT_TRUE(f.Run());
  const GeneralSetup& g = f.general();
  EXPECT_EQ(g.systemName, "harbor town");
  EXPECT_EQ(g.coreName, "metro");
  EXPECT_EQ(g.otherName, "bus");
  EXPECT_EQ(g.specialName, "rail");
  EXPECT_EQ(g.specialLetter, "C");  // typed in lower case
  EXPECT_EQ(g.special2Name, "ferry");
  EXPECT_EQ(g.special2Letter, 'F');
  EXPECT_EQ(g.lockState, static_cast<std::uint8_t>(LockState::kLockedWithCore));
  EXPECT_TRUE(f.WorkFileHoldsTheRecord());
  // The screen must give back the default window when it returns.
  EXPECT_EQ(f.ui.console.window(), WindowRect{});
}

TEST(GeneralSetupTest, EachQuestionShowsItsHelpAndItsAnswer) {
  GeneralScreen f;
  f.dir.WriteFile("tran.hlp", "");  // no help text: the panels stay empty, the questions go on
  // The script stops after 'n' for the core, so the question for the other system is the one left
  // waiting.
  f.platform.Key('s').Text("Harbor\r").Key('n');
  EXPECT_FALSE(f.Run());
  // Questions from column 4 of row 2, one row after another; the answer echoed at 28.
  EXPECT_EQ(f.Text(4, 2, 13), "System name: ");
  // The echo keeps the capital as typed, although the stored name is in lower case.
  EXPECT_EQ(f.Text(4, 3, 15), "Harbor         ");
  EXPECT_EQ(f.Text(4, 4, 19), "Have a Core system?");
  EXPECT_EQ(f.Text(28, 4, 1), "N");
  // After 'n' the next question follows two rows down, at row 6, with its buttons on row 7. A 'y'
  // would have put the core name's prompt and answer on those rows first.
  EXPECT_EQ(f.Text(4, 6, 18), "Have Other system?");
  EXPECT_EQ(f.Text(7, 7, 15), " <Y>es    <N>o ");
  EXPECT_EQ(f.ui.cells.Char(34, 3), 179);  // the line beside the help panel
}

TEST(GeneralSetupTest, AnEmptyAnswerOrEscapeEndsTheQuestionsKeepingTheAnswers) {
  // The keys follow an 's', so they begin at the system name; check looks at the answers around
  // the point where the questions broke off.
  struct Case {
    const char* what;
    std::function<void(ScriptedPlatform&)> keys;
    std::function<void(const GeneralSetup&)> check;
  };
  const Case kCases[] = {
      {"Escape at a yes/no question",
       [](ScriptedPlatform& p) { p.Text("Salem\r").Key(key::kEscape); },
       [](const GeneralSetup& g) { EXPECT_EQ(g.systemName, "salem"); }},
      {"blanks for a name", [](ScriptedPlatform& p) { p.Text("Salem\r").Key('y').Text("   \r"); },
       [](const GeneralSetup& g) { EXPECT_TRUE(g.coreName.empty()); }},
      {"Escape at the special letter, which would be asked for ever",
       [](ScriptedPlatform& p) { p.Text("Salem\rnyBus\ryRail\r").Text("1\r").Key(key::kEscape); },
       [](const GeneralSetup& g) {
         // The name stays without its letter. That is the state in which the option panel refuses
         // to lock with "Special letter not filled in".
         EXPECT_EQ(g.specialName, "rail");
         EXPECT_TRUE(g.specialLetter.empty());
       }},
      {"Alt-X at the second letter",
       [](ScriptedPlatform& p) { p.Text("Salem\rnyBus\ryRail\rc\ryFerry\r").Ext(scan::kAltX); },
       [](const GeneralSetup& g) {
         EXPECT_EQ(g.special2Name, "ferry");
         // An unset second letter is the character 0, while an unset first letter is an empty
         // string.
         EXPECT_EQ(g.special2Letter, 0);
       }},
  };
  for (const Case& c : kCases) {
    GeneralScreen f;
    f.platform.Key('s');
    c.keys(f.platform);
    // Breaking off leaves the screen at once. Answering to the end would lead to the summary panel
    // instead and need one more key.
    ASSERT_TRUE(f.Run()) << c.what;
    c.check(f.general());
    // Breaking off never locks, yet the answers so far are in the work file, so the setup can be
    // taken up again.
    EXPECT_EQ(f.general().lockState, static_cast<std::uint8_t>(LockState::kOpen)) << c.what;
    EXPECT_TRUE(f.WorkFileHoldsTheRecord()) << c.what;
  }
}

// The 7 is refused without a message and the next answer is typed straight away. The second C
// equals the first letter and brings up a message that waits for a key.
void AnswerUpToTheSecondLetter(ScriptedPlatform& p) {
  p.Key('s').Text("Salem\rnyBus\ryRail\r").Text("7\r").Text("c\r");
  p.Key('y').Text("Ferry\r").Text("C\r");
}

TEST(GeneralSetupTest, LettersAreAskedAgainUntilTheyAreLettersOfTheirOwn) {
  GeneralScreen refused;
  AnswerUpToTheSecondLetter(refused.platform);
  EXPECT_FALSE(refused.Run());
  EXPECT_EQ(refused.Message(), "Cannot be same as Special");

  GeneralScreen f;
  AnswerUpToTheSecondLetter(f.platform);
  // Enter clears the message, '-' is refused as no letter, and 'd' is taken and stored as 'D'.
  // Escape then leaves the summary panel.
  f.platform.Key(key::kEnter).Text("-\r").Text("d\r").Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.general().specialLetter, "C");
  EXPECT_EQ(f.general().special2Letter, 'D');
}

TEST(GeneralSetupTest, NoOtherSystemTakesTheSpecialSystemWithIt) {
  CityBuilder builder = NewSystem();
  // Old values from an earlier round, to show what a 'n' clears and what it leaves.
  builder.general().otherName = "bus";
  builder.general().specialName = "rail";
  builder.general().specialLetter = "C";
  builder.general().special2Name = "ferry";
  builder.general().special2Letter = 'F';
  GeneralScreen f(builder);
  // No special question is asked without an other system, nor a second one without a first.
  f.platform.Key('s').Text("Salem\rnn").Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  EXPECT_TRUE(f.general().otherName.empty());
  EXPECT_TRUE(f.general().specialName.empty());
  EXPECT_TRUE(f.general().specialLetter.empty());
  // The second special name is not touched by the 'n' for the other system.
  EXPECT_EQ(f.general().special2Name, "ferry");
}

TEST(GeneralSetupTest, TheOptionPanelLocksRefusesAndUndoes) {
  // The record is filled directly and no question is asked, so the cases test the panel's own
  // checks on the values it finds.
  struct Case {
    const char* what;
    std::function<void(GeneralSetup&)> city;
    std::function<void(ScriptedPlatform&)> keys;
    const char* message;  // the refusal the panel waits behind, or ""
    LockState lock;
  };
  const Case kCases[] = {
      {"lock with a core", [](GeneralSetup& g) { g.coreName = "metro"; },
       [](ScriptedPlatform& p) { p.Key('L').Key('y'); }, "", LockState::kLockedWithCore},
      {"lock without a core, as after the questions", [](GeneralSetup& g) { g.otherName = "bus"; },
       [](ScriptedPlatform& p) { p.Key('l').Key('y'); }, "", LockState::kLockedWithoutCore},
      {"a click on <L>ock", [](GeneralSetup& g) { g.otherName = "bus"; },
       [](ScriptedPlatform& p) { p.Click(38, 20).Key('y'); }, "", LockState::kLockedWithoutCore},
      {"a special system without its letter", [](GeneralSetup& g) { g.specialName = "rail"; },
       [](ScriptedPlatform& p) { p.Key('l'); }, "Special letter not filled in", LockState::kOpen},
      {"a second special system without its letter",
       [](GeneralSetup& g) {
         g.specialName = "rail";
         g.specialLetter = "C";
         g.special2Name = "ferry";
       },
       [](ScriptedPlatform& p) { p.Key('l'); }, "Special2 letter not done", LockState::kOpen},
  };
  for (const Case& c : kCases) {
    CityBuilder builder = NewSystem();
    c.city(builder.general());
    GeneralScreen f(builder);
    c.keys(f.platform);
    const bool returned = f.Run();
    // An empty message means that the screen must have returned. With a refusal it is still
    // waiting, and the message is on the screen to be read.
    EXPECT_EQ(returned, *c.message == '\0') << c.what;
    if (!returned) {
      EXPECT_EQ(f.Message(), c.message) << c.what;
    }
    EXPECT_EQ(f.general().lockState, static_cast<std::uint8_t>(c.lock)) << c.what;
    // A refused lock writes nothing: general.out appears with the locked record.
    EXPECT_EQ(f.platform.Files().Exists("general.out"), c.lock != LockState::kOpen) << c.what;
  }
}

TEST(GeneralSetupTest, NoToAreYouSureStartsTheQuestionsAndEscapeLeavesNothingWritten) {
  GeneralScreen asking;
  // 'n' to the confirmation neither locks nor returns to the panel but goes on to the first
  // question.
  asking.platform.Key('l').Key('n');
  EXPECT_FALSE(asking.Run());
  EXPECT_EQ(asking.Text(4, 2, 13), "System name: ");

  using Keys = std::function<void(ScriptedPlatform&)>;
  const Keys kLeaves[] = {
      [](ScriptedPlatform& p) { p.Key(key::kEscape); },
      [](ScriptedPlatform& p) { p.Click(52, 20); },  // "[escape]"
      [](ScriptedPlatform& p) { p.Click(75, 3); },   // the Alt-X label
  };
  for (const Keys& leave : kLeaves) {
    GeneralScreen f;
    // This has to be a copy. general() gives a reference into the city, and comparing that with
    // itself would pass after any change.
    const GeneralSetup before = f.general();
    f.platform.Click(23, 20).Key('x');  // beside the words: nothing
    leave(f.platform);
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(f.general(), before);
    EXPECT_FALSE(f.platform.Files().Exists("general.out"));
  }
}

TEST(GeneralSetupTest, AClickOnSetUpOrOnTheAnswerButtonsAnswers) {
  GeneralScreen f;
  // With 'y' for the core, its name takes rows 6 and 7, so the next buttons are on row 9. Column 8
  // is the start of <Y>es and column 17 the start of <N>o.
  f.platform.Click(25, 20).Text("Salem\r").Click(8, 5).Text("Metro\r").Click(17, 9);
  f.platform.Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.general().coreName, "metro");
  EXPECT_TRUE(f.general().otherName.empty());
}

TEST(GeneralSetupTest, ALockedSetupOnlyShowsItsValues) {
  GeneralScreen f(LockedCity());
  const GeneralSetup before = f.general();
  // None of these keys does anything on a locked setup, so the script runs out with the panel
  // still waiting.
  f.platform.Key('s').Key('l').Key(key::kEnter);
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(25, 3, 10), "[ LOCKED ]");
  EXPECT_EQ(f.Text(5, 9, 30), "Core system:         Subway   ");
  EXPECT_EQ(f.ui.helpTopic, 7);

  // Run opens the screen again on the same city, and this time Escape closes it.
  f.platform.Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.general(), before);
  EXPECT_FALSE(f.platform.Files().Exists("general.out"));
}

}  // namespace
}  // namespace qv

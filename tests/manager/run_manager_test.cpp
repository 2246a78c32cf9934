/*
 * Drives the whole manager, from the choice of a database through its menu to the save question,
 * and checks what each way out leaves behind. A visit queues its keys first and then runs
 * RunManager once, which returns, ends the program or is left waiting for input. Entering a system
 * takes two locks, stores the choice in cfg.trn and loads the system; edits go to work files, and
 * the save question decides whether they reach the data files. Most tests therefore look at the
 * locks, the work files and the data files after the run as well as at the screen.
 */
#include "manager/run_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "database/file_names.h"
#include "manager/database_choice.h"
#include "manager/manager_menu.h"
#include "manager_fixture.h"

namespace qv {
namespace {

// Positions on the choice screen, counted from 1. The screen opens on Boston, the fourth, so user
// system 1 is three Ups away.
enum ChoiceItem { kUser1 = 1, kUser2, kUser3, kBoston, kRefresh, kHideChoice, kExitChoice };

// Moves a menu from one item to another and chooses it.
void Choose(ScriptedPlatform& p, int from, int to) {
  // At most one of the two loops runs, and neither does when the bar is already on the item, which
  // leaves just the Enter.
  for (; from < to; ++from) p.Ext(scan::kDown);
  for (; from > to; --from) p.Ext(scan::kUp);
  p.Key(key::kEnter);
}

// One visit to the manager in its own data directory. A test that needs both an unanswered and an
// answered question makes two visits.
struct Visit : ManagerFixture {
  using ManagerFixture::ManagerFixture;
  // Returns nothing when the manager returned, its stop when the program ended; a script
  // that ran out leaves `waiting` set.
  std::optional<ProgramStop> Run() {
    waiting = false;
    // The inner call tells a finished manager from one still waiting, and the outer one catches
    // the stop that ends the program. An empty result alone is therefore not proof that the
    // manager returned; check `waiting` too.
    return StopOf([&] {
      if (!Returns([&] { RunManager(parts); })) waiting = true;
    });
  }
  // The choice screen starts on the built-in city.
  void EnterUserSystem1() { Choose(platform, kBoston, kUser1); }
  void ChooseMenuItem(int item) { Choose(platform, state.menuChoice, item); }
  bool Exists(const std::string& name) const { return platform.Files().Exists(name); }
  // Looks for every work file by its base name, so a single one left behind makes the result true.
  bool AnyWorkFile() const {
    for (std::string_view base : kWorkFileBases) {
      if (Exists(WorkFileName(base))) return true;
    }
    return false;
  }
  bool waiting = false;
};

// Leaving before a system is chosen must have no effects: no lock, no reload and no cfg.trn.
TEST(RunManagerTest, ExitAtTheChoiceReturnsWithTheManagerInactive) {
  Visit f;
  f.platform.Key(key::kEscape);
  EXPECT_FALSE(f.Run());
  EXPECT_FALSE(f.waiting);
  EXPECT_FALSE(f.ui.managerActive);
  EXPECT_FALSE(f.state.systemLock.held() || f.state.workFilesLock.held());
  EXPECT_EQ(f.host.reloads, 0);
  EXPECT_FALSE(f.Exists("cfg.trn"));
}

TEST(RunManagerTest, TheChoiceNamesTheUserSystemsAndMarksTheCurrentOne) {
  Visit f;
  CityBuilder named;
  named.general().systemName = "Harbor Town";
  // The extension .tr3 belongs to user system 2 and .tr4 to user system 3; user system 1 has no
  // files here.
  named.WriteFiles(f.platform.Files(), ".tr3");
  CityBuilder oneLetter;
  oneLetter.general().systemName = "X";
  oneLetter.WriteFiles(f.platform.Files(), ".tr4");
  f.host.hide = true;
  EXPECT_FALSE(f.Run());
  EXPECT_TRUE(f.waiting);
  EXPECT_EQ(f.Text(55, 7, 19), "  Choose Database  ");
  EXPECT_EQ(f.Text(51, 9, 27), " Boston MBTA               ");
  EXPECT_EQ(f.Text(51, 10, 20), "(user has no choice)");
  // The mark on row 18 stands beside Disable User Choice, because hide was set before the run.
  EXPECT_EQ(f.ui.cells.Char(51, 18), 251);
  EXPECT_EQ(f.Text(52, 13, 26), " Your System 1            ");
  EXPECT_EQ(f.Text(52, 14, 26), " Harbor Town              ");
  // System 3 has the one-letter name X on disk but is listed under its default name, just like
  // system 1, which has no files.
  EXPECT_EQ(f.Text(52, 15, 26), " Your System 3            ");
  EXPECT_EQ(f.Text(52, 18, 21), " Disable User Choice ");
}

TEST(RunManagerTest, LeavingAtOnceAsksNothingAndLeavesTheFilesAsTheyWere) {
  Visit f;
  CityBuilder().WriteFiles(f.platform.Files(), ".tr2");
  // Taken before the run, so that a rewrite of the file on leaving would show as a difference.
  const auto general = f.FileBytes("general.tr2");
  f.EnterUserSystem1();
  f.platform.Key(key::kEscape);  // Exit at the menu
  EXPECT_FALSE(f.Run());
  EXPECT_FALSE(f.waiting);
  EXPECT_EQ(f.system, *SystemSlot::User(1));
  // Choosing the system is enough to store it, even when nothing is edited afterwards.
  EXPECT_EQ(f.dir.ReadFile("cfg.trn"), "color\r\n.tr2\r\ndo not hide user city choice\r\n");
  EXPECT_EQ(f.host.reloads, 1);
  EXPECT_FALSE(f.AnyWorkFile());
  EXPECT_EQ(f.FileBytes("general.tr2"), general);
  EXPECT_FALSE(f.ui.managerActive);
  EXPECT_FALSE(f.state.systemLock.held() || f.state.workFilesLock.held());
}

TEST(RunManagerTest, TheMenuShowsTheSystemAndItsNames) {
  Visit f;
  CityBuilder city;
  city.general().coreName = "Metro";
  city.WriteFiles(f.platform.Files(), ".tr2");
  f.EnterUserSystem1();
  EXPECT_FALSE(f.Run());
  EXPECT_TRUE(f.waiting);
  EXPECT_EQ(f.Text(7, 4, 24), "Transit Database Manager");
  EXPECT_EQ(f.Text(10, 11, 31), "   Database:          Test City");
  EXPECT_EQ(f.Text(65, 11, 4), "MENU");
  EXPECT_EQ(f.Text(56, 15, 24), " II  Core :Metro        ");
  EXPECT_EQ(f.Text(4, 24, 40), " *** See Important info in Menu Help ***");
  EXPECT_EQ(f.ui.helpTopic, 6);
  // The script ran out at the menu, and both locks are still held there: one for the system and
  // one for the work files.
  EXPECT_TRUE(f.state.systemLock.held() && f.state.workFilesLock.held());
}

TEST(RunManagerTest, ManagerMenuItemsCarryTheSystemsNames) {
  GeneralSetup general;
  EXPECT_EQ(ManagerMenuItems(general)[1], " II  Core               ");
  general.coreName = "Subway";
  general.otherName = "A Very Long Bus";
  const std::vector<std::string> items = ManagerMenuItems(general);
  EXPECT_EQ(items[1], " II  Core :Subway       ");
  // Each item is 24 characters wide. The label " III Other:" takes 11, which leaves 13 for the
  // name, so "A Very Long Bus" is cut after its B.
  EXPECT_EQ(items[2], " III Other:A Very Long B");
  EXPECT_EQ(items[6], "     \x10Help              ");
  for (const std::string& item : items) EXPECT_EQ(item.size(), 24u);
}

// A new user system 1 named in General Setup, then Exit and the answer.
void NameANewSystem(Visit& f, char answer) {
  // Enter opens General, s picks the system name, the first Escape goes back to the menu and the
  // second chooses Exit. Pass 0 as the answer to leave the save question standing on the screen.
  f.EnterUserSystem1();
  f.platform.Key(key::kEnter).Key('s').Text("Salem\r").Key(key::kEscape);  // General
  f.platform.Key(key::kEscape);                                            // Exit
  if (answer) f.platform.Key(answer);
}

TEST(RunManagerTest, TheSaveQuestionDecidesWhatReachesTheDataFiles) {
  Visit asking;
  NameANewSystem(asking, 0);
  EXPECT_FALSE(asking.Run());
  EXPECT_TRUE(asking.waiting);
  EXPECT_EQ(asking.Text(31, 13, 18), " Leaving Database ");
  EXPECT_EQ(asking.Text(26, 15, 27), " Save changes to database? ");
  EXPECT_EQ(asking.Text(31, 18, 17), " <Y>es      <N>o ");
  EXPECT_EQ(asking.Text(26, 20, 18), "                  ");  // no removal lines

  Visit yes;
  NameANewSystem(yes, 'Y');
  EXPECT_FALSE(yes.Run());
  EXPECT_FALSE(yes.waiting);
  // The name is stored in lower case behind a byte with its length, 5.
  EXPECT_EQ(yes.dir.ReadFile("general.tr2").substr(0, 6), "\x05salem");
  EXPECT_FALSE(yes.AnyWorkFile());
  EXPECT_FALSE(yes.Exists("ralph.tr2"));  // created empty on entry, erased empty on leaving

  Visit no;
  NameANewSystem(no, 'n');
  EXPECT_FALSE(no.Run());
  // The system had no files before the visit, so after No there must again be none, not even one
  // made on entry.
  EXPECT_FALSE(no.Exists("general.tr2"));
  EXPECT_FALSE(no.AnyWorkFile());
  EXPECT_FALSE(no.Exists("cramdon.tr2"));
}

TEST(RunManagerTest, TheSaveQuestionTakesClicksOnItsButtonsOnly) {
  Visit f;
  NameANewSystem(f, 0);
  // The x, the click at column 40 between the two buttons, Escape and F1 all leave the question
  // open. The click on row 19 is just below the Yes label on row 18 and still counts as Yes.
  f.platform.Key('x').Click(40, 18).Key(key::kEscape).Ext(scan::kF1).Click(33, 19);
  EXPECT_FALSE(f.Run());
  EXPECT_FALSE(f.waiting);
  EXPECT_TRUE(f.Exists("general.tr2"));
}

// Alt-X must pass back through every open screen, so that the locks are released and the work
// files erased before the program stops. The save question comes up only if an item of the menu
// was used.
TEST(RunManagerTest, AltXUnwindsAsksOnceAndEndsTheProgram) {
  struct Case {
    const char* what;
    std::function<void(ScriptedPlatform&)> keys;
    bool asks;
  };
  const Case kCases[] = {
      {"in the menu, nothing used", [](ScriptedPlatform& p) { p.Ext(scan::kAltX); }, false},
      {"in the general questions",
       [](ScriptedPlatform& p) { p.Key(key::kEnter).Key('s').Text("Salem\r").Ext(scan::kAltX); },
       true},
      {"on the Alt-X label of the setup help",
       [](ScriptedPlatform& p) {
         // Item 7 is the setup help. Its third line has the AltX=Quit label at columns 70 to 80,
         // so a click at 75 acts like the key.
         Choose(p, 1, 7);
         p.Click(75, 3);
       },
       true},
  };
  for (const Case& c : kCases) {
    Visit f;
    f.EnterUserSystem1();
    c.keys(f.platform);
    f.platform.Key('y');
    const std::optional<ProgramStop> stop = f.Run();
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->exitCode, kExitChosen) << c.what;
    // Where no question is asked, the y stays unread and the script is not done.
    EXPECT_EQ(f.platform.ScriptDone(), c.asks) << c.what;  // the 'y' was read by the question
    EXPECT_FALSE(f.ui.managerActive) << c.what;
    EXPECT_FALSE(f.state.systemLock.held() || f.state.workFilesLock.held()) << c.what;
    EXPECT_FALSE(f.AnyWorkFile()) << c.what;
  }
}

TEST(RunManagerTest, CoreAndOtherNeedALockedSetupAndTheirSystem) {
  struct Case {
    const char* what;
    std::function<void(GeneralSetup&)> general;
    int item;
    const char* message;
  };
  // Core and Other each have two refusals: the general setup still open, with lockState at 1, and
  // no name given for their system. The message is left waiting for a key, so it can be read after
  // the run.
  const Case kCases[] = {
      {"core, setup open", [](GeneralSetup& g) { g.lockState = 1; }, kCoreItem,
       "Must do General Setup"},
      {"core, none", [](GeneralSetup& g) { g.coreName = ""; }, kCoreItem, "Core not selected"},
      {"other, setup open", [](GeneralSetup& g) { g.lockState = 1; }, kOtherItem,
       "Must do General Setup"},
      {"other, none", [](GeneralSetup& g) { g.otherName = ""; }, kOtherItem, "Other Not selected"},
  };
  for (const Case& c : kCases) {
    Visit f;
    CityBuilder city;
    c.general(city.general());
    city.WriteFiles(f.platform.Files(), ".tr2");
    f.EnterUserSystem1();
    Choose(f.platform, 1, c.item);
    EXPECT_FALSE(f.Run()) << c.what;
    EXPECT_EQ(f.Message(), c.message) << c.what;
  }
}

TEST(RunManagerTest, AltXInTheRouteEditorAsksThereAndTheManagerKeepsThatAnswer) {
  for (const char answer : {'n', 'y'}) {
    Visit f;
    CityBuilder city;
    city.Route("5", {{"elm", 1}, {"oak", 2}});
    city.WriteFiles(f.platform.Files(), ".tr2");
    // Kept from before the run: after No the file must match it byte for byte, although a stop was
    // marked as deleted.
    const auto ralph = f.FileBytes("ralph.tr2");
    f.EnterUserSystem1();
    Choose(f.platform, 1, kOtherItem);
    f.platform.Key(key::kEnter).Text("5\r");                        // Edit Route 5
    f.platform.Ext(scan::kDown).Ext(scan::kDown).Key(key::kEnter);  // Delete Stop
    f.platform.Text("1\r").Key('y').Ext(scan::kAltX).Key(answer);
    const std::optional<ProgramStop> stop = f.Run();
    ASSERT_TRUE(stop) << answer;
    EXPECT_EQ(stop->exitCode, kExitChosen);
    EXPECT_TRUE(f.platform.ScriptDone()) << answer;  // asked once, in the editor
    EXPECT_FALSE(f.AnyWorkFile()) << answer;
    if (answer == 'n') {
      EXPECT_EQ(f.FileBytes("ralph.tr2"), ralph);
    } else {
      // One of the two stops was deleted, so a single record is left after saving.
      EXPECT_EQ(f.FileBytes("ralph.tr2").size(), RouteStop::kBytes);
    }
  }
}

TEST(RunManagerTest, AltXInTheCoreLineEditorKeepsTheEditsForTheSaveQuestion) {
  Visit f;
  CityBuilder city;
  city.Line("Red Line", {"alewife"});
  city.WriteFiles(f.platform.Files(), ".tr2");
  f.EnterUserSystem1();
  Choose(f.platform, 1, kCoreItem);
  f.platform.Key(key::kEnter).Key(key::kEnter);           // Edit Line, the Red Line
  f.platform.Key(key::kEnter).Text("Davis\r");            // Add stop
  // Alt-X comes while a second stop's name is being asked. Davis, finished before that, has to
  // survive the unwinding and reach the data file.
  f.platform.Key(key::kEnter).Ext(scan::kAltX).Key('y');  // Add stop again, then quit
  const std::optional<ProgramStop> stop = f.Run();
  ASSERT_TRUE(stop);
  EXPECT_TRUE(f.platform.ScriptDone());
  const std::vector<std::uint8_t> subway = f.FileBytes("subway.tr2");
  ASSERT_EQ(subway.size(), 10230u);
  // Davis was added after alewife and is found at bytes 31 to 36: the length 5, then five
  // lower-case letters. The literal is in two parts because d and a are hex digits, which the \x
  // escape would otherwise take in.
  EXPECT_EQ(std::string(subway.begin() + 31, subway.begin() + 37), std::string("\x05") + "davis");
}

// Each item of the main menu waits for the operator under its screen's help topic.
TEST(RunManagerTest, EachItemWaitsUnderItsHelpTopic) {
  const std::pair<int, int> kTopics[] = {
      {kGeneralItem, 7}, {kCoreItem, 9}, {kOtherItem, 27}, {kAliasItem, 30}};
  for (const auto& [item, topic] : kTopics) {
    Visit f;
    CityBuilder().WriteFiles(f.platform.Files(), ".tr2");
    f.EnterUserSystem1();
    Choose(f.platform, 1, item);
    EXPECT_FALSE(f.Run()) << item;
    EXPECT_EQ(f.ui.helpTopic, topic) << item;
  }
  // The host's browser returns at once, so by the end of the run the menu has set its own topic
  // again. The topic in force during the visit is the one the host noted.
  Visit browser;
  browser.EnterUserSystem1();
  Choose(browser.platform, 1, kStopNamesItem);
  EXPECT_FALSE(browser.Run());
  EXPECT_EQ(browser.host.stopNamesTopic, 5);
}

TEST(RunManagerTest, StopNamesOpenTheBrowsersManagerMenu) {
  Visit f;
  f.EnterUserSystem1();
  Choose(f.platform, 1, kStopNamesItem);
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.host.stopNameVisits, 1);
  EXPECT_EQ(f.ui.helpTopic, 6);  // the menu again, after topic 5 for the browser
  EXPECT_TRUE(f.state.menuUsed);
}

// The built-in city is chosen with Enter alone, as the bar starts on it. Its removal is refused
// with a message and no question.
TEST(RunManagerTest, TheBuiltInCityCannotBeRemoved) {
  Visit f;
  CityBuilder().WriteFiles(f.platform.Files(), ".tr1");
  f.platform.Key(key::kEnter);  // Boston MBTA
  Choose(f.platform, 1, kRemoveItem);
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Message(), "Remove: Not available MBTA");
}

// User system 1 on disk with every file, its transfer cache and name file included.
void WriteUserSystem1(Visit& f) {
  CityBuilder city;
  // Stop a is on the red line and on route 1, so the system has a stop shared by both kinds,
  // besides x, which the route alone has.
  city.Line("red", {"a", "b"}).Route("1", {{"x", 0}, {"a", 4}}).AliasFor("bee", "b");
  CityModel model = city.Build(".tr2");
  model.transferCache.transferCount = 1;
  WriteCityFiles(model, f.platform.Files(), ".tr2");
}

// Remove, then the answers to "Remove This Base ? Y/N" and "Are You Sure? Y/N".
void Remove(Visit& f, char first, char second) {
  // The menu position is read while the script is being queued, before the run, so two calls in a
  // row press the same keys. Pass 0 as the second answer when the first is n, since the second
  // question is then not asked.
  Choose(f.platform, f.state.menuChoice, kRemoveItem);
  f.platform.Key(first);
  if (second) f.platform.Key(second);
}

TEST(RunManagerTest, RemovalWarnsAndAsksTwice) {
  Visit f;
  WriteUserSystem1(f);
  f.EnterUserSystem1();
  Choose(f.platform, 1, kRemoveItem);
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(30, 21, 31), "WARNING! If You Remove Database");
  EXPECT_EQ(AttrAt(f.ui.cells, 30, 21) & 0x80, 0x80);  // blinking
  EXPECT_EQ(f.Text(22, 24, 21), "you exit the Database");
}

// A confirmed removal is only noted in the state; the files go when the save question is answered
// Yes. Both questions need a y, and a later No does not take back an earlier confirmation.
TEST(RunManagerTest, AConfirmedRemovalErasesTheSystemOnlyWhenSaved) {
  struct Case {
    const char* what;
    std::function<void(Visit&)> answers;
    bool removed;
  };
  const Case kCases[] = {
      {"yes, yes", [](Visit& f) { Remove(f, 'y', 'y'); }, true},
      {"yes, no", [](Visit& f) { Remove(f, 'y', 'n'); }, false},
      {"no", [](Visit& f) { Remove(f, 'n', 0); }, false},
      // A later removal answered No keeps the confirmed one.
      {"yes, yes, then yes, no",
       [](Visit& f) {
         Remove(f, 'y', 'y');
         Remove(f, 'y', 'n');
       },
       true},
      {"yes, yes, then no",
       [](Visit& f) {
         Remove(f, 'y', 'y');
         Remove(f, 'n', 0);
       },
       true},
  };
  for (const Case& c : kCases) {
    // The first visit stops at the save question to read its extra line, and the second repeats
    // the same answers and saves.
    Visit asking;
    WriteUserSystem1(asking);
    asking.EnterUserSystem1();
    c.answers(asking);
    asking.platform.Key(key::kEscape);  // Exit
    EXPECT_FALSE(asking.Run()) << c.what;
    EXPECT_EQ(asking.state.databaseRemoved, c.removed) << c.what;
    EXPECT_EQ(asking.Text(26, 20, 18), c.removed ? "System was removed" : "                  ")
        << c.what;

    Visit f;
    WriteUserSystem1(f);
    f.EnterUserSystem1();
    c.answers(f);
    f.platform.Key(key::kEscape).Key('y');
    EXPECT_FALSE(f.Run()) << c.what;
    for (const char* base :
         {"general", "subway", "direct", "three", "norton", "ralph", "alice", "cramdon"}) {
      // The transfer cache goes on every leaving.
      const bool kept = !c.removed && std::string(base) != "three";
      // After a removal all eight files must be gone. Otherwise seven stay, and three.tr2 goes in
      // either case.
      EXPECT_EQ(f.Exists(std::string(base) + ".tr2"), kept) << c.what << " " << base;
    }
  }
}

// Either lock held elsewhere is enough to refuse the visit, and a refusal must give back whichever
// lock was already taken.
TEST(RunManagerTest, ASystemOrWorkFilesInUseByAnotherOperatorAreRefused) {
  // Another operator's visit holds its locks through another open file. One editing another
  // system holds the work files, which every system shares.
  const std::string kHeld[] = {SystemLockFileName(*SystemSlot::User(1)),
                               std::string(kWorkFilesLockName)};
  for (const std::string& held : kHeld) {
    Visit f;
    FileLock other;
    ASSERT_EQ(other.TryTake(f.platform.Files(), held), LockOutcome::kTaken);
    f.EnterUserSystem1();
    EXPECT_FALSE(f.Run()) << held;
    EXPECT_EQ(f.Message(), "Database in use") << held;

    Visit back;
    // Every visit has its own data directory, so the other operator's lock must be taken again in
    // this one.
    ASSERT_EQ(other.TryTake(back.platform.Files(), held), LockOutcome::kTaken);
    back.EnterUserSystem1();
    back.platform.Key(key::kEnter).Key(key::kEscape);  // the message, then Exit at the choice
    EXPECT_FALSE(back.Run()) << held;
    EXPECT_FALSE(back.waiting) << held;
    // No reload and no cfg.trn: the locks come before the choice is stored, so a refused system
    // does not become the current one.
    EXPECT_EQ(back.host.reloads, 0) << held;
    EXPECT_FALSE(back.Exists("cfg.trn")) << held;
    EXPECT_FALSE(back.state.systemLock.held() || back.state.workFilesLock.held()) << held;
  }
}

// The same write is made to fail at three stages for each choice that stores settings. Being
// denied the file brings a message, a full disk ends the program after the message, and a failure
// at the close makes the manager return without ending it.
TEST(RunManagerTest, ACfgFileThatCannotBeWrittenLeavesTheManager) {
  struct Case {
    const char* what;
    std::function<void(ScriptedPlatform&)> keys;
  };
  const Case kCases[] = {
      {"choosing a system", [](ScriptedPlatform& p) { Choose(p, kBoston, kUser2); }},
      {"hiding the city choice",
       [](ScriptedPlatform& p) {
         Choose(p, kBoston, kHideChoice);
         p.Key('y');
       }},
  };
  for (const Case& c : kCases) {
    Visit waiting;
    waiting.platform.Files().InjectWriteFault("cfg.trn", WriteStage::kCreate, io::kAccessDenied);
    c.keys(waiting.platform);
    EXPECT_FALSE(waiting.Run()) << c.what;
    EXPECT_EQ(waiting.Message(), "could not update to disk") << c.what;

    Visit full;
    full.platform.Files().InjectWriteFault("cfg.trn", WriteStage::kWrite, io::kDiskFull);
    c.keys(full.platform);
    full.platform.Key(key::kEnter);
    const std::optional<ProgramStop> stop = full.Run();
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->exitCode, kExitFatal) << c.what;
    // The failed write may not leave a partial cfg.trn behind.
    EXPECT_FALSE(full.Exists("cfg.trn")) << c.what;

    Visit f;  // the replacement failing as late as its close still counts
    f.platform.Files().InjectWriteFault("cfg.trn", WriteStage::kClose, io::kWriteFault);
    c.keys(f.platform);
    f.platform.Key(key::kEnter);
    EXPECT_FALSE(f.Run()) << c.what;
    EXPECT_FALSE(f.waiting) << c.what;
    // The host takes over new values only after a good write, so the built-in city is still
    // current and the choice still shown.
    EXPECT_TRUE(f.system.builtIn()) << c.what;
    EXPECT_FALSE(f.host.hide) << c.what;
    EXPECT_FALSE(f.ui.managerActive) << c.what;
    EXPECT_FALSE(f.state.systemLock.held() || f.state.workFilesLock.held()) << c.what;
  }
}

TEST(RunManagerTest, HidingTheCityChoiceIsStoredAndShown) {
  Visit f;
  Choose(f.platform, kBoston, kHideChoice);
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  EXPECT_TRUE(f.host.hide);
  // The current system is stored along with the flag, so the file names .tr1 although no system
  // was chosen in this visit.
  EXPECT_EQ(f.dir.ReadFile("cfg.trn"), "color\r\n.tr1\r\nhide user city choice\r\n");
  EXPECT_EQ(f.Text(51, 10, 20), "(user has no choice)");
}

// Refreshing overwrites the .tr1 files, so it needs the same lock as an operator editing them.
// While that lock is held elsewhere, the edited file must stay as it is.
TEST(RunManagerTest, TheRefreshWaitsForAnOperatorEditingTheBuiltInCity) {
  Visit f;
  FileLock other;
  ASSERT_EQ(other.TryTake(f.platform.Files(), "inuse.tr1"), LockOutcome::kTaken);
  f.dir.WriteFile("general.trn", "pristine");
  f.dir.WriteFile("general.tr1", "edited");
  Choose(f.platform, kBoston, kRefresh);
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Message(), "Database in use");
  EXPECT_EQ(f.dir.ReadFile("general.tr1"), "edited");
}

TEST(RunManagerTest, TheSetupHelpPageWaitsForAKey) {
  Visit page;
  page.EnterUserSystem1();
  Choose(page.platform, 1, kHelpItem);
  EXPECT_FALSE(page.Run());
  EXPECT_EQ(page.Text(5, 1, 27), "  Kestrava Software        ");
  EXPECT_EQ(page.Text(35, 2, 33), "Setting up your system is simple.");
  // The low four bits of the attribute are the text colour; the background is left out of the
  // comparison.
  EXPECT_EQ(AttrAt(page.ui.cells, 14, 2) & 0x0F, page.ui.palette.bannerBar);
  EXPECT_EQ(page.Text(70, 1, 11), "Escape=Exit");
  EXPECT_EQ(page.Text(70, 2, 11), "    F1=Help");
  EXPECT_EQ(page.Text(70, 3, 11), "  AltX=Quit");
  EXPECT_EQ(page.Text(2, 3, 68),
            "Go to I General first: name the city, its CORE system (subway-like  ");
  EXPECT_EQ(AttrAt(page.ui.cells, 8, 11), 0x70);

  Visit help;  // F1 opens the help box over the page
  help.EnterUserSystem1();
  Choose(help.platform, 1, kHelpItem);
  help.platform.Ext(scan::kF1);
  EXPECT_FALSE(help.Run());
  EXPECT_EQ(help.Text(35, 2, 33), "Setting up your system is simple.");
  // The help box covers only part of the page, so the line on row 2 is still there and the box is
  // searched for from row 3 down.
  EXPECT_NE(RectText(help.ui.cells, 1, 3, 80, 20).find("Help"), std::string::npos);

  Visit back;  // any other key goes back to the menu
  back.EnterUserSystem1();
  Choose(back.platform, 1, kHelpItem);
  back.platform.Key('q');
  EXPECT_FALSE(back.Run());
  EXPECT_EQ(back.Text(65, 11, 4), "MENU");
}

TEST(RunManagerTest, TheRefreshCopiesThePristineCity) {
  Visit f;
  CityBuilder pristine;
  pristine.Route("1", {{"x", 0}, {"y", 4}}).AliasFor("why", "y");
  CityModel model = pristine.Build(".trn");
  // A count of 1 gives the pristine city a transfer cache that is not empty, so the refresh has
  // one to deal with.
  model.transferCache.transferCount = 1;
  WriteCityFiles(model, f.platform.Files(), ".trn");
  // Replaced by the refresh: the check below wants the .tr1 file equal to its .trn source, not to
  // this text.
  f.dir.WriteFile("general.tr1", "edited");
  Choose(f.platform, kBoston, kRefresh);
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  // Exactly one message is expected, and it goes to the recorder rather than to a box on the
  // screen.
  EXPECT_EQ(f.messages.shown, std::vector<std::string>{"MBTA data refreshed"});
  EXPECT_EQ(f.dir.ReadFile("general.tr1"), f.dir.ReadFile("general.trn"));
  FileLock after;  // the refresh held the built-in city's lock only while it copied
  EXPECT_EQ(after.TryTake(f.platform.Files(), "inuse.tr1"), LockOutcome::kTaken);
}

}  // namespace
}  // namespace qv

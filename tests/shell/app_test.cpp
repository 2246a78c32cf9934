/*
 * Plays scripted keys and clicks into a complete program and then checks what it left behind:
 * screen cells, settings, files and exit code. Files, faults and input are prepared first, because
 * Run() plays on until the program stops or asks for input the script no longer has. A result of
 * nullopt therefore means that the program was still waiting, and the cells show the screen it was
 * waiting on. The reload, message and exit tests call methods of App directly, some of them after
 * such a run, and look at the same state.
 */
#include "shell/app.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/program_stop.h"
#include "platform/scripted_platform.h"
#include "shell/program_run.h"
#include "support/city_builder.h"
#include "support/screen_text.h"
#include "ui/message_box.h"

namespace qv {
namespace {

TEST(TitleScreen, ShowsItsTextsInThePanelColours) {
  ProgramRun run;
  EXPECT_EQ(run.Run(), std::nullopt);  // waiting on the title screen
  // Text takes column, row and length: 39 characters from column 42 end exactly in column 80, the
  // right edge of the screen.
  EXPECT_EQ(run.Text(42, 2, 39), "Transportation Directions for Your City");
  EXPECT_EQ(run.Text(1, 3, 33), "         Qrovex V 1.11a          ");
  EXPECT_EQ(run.Text(3, 1, 26), " Kestrava Software        ");
  EXPECT_EQ(run.Text(34, 24, 7), " ENTER ");
  EXPECT_EQ(run.app.ui.cells.Attr(34, 24), 0x1F);  // white on blue
  EXPECT_EQ(run.app.ui.cells.Attr(1, 3), 10);      // accent text on black
  EXPECT_EQ(run.app.ui.cells.Char(11, 2), 223);
  EXPECT_EQ(run.Text(13, 6, 37), "Use this to easily create a system of");
  EXPECT_EQ(run.app.ui.helpTopic, 1);
}

TEST(TitleScreen, KeysEndOrGoOn) {
  struct Case {
    const char* name;
    std::function<void(ScriptedPlatform&)> script;
    // nullopt: the program is still running when the script is used up.
    std::optional<int> exitCode;
  };
  const Case cases[] = {
      {"Escape ends", [](ScriptedPlatform& p) { p.Key(key::kEscape); }, kExitChosen},
      {"Alt-X ends", [](ScriptedPlatform& p) { p.Ext(scan::kAltX); }, kExitChosen},
      {"other extended keys are ignored",
       [](ScriptedPlatform& p) { p.Ext(scan::kDown).Ext(scan::kAltX); }, kExitChosen},
      {"Enter goes on, Alt-X ends the main loop",
       [](ScriptedPlatform& p) { p.Key(key::kEnter).Ext(scan::kAltX); }, kExitChosen},
      {"a letter goes on", [](ScriptedPlatform& p) { p.Key('q'); }, std::nullopt},
      {"a click goes on", [](ScriptedPlatform& p) { p.Click(40, 12).Ext(scan::kAltX); },
       kExitChosen},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    c.script(run.platform);
    EXPECT_EQ(run.Run(), c.exitCode) << c.name;
    // The exit code alone is not enough. If Down ended the program in the third case, the code
    // would still be kExitChosen, but the Alt-X behind it would be left unread.
    EXPECT_TRUE(run.platform.ScriptDone()) << c.name;
  }
}

// The first run stops with the help open. The second closes it with a key and must match, byte for
// byte, a run that never opened it.
TEST(TitleScreen, HelpOpensAndAKeyReturnsToTheTitleScreen) {
  ProgramRun run;
  run.platform.Ext(scan::kF1);
  EXPECT_EQ(run.Run(), std::nullopt);
  EXPECT_EQ(run.Text(16, 4, 4), "Help");

  ProgramRun back;
  back.platform.Ext(scan::kF1).Key('x');
  // Returned by value, so the cells outlive the run they came from, which is destroyed when the
  // lambda returns.
  const ScreenCells before = [&] {
    ProgramRun plain;
    plain.Run();
    return plain.app.ui.cells;
  }();
  EXPECT_EQ(back.Run(), std::nullopt);
  EXPECT_EQ(back.app.ui.cells.bytes, before.bytes);
}

TEST(TitleScreen, AnotherDirectoryIsRefused) {
  ProgramRun run;
  run.platform.SetProgramDirectoryCheck(false);
  EXPECT_EQ(run.Run(), std::nullopt);  // the message waits for a key
  EXPECT_EQ(run.Text(27, 11, 28), "Start from program Directory");

  // The same refusal with a key to dismiss the message: the program then ends as a fatal stop and
  // does not go on to the title screen.
  ProgramRun ended;
  ended.platform.SetProgramDirectoryCheck(false);
  ended.platform.Key('x');
  EXPECT_EQ(ended.Run(), kExitFatal);
}

TEST(LoadingBanner, FollowsTheTitleScreen) {
  ProgramRun run;
  run.platform.Key(key::kEnter);
  EXPECT_EQ(run.Run(), std::nullopt);
  EXPECT_EQ(run.Text(5, 1, 27), "  Kestrava Software        ");
  EXPECT_EQ(run.Text(10, 4, 6), "Qrovex");
  EXPECT_EQ(run.app.ui.cells.Char(7, 3), 218);  // the banner's frame
  // Background 7 with foreground 0: black on light grey.
  EXPECT_EQ(run.app.ui.cells.Attr(10, 4), 0x70);
  EXPECT_EQ(run.app.ui.helpTopic, 2);
  EXPECT_FALSE(run.app.ui.boxShadows);
}

struct PaletteCase {
  const char* name;
  const char* cfg;  // nullptr: no cfg.trn
  std::vector<std::string> parameters;
  // What the platform reports about the screen; monoPalette is the outcome expected from adapter,
  // file and parameters together.
  bool monoAdapter;
  bool monoPalette;
  const char* cfgAfter;  // nullptr: unchanged
};

// A color or mono parameter, in either case of letters, rewrites cfg.trn in full: a missing
// extension line becomes .tr1 and a missing third line the "do not hide" text, while lines already
// there are kept. /m changes the palette and leaves the file alone. A mono adapter wins over a
// stored "color", which is still written.
TEST(StartUp, ConfigurationCommandLineAndPalette) {
  const PaletteCase cases[] = {
      {"defaults", nullptr, {}, false, false, nullptr},
      {"Color is stored",
       "mono\r\n.tr1\r\n",
       {"Color"},
       false,
       false,
       "color\r\n.tr1\r\ndo not hide user city choice\r\n"},
      {"MONO is stored",
       nullptr,
       {"MONO"},
       false,
       true,
       "mono\r\n.tr1\r\ndo not hide user city choice\r\n"},
      {"mono from cfg.trn", "mono\r\n.tr1\r\nhide user city choice\r\n", {}, false, true, nullptr},
      {"/m for this run only", nullptr, {"/m"}, false, true, nullptr},
      {"mono adapter",
       "color\r\n",
       {"color"},
       true,
       true,
       "color\r\n.tr1\r\ndo not hide user city choice\r\n"},
      {"other parameters are not stored", nullptr, {"blue"}, false, false, nullptr},
      {"hide setting is kept when rewriting",
       "color\r\n.tr2\r\nhide user city choice\r\n",
       {"mono"},
       false,
       true,
       "mono\r\n.tr2\r\nhide user city choice\r\n"},
  };
  for (const PaletteCase& c : cases) {
    ProgramRun run(c.parameters);
    // The App already exists here, so this works because cfg.trn is read in Run() and not in the
    // constructor.
    if (c.cfg) run.dir.WriteFile("cfg.trn", c.cfg);
    const std::string before = run.dir.ReadFile("cfg.trn");
    run.platform.SetMonochrome(c.monoAdapter);
    run.platform.Key(key::kEnter);
    EXPECT_EQ(run.Run(), std::nullopt) << c.name;
    const Palette& palette = run.app.ui.palette;
    // The panel background is black (0) in mono and blue (1) in colour; the alert frame is bright
    // white (15) or red (4).
    EXPECT_EQ(palette.panelBack, c.monoPalette ? 0 : 1) << c.name;
    EXPECT_EQ(palette.alertFrame, c.monoPalette ? 15 : 4) << c.name;
    EXPECT_EQ(run.dir.ReadFile("cfg.trn"), c.cfgAfter ? c.cfgAfter : before) << c.name;
  }
}

TEST(StartUp, MonoStoredOnceStaysForLaterStarts) {
  ProgramRun first({"MONO"});
  first.platform.Key(key::kEnter);
  first.Run();
  // A new run has a directory of its own, so the file has to be carried over by hand. It gets no
  // parameter, which leaves the file as the one source of the mono setting.
  ProgramRun later;
  later.dir.WriteFile("cfg.trn", first.dir.ReadFile("cfg.trn"));
  later.platform.Key(key::kEnter);
  later.Run();
  EXPECT_EQ(later.app.ui.palette.panelBack, 0);
}

TEST(StartUp, ConfigurationThatCannotBeRewrittenIsReported) {
  ProgramRun run({"mono"});
  run.platform.Files().InjectWriteFault("cfg.trn", WriteStage::kWrite, io::kDiskFull);
  EXPECT_EQ(run.Run(), std::nullopt);
  EXPECT_EQ(run.Text(27, 11, 18), "can't update color");
  // A write that fails halfway leaves no cfg.trn behind, so the next start does not read a partial
  // one.
  EXPECT_FALSE(run.dir.Exists("cfg.trn"));

  // The palette still follows the parameter.
  ProgramRun goesOn({"mono"});
  goesOn.platform.Files().InjectWriteFault("cfg.trn", WriteStage::kCreate, io::kAccessDenied);
  // The space dismisses the error message, which comes before the title screen; Enter then leaves
  // the title screen.
  goesOn.platform.Key(' ').Key(key::kEnter);
  EXPECT_EQ(goesOn.Run(), std::nullopt);
  EXPECT_EQ(goesOn.app.ui.palette.panelBack, 0);
}

TEST(StartUp, ExtensionFromConfigurationChoosesTheFiles) {
  ProgramRun run;
  // The extension is given in capitals and comes out in lower case. The third line is left out,
  // which the reader accepts.
  run.dir.WriteFile("cfg.trn", "color\r\n.TR3\r\n");
  run.platform.Key(key::kEnter);
  run.Run();
  EXPECT_EQ(run.app.config.system.Extension(), ".tr3");
}

TEST(Reload, KeepsTheSettingsLastReadAndResetsTravel) {
  ProgramRun run;
  run.dir.WriteFile("cfg.trn", "mono\r\n.tr2\r\nhide user city choice\r\n");
  run.platform.Key(key::kEnter);
  run.Run();
  // Set to the opposite of what the load must produce, so that the checks below can tell a reset
  // from values that were never touched.
  run.app.travel.dayTravel = false;
  run.app.travel.weekdayTravel = false;
  run.app.engine.flags.firstStart = false;
  // The script is used up, so a wait for a key in here would throw ScriptExhausted out of the
  // test. Returning normally shows that no title screen was waiting.
  run.app.LoadSystem(false);
  EXPECT_FALSE(run.app.config.wantColour);
  EXPECT_TRUE(run.app.config.hideUserCityChoice);
  EXPECT_EQ(run.app.config.system.Extension(), ".tr2");
  EXPECT_TRUE(run.app.travel.dayTravel);
  EXPECT_TRUE(run.app.travel.weekdayTravel);
  EXPECT_EQ(run.Text(10, 4, 6), "Qrovex");  // the banner again, but no title screen
}

TEST(StartUp, LoadsTheConfiguredSystem) {
  ProgramRun run;
  // A second FileSystem on the same directory; the files it writes are the ones the program opens.
  FileSystem files(run.dir.path());
  CityBuilder().Line("red", {"a", "b"}).Route("77", {{"x", 0}, {"a", 3}}).WriteFiles(files, ".tr2");
  run.dir.WriteFile("cfg.trn", "color\r\n.tr2\r\n");
  run.platform.Key(key::kEnter);
  EXPECT_EQ(run.Run(), std::nullopt);
  EXPECT_EQ(run.app.loaded.city().general.lineCount, 1);
  // The stops x and a of route 77.
  EXPECT_EQ(run.app.loaded.city().routeStopCount, 2);
  EXPECT_FALSE(run.app.travel.ignoreCore);
}

TEST(StartUp, ADamagedCoreIsReportedAndTheLoadGoesOn) {
  ProgramRun run;
  FileSystem files(run.dir.path());
  CityBuilder().Line("red", {"a", "b"}).WriteFiles(files);
  // Asserted, because without a successful erase the core would load and the rest would test
  // nothing.
  ASSERT_EQ(files.Erase("subway.tr1"), io::kOk);
  EXPECT_EQ(run.Run(), std::nullopt);  // the message waits before the title screen
  EXPECT_EQ(run.Text(27, 11, 16), "Subway not found");

  ProgramRun goesOn;
  CityBuilder().Line("red", {"a", "b"}).WriteFiles(goesOn.platform.Files());
  ASSERT_EQ(goesOn.platform.Files().Erase("subway.tr1"), io::kOk);
  goesOn.platform.Key(' ').Key(key::kEnter);
  EXPECT_EQ(goesOn.Run(), std::nullopt);
  EXPECT_EQ(goesOn.Text(10, 4, 6), "Qrovex");
  // The load goes on without the core, and the searches are told to leave it out.
  EXPECT_TRUE(goesOn.app.travel.ignoreCore);
}

TEST(DatabaseMessages, StatusRowsShowTheBlinkingTail) {
  ProgramRun run;
  run.app.ShowStatusWithBlink("   Updating internal files please wait..", "..");
  EXPECT_EQ(run.Text(1, 21, 42), "   Updating internal files please wait....");
  // The text is 40 characters long, so the tail starts in column 41. 143 is 128 + 15: the blink
  // bit on top of the bright white that column 40 still has.
  EXPECT_EQ(run.app.ui.cells.Attr(41, 21), 143);
  EXPECT_EQ(run.app.ui.cells.Attr(40, 21), 15);
  EXPECT_EQ(run.app.ui.console.window(), WindowRect{});
}

TEST(DatabaseMessages, ANoticeHasTheNoticeBoxAndAMessageTheAlertBox) {
  ProgramRun notice;
  ProgramRun alert;
  // The box waits for a key and the script is empty, so the exception leaves the box on the screen
  // to be compared.
  EXPECT_THROW(notice.app.ShowNotice("MBTA data refreshed"), ScriptExhausted);
  EXPECT_THROW(alert.app.ShowMessage("MBTA data refreshed"), ScriptExhausted);
  ProgramRun expected;
  EXPECT_THROW(ShowMessage(expected.app.ui, "MBTA data refreshed", MessageStyle::kNotice),
               ScriptExhausted);
  EXPECT_EQ(notice.app.ui.cells.bytes, expected.app.ui.cells.bytes);
  EXPECT_NE(alert.app.ui.cells.bytes, expected.app.ui.cells.bytes);
}

TEST(DatabaseMessages, ANameFileErrorIsShownAndEndsTheProgram) {
  ProgramRun run;
  run.platform.Key('x');
  try {
    run.app.ReportNameFileError(io::kReadError);
    // Reached if the call returns instead of throwing ProgramStop.
    FAIL() << "the program goes on";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitCode, kExitFatal);
  }
  EXPECT_EQ(run.Text(1, 1, 31), "Error reading data file cramdon");
  EXPECT_EQ(run.Text(1, 2, 10), "Error: 100");
}

TEST(ExitProcedure, ClearsTheScreenAndShowsTheCursor) {
  ProgramRun run;
  run.platform.Key(key::kEnter).Ext(scan::kAltX);
  EXPECT_EQ(run.Run(), kExitChosen);
  // Called by hand, since Run() hands back the exit code without running it.
  run.app.RunExitProcedure();
  // Looks at what was presented to the platform, not at the program's own cells: the final screen
  // has to get there too.
  EXPECT_EQ(ScreenText(run.platform.presented(), 1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(run.platform.presented().Attr(40, 12), 0x07);
  EXPECT_TRUE(run.platform.presentedCursor().visible);
}

}  // namespace
}  // namespace qv

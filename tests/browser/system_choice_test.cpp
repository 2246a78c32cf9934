/*
 * Checks the choice between the city's own system and the user systems found on disk.
 * WriteUserSystem puts systems under their extensions, and Choice runs ChooseSystem and records
 * what it reports: whether the system changed, and which extension was set at each reload. In
 * these tests user system 1 is .tr2, system 3 is .tr4, and the system in use at the start is .tr1.
 */
#include "browser/system_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser_screens.h"

namespace qv {

namespace {

// A user system on disk under its extension, named `name`.
void WriteUserSystem(BrowserCity& f, const std::string& extension, const std::string& name) {
  CityBuilder builder;
  builder.general().systemName = name;
  builder.WriteFiles(f.platform.Files(), extension);
}

struct Choice {
  explicit Choice(BrowserCity& engine) : f(engine) {}
  bool Run() {
    return Returns([&] {
      ChooseSystem(
          f.context, [&] { reloadedWith.push_back(f.system.Extension()); }, changed);
    });
  }
  BrowserCity& f;
  std::vector<std::string> reloadedWith;
  // Starts as true, so a test that finds false knows that ChooseSystem wrote it.
  bool changed = true;
};

CityBuilder Boston() {
  CityBuilder builder;
  builder.general().systemName = "Boston MBTA";
  return builder;
}

TEST(SystemChoiceTest, WithoutAUsableUserSystemTheChoiceDoesNotApply) {
  struct Case {
    const char* what;
    std::function<void(BrowserCity&)> disk;
  };
  // In the last case a length of 5 and the letters of Salem would make a readable name, but the
  // file ends before the full record, and the system does not count.
  const Case kCases[] = {
      {"no user system", [](BrowserCity&) {}},
      {"a one-character name", [](BrowserCity& f) { WriteUserSystem(f, ".tr3", "X"); }},
      {"a file shorter than the name's record",
       [](BrowserCity& f) { f.dir.WriteFile("general.tr2", "\x05Salem"); }},
  };
  for (const Case& c : kCases) {
    BrowserCity waiting(Boston());
    c.disk(waiting);
    EXPECT_FALSE(Choice(waiting).Run()) << c.what;
    EXPECT_EQ(MessageText(waiting.ui.cells), "System Choice Does not Apply") << c.what;

    BrowserCity f(Boston());
    c.disk(f);
    // The pattern makes any redrawing visible: once the message is dismissed, each byte has to be
    // as it was before.
    FillWithPattern(f.ui.cells);
    const ScreenCells before = f.ui.cells;
    f.platform.Key(key::kEnter);
    Choice choice(f);
    EXPECT_TRUE(choice.Run()) << c.what;
    EXPECT_FALSE(choice.changed) << c.what;
    EXPECT_TRUE(choice.reloadedWith.empty()) << c.what;
    EXPECT_EQ(f.ui.cells.bytes, before.bytes) << c.what;  // the screen was not redrawn
  }
}

// Harbor Town is user system 1; user system 2 has a one-character name, 3 none.
void WriteTwoUserSystems(BrowserCity& f) {
  WriteUserSystem(f, ".tr2", "Harbor Town");
  WriteUserSystem(f, ".tr3", "X");
}

TEST(SystemChoiceTest, OnlyUsableSystemsAreOffered) {
  BrowserCity f(Boston());
  WriteTwoUserSystems(f);
  EXPECT_FALSE(Choice(f).Run());  // in the menu

  const ScreenCells& cells = f.ui.cells;
  // The items stand on rows 13 to 17: three user systems, the city's own system and Exit. Dashes
  // fill the places of systems that cannot be used.
  EXPECT_EQ(RectText(cells, 20, 10, 45, 17),
            "System Choices Now Set at:\n"
            "Boston MBTA               \n"
            "                          \n"
            "Harbor Town               \n"
            "-----------               \n"
            "-----------               \n"
            "Boston MBTA               \n"
            "Exit                      \n");
  EXPECT_EQ(AttrAt(cells, 20, 16), 0x70);  // the current system is highlighted first
  EXPECT_EQ(ScreenText(cells, 5, 3, 19), "  Kestrava Software");
  EXPECT_EQ(cells.Char(6, 8), 220);
}

TEST(SystemChoiceTest, AnUnusableSystemIsNotAvailableAndTheMenuComesBack) {
  for (int item : {2, 3}) {
    BrowserCity waiting(Boston());
    WriteTwoUserSystems(waiting);
    // The highlight starts on item 4, the current system, so item 3 takes one Up and item 2 takes
    // two.
    for (int up = item; up < 4; ++up) waiting.platform.Ext(scan::kUp);
    waiting.platform.Key(key::kEnter);
    EXPECT_FALSE(Choice(waiting).Run()) << item;
    EXPECT_EQ(MessageText(waiting.ui.cells), "Not Available") << item;

    BrowserCity f(Boston());
    WriteTwoUserSystems(f);
    for (int up = item; up < 4; ++up) f.platform.Ext(scan::kUp);
    f.platform.Key(key::kEnter).Key(key::kEnter).Key(key::kEscape);  // dismissed, then Exit
    Choice pick(f);
    EXPECT_TRUE(pick.Run()) << item;
    EXPECT_FALSE(pick.changed) << item;
    EXPECT_TRUE(pick.reloadedWith.empty()) << item;
    EXPECT_EQ(f.system.Extension(), ".tr1") << item;
  }
}

TEST(SystemChoiceTest, ChoosingAUserSystemAndBackReloadsEachTime) {
  BrowserCity f(Boston());
  WriteUserSystem(f, ".tr4", "Harbor Town");
  Choice choice(f);

  // User system 3 is directly above the current system in the menu, so one Up reaches it.
  f.platform.Ext(scan::kUp).Key(key::kEnter);  // item 3, user system 3
  EXPECT_TRUE(choice.Run());
  EXPECT_TRUE(choice.changed);
  EXPECT_EQ(f.system.Extension(), ".tr4");
  EXPECT_EQ(choice.reloadedWith, std::vector<std::string>{".tr4"});
  EXPECT_TRUE(f.dir.ReadFile("cfg.trn").empty());  // the choice lasts for this run only

  // Leaving by Escape must set changed back to false, as the same Choice still holds true from the
  // run before, and must keep the system chosen there.
  f.platform.Key(key::kEscape);
  EXPECT_TRUE(choice.Run());
  EXPECT_FALSE(choice.changed);
  EXPECT_EQ(f.system.Extension(), ".tr4");
  EXPECT_EQ(ScreenText(f.ui.cells, 20, 11, 11), "Harbor Town");  // now set at

  // The highlight now starts on user system 3, the current one, so Down leads back to Boston.
  f.platform.Ext(scan::kDown).Key(key::kEnter);
  EXPECT_TRUE(choice.Run());
  EXPECT_TRUE(choice.changed);
  EXPECT_EQ(f.system.Extension(), ".tr1");
  // The list grows over all three runs; the one ended by Escape added nothing to it.
  EXPECT_EQ(choice.reloadedWith, (std::vector<std::string>{".tr4", ".tr1"}));
}

}  // namespace
}  // namespace qv

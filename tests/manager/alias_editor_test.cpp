/*
 * Drives the alias editor with scripted keys and clicks, then checks the alias table, the count
 * handed back and the text on the screen. A script that ends by leaving the list makes Run true.
 * One that runs out while the editor still waits makes it false, which leaves the list on the
 * screen for the text checks. Adding and deleting both put the highlight back on the first page,
 * and later keys in a script count from there.
 */
#include "manager/alias_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager_fixture.h"

namespace qv {
namespace {

struct AliasList : ManagerFixture {
  explicit AliasList(const CityBuilder& builder = CityBuilder()) : ManagerFixture(builder) {
    ui.managerActive = true;
    ui.input.quitUnwinds = true;
    ui.pageButtons = true;
  }
  bool Run() {
    return Returns([&] { EditAliases(context, count); });
  }
  // Reads the table from slot 1 up to the first empty name, so a gap left by a deletion would cut
  // the list short and show in the comparison.
  std::vector<std::string> Aliases() const {
    std::vector<std::string> names;
    for (int k = 1; k <= kMaxAliases && !city.aliases[k].aliasName.empty(); ++k) {
      names.push_back(city.aliases[k].aliasName.str() + "=" + city.aliases[k].stopName.str());
    }
    return names;
  }
  // Item 1 of the list is "New".
  void New(std::string_view alias, std::string_view stop) {
    // The first Enter chooses the highlighted item, so this works only while the highlight is on
    // "New".
    platform.Key(key::kEnter).Text(alias).Key(key::kEnter).Text(stop).Key(key::kEnter);
  }
  // Starts at a value no list can have, so a count seen after the run was set by the editor.
  int count = -1;
};

// The numbers are padded to three digits so that alphabetical order is number order; unpadded,
// "alias 10" would sort before "alias 2".
CityBuilder WithAliases(int n) {
  CityBuilder builder;
  for (int k = 1; k <= n; ++k) {
    std::string name =
        "alias " + std::string(k < 10 ? "00" : (k < 100 ? "0" : "")) + std::to_string(k);
    builder.AliasFor(name, "stop");
  }
  return builder;
}

TEST(AliasEditorTest, NewAliasesAreTidiedAndSortedIn) {
  CityBuilder builder;
  builder.AliasFor("m", "x");
  AliasList f(builder);
  f.New("  Zed Square ", " Park ST ");
  f.New("Alpha", "b");
  f.New("m", "y");  // the same name twice is allowed, after the one already there
  f.platform.Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  // Names lose their outer blanks and capitals but are not expanded: " Park ST " is stored as
  // "park st".
  EXPECT_EQ(f.Aliases(), (std::vector<std::string>{"alpha=b", "m=x", "m=y", "zed square=park st"}));
  EXPECT_EQ(f.count, 4);
  EXPECT_EQ(f.city.aliasCount, 4);
  EXPECT_EQ(f.ui.helpTopic, 30);
}

TEST(AliasEditorTest, TheListShowsAPageOfTenWithItsPageLine) {
  AliasList f(WithAliases(12));
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(4, 9, 49), "Aliases [New or select item to delete]      [Esc]");
  // The number after "Pg." is that of the first alias shown, not of the page: the second page of
  // these 12 reads "Pg. 11 of 12".
  EXPECT_EQ(f.Text(4, 10, 45), "(max. 100)       PgUp     PgDn    Pg. 1 of 12");
  EXPECT_EQ(AttrAt(f.ui.cells, 20, 10), 0x70);
  EXPECT_EQ(f.Text(3, 12, 4), "New ");
  EXPECT_EQ(f.Text(3, 13, 40), "alias 001                      - stop   ");
  EXPECT_EQ(f.Text(3, 23, 4), "Exit");
  EXPECT_EQ(f.Text(67, 15, 10), "Aliases   ");
}

TEST(AliasEditorTest, PagesTurnWithTheKeysAndTheLabels) {
  // The plus signs turn both lambdas into plain function pointers, giving the list a single type.
  // Column 30 of row 10 is the first letter of "PgDn".
  for (auto turn : {+[](ScriptedPlatform& p) { p.Ext(scan::kPgDn); },
                    +[](ScriptedPlatform& p) { p.Click(30, 10); }}) {
    AliasList f(WithAliases(12));
    turn(f.platform);
    EXPECT_FALSE(f.Run());
    EXPECT_EQ(f.Text(3, 13, 9), "alias 011");
    EXPECT_EQ(f.Text(3, 15, 4), "Exit");
    EXPECT_EQ(f.Text(35, 10, 15), "   Pg. 11 of 12");
  }
  AliasList back(WithAliases(12));
  back.platform.Ext(scan::kPgDn).Click(22, 10);
  EXPECT_FALSE(back.Run());
  EXPECT_EQ(back.Text(3, 13, 9), "alias 001");
}

TEST(AliasEditorTest, ChoosingAnAliasDeletesItAfterTheQuestion) {
  AliasList f(WithAliases(25));
  f.platform.Ext(scan::kPgDn).Ext(scan::kPgDn);           // the third page
  f.platform.Ext(scan::kDown).Key(key::kEnter).Key('y');  // alias 021
  f.platform.Ext(scan::kDown).Key(key::kEnter).Key('n');  // the first page again: alias 001 stays
  f.platform.Key(key::kEscape);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.count, 24);
  const std::vector<std::string> aliases = f.Aliases();
  ASSERT_EQ(aliases.size(), 24u);
  EXPECT_EQ(aliases[0], "alias 001=stop");
  // Index 20 is slot 21, where "alias 022" moved when "alias 021" was deleted; slot 25 is emptied.
  EXPECT_EQ(aliases[20], "alias 022=stop");
  EXPECT_TRUE(f.city.aliases[25].aliasName.empty());
}

TEST(AliasEditorTest, DeletingTheOnlyAliasLeavesNoPageLine) {
  AliasList f(WithAliases(1));
  f.platform.Ext(scan::kDown).Key(key::kEnter).Key('y');
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(4, 10, 40), "(max. 100)       PgUp     PgDn          ");
  EXPECT_TRUE(f.Aliases().empty());
}

TEST(AliasEditorTest, AnEmptyFieldCancelsAndAHundredIsFull) {
  AliasList cancelled(WithAliases(2));
  cancelled.platform.Key(key::kEnter).Text("new").Key(key::kEnter).Key(key::kEscape);
  // A blank alias name cancels at once. If the stop were still asked for, the last Escape would be
  // spent there and Run would be false.
  cancelled.platform.Key(key::kEnter).Text("   ").Key(key::kEnter);
  cancelled.platform.Key(key::kEscape);
  ASSERT_TRUE(cancelled.Run());
  EXPECT_EQ(cancelled.count, 2);
  EXPECT_EQ(cancelled.Aliases().size(), 2u);

  AliasList full(WithAliases(100));
  full.platform.Key(key::kEnter);
  EXPECT_FALSE(full.Run());
  EXPECT_EQ(full.Message(), "Full to 100");
}

}  // namespace
}  // namespace qv

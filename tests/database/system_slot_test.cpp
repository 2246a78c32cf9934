/*
 * Pins down how a SystemSlot is made from a file extension, a command-line option or a user
 * number, and that these ways agree on extension, label and number. A text that names no system
 * gives an empty optional instead of falling back to the built-in city.
 */
#include "database/system_slot.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SystemSlot, OnlyTheFourSystemsComeFromAnExtension) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: no system
  };
  // Letter case is ignored and the result comes back in lower case, but length, dot and digit must
  // fit exactly: .tr22 and tr2 are refused.
  const Case cases[] = {
      {".tr1", ".tr1"},  {".tr2", ".tr2"},   {".TR3", ".tr3"},  {".Tr4", ".tr4"},
      {".trn", nullptr}, {"", nullptr},      {".tr5", nullptr}, {".tr", nullptr},
      {"../x", nullptr}, {".tr22", nullptr}, {"tr2", nullptr},  {".tr0", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<SystemSlot> slot = SystemSlot::FromExtension(c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(slot) << c.text;
    } else {
      ASSERT_TRUE(slot) << c.text;
      EXPECT_EQ(slot->Extension(), c.expected);
    }
  }
}

TEST(SystemSlot, NamesLabelsAndCommandLineNamesAgree) {
  struct Case {
    const char* option;
    const char* extension;
    const char* label;
    int user;
  };
  // The built-in city takes .tr1, so a user system's extension digit is one above its number:
  // option "2" is .tr3.
  const Case cases[] = {
      {"boston", ".tr1", "Boston MBTA", 0},
      {"1", ".tr2", "Your System 1", 1},
      {"2", ".tr3", "Your System 2", 2},
      {"3", ".tr4", "Your System 3", 3},
  };
  for (const Case& c : cases) {
    const std::optional<SystemSlot> slot = SystemSlot::FromOption(c.option);
    ASSERT_TRUE(slot) << c.option;
    EXPECT_EQ(slot->Extension(), c.extension);
    EXPECT_EQ(slot->Label(), c.label);
    EXPECT_EQ(slot->userNumber(), c.user);
    EXPECT_EQ(slot->builtIn(), c.user == 0);
    if (c.user > 0) {
      EXPECT_EQ(SystemSlot::User(c.user), slot);
    }
  }
  // Options, unlike extensions, are case-sensitive: "boston" passes and "Boston" does not.
  for (const char* refused : {"0", "4", "", "Boston", "12"}) {
    EXPECT_FALSE(SystemSlot::FromOption(refused)) << refused;
  }
  EXPECT_FALSE(SystemSlot::User(0));
  EXPECT_FALSE(SystemSlot::User(4));
  EXPECT_EQ(SystemSlot(), SystemSlot::BuiltIn());
}

}  // namespace
}  // namespace qv

// The typed-name rules and the display form of stored names.

#include "database/name_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace qv {
namespace {

// One row of the table below. The destination flag is part of the input because the same text can
// be rewritten differently for a start and for a destination.
struct TypedCase {
  const char* typed;
  bool destination;
  const char* searched;  // what the lookups see
};

// Lets a failed expectation print the typed text and its field.
std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
  return out << '"' << c.typed << (c.destination ? "\" (destination)" : "\" (start)");
}

// What a typed entry becomes before the lookups: the field's tidying and rewrites, then
// the expansion that matching applies first.
StopName Searched(const TypedCase& c) {
  StopName name(c.typed);
  TidyTypedName(name);
  // "Davis Square" shows what the flag does: it becomes "davis" as a destination but stays "davis
  // square" as a start.
  RewriteTypedName(name, c.destination);
  ExpandStreetAbbreviation(name);
  return name;
}

TEST(TypedNames, BecomeTheSearchedText) {
  // These four lengths sit on either side of the 30-character limit of a name. 23 letters plus "
  // street" or " avenue" make exactly 30, so the endings are expanded; 24 letters would give 31,
  // so "st" and "ave" stay as typed.
  const std::string twentySix = std::string(23, 'a') + " st";
  const std::string twentySeven = std::string(24, 'a') + " st";
  const std::string aveTwentySeven = std::string(23, 'a') + " ave";
  const std::string aveTwentyEight = std::string(24, 'a') + " ave";
  const TypedCase cases[] = {
      {" Elm St. ", false, "elm street"},
      {" Elm Ave ", false, "elm avenue"},
      {"x st", false, "x street"},
      {"x ave", false, "x avenue"},
      {"st", false, "st"},
      {"st.", false, "st"},
      {".", false, "."},
      {"ave", false, "ave"},
      {twentySix.c_str(), false, "aaaaaaaaaaaaaaaaaaaaaaa street"},
      {twentySeven.c_str(), false, "aaaaaaaaaaaaaaaaaaaaaaaa st"},
      {aveTwentySeven.c_str(), false, "aaaaaaaaaaaaaaaaaaaaaaa avenue"},
      {aveTwentyEight.c_str(), false, "aaaaaaaaaaaaaaaaaaaaaaaa ave"},
      {"The Mall", false, "mall"},
      {"the", false, "the"},
      {"Theatre District", false, "theatre district"},
      {"O'Brien's Corner", false, "obrien's corner"},
      {"'x'y", false, "'x'y"},
      {"here", false, ""},
      {"  HERE ", true, ""},
      {"   ", false, ""},
      {"Davis Square", true, "davis"},
      {"Davis Square", false, "davis square"},
      {"North [A]_1", false, "north [a]_1"},
  };
  for (const TypedCase& c : cases) {
    EXPECT_EQ(Searched(c).str(), c.searched) << c;
  }
}

// The range covers A to Z and also the five codes after Z, so '[' (91) becomes '{' (123) and '_'
// (95) becomes 127. Typed names follow another rule: "North [A]_1" above keeps its brackets and
// underscore.
TEST(LowerCaseName, RaisesCodes65To95By32) {
  EXPECT_EQ(LowerCaseName("MONO"), "mono");
  EXPECT_EQ(LowerCaseName("/m Color"), "/m color");
  EXPECT_EQ(LowerCaseName("[\\]^_"), "{|}~\x7f");
  // '@' is 64 and '`' is 96, the codes just outside the range on each side, so both stay as they
  // are.
  EXPECT_EQ(LowerCaseName("@`{"), "@`{");
}

TEST(CapitaliseName, ShowsStoredNames) {
  // In these cases short words inside a name stay small ("of", "two", "rd"), while the first word
  // and a closing "st" are raised. A slash or an opening bracket starts a new word, and "mt" is
  // raised whole.
  const std::pair<const char*, const char*> cases[] = {
      {"north terminal", "North Terminal"},
      {"mt vernon", "MT Vernon"},
      {"top of the hill", "Top of the Hill"},
      {"one two three four", "One two Three Four"},
      {"park st", "Park St"},
      {"st. paul street", "St. Paul Street"},
      {"ab", "Ab"},
      {"a", "A"},
      {"route 1a", "Route 1a"},
      {"kendall/mit", "Kendall/Mit"},
      {"jfk/umass", "Jfk/Umass"},
      {"cedar rd (palm cove)", "Cedar rd (Palm Cove)"},
      {"", ""},
  };
  for (const auto& [stored, shown] : cases) {
    EXPECT_EQ(CapitaliseName(StopName(stored)).str(), shown) << stored;
  }
}

}  // namespace
}  // namespace qv

// Stop names from feeds as the program stores them: every stored name is what typing it
// gives, so a traveller reaches every stop.

#include <gtest/gtest.h>

#include "ascii_folding.h"
#include "database/name_text.h"
#include "stop_names.h"
#include "text_decoding.h"

namespace qv::gtfs {
namespace {

struct NameCase {
  const char* feed;
  const char* stored;
};

// Each row is cleaned with no rules set. Position decides what happens to "st": as the last word
// it is written out, so "Church St." is stored as "church street", while "St. Mary's Church" keeps
// its "st.". A final "rd." loses only its full stop.
const NameCase kNames[] = {
    {"  Park   Street ", "park street"},
    {"The Mall", "mall"},
    {"St. Mary's Church", "st. marys church"},
    {"Church St", "church street"},
    {"Church St.", "church street"},
    {"Fifth Ave", "fifth avenue"},
    {"Lake Rd.", "lake rd"},
    {"Main & 3rd", "main and 3rd"},
    {"Hotel @ Beach", "hotel and beach"},
    {"Ørmelen", "ormelen"},
    {"Straße Münster", "strasse munster"},
    {"Œuvre – “Nord”", "oeuvre - \"nord\""},
    {"Tab\there", "tab here"},
    {"Here", "here stop"},
    {"Café ½ Moon «Nord»", "cafe 1/2 moon <<nord>>"},
    {"Łódź Fabryczna", "lodz fabryczna"},
    {"Ðakovo Ħamrun", "dakovo hamrun"},
};

TEST(StopNames, AreCleanedToWhatTypingGives) {
  for (const NameCase& name : kNames) {
    const auto clean = CleanStopName(name.feed, {});
    // A refused name comes back as nullopt, so the test must stop here before the result is
    // dereferenced below.
    ASSERT_TRUE(clean) << name.feed;
    EXPECT_EQ(*clean, name.stored) << name.feed;
    // The stored name has to be a fixed point of TypedForm; if typing changed it, the lookup would
    // be for another text.
    EXPECT_EQ(TypedForm(*clean), *clean) << name.feed;
  }
}

// The importer checks its names against what the entry field makes of a typed text: both
// must give the same.
TEST(StopNames, TypedFormIsWhatTheEntryFieldLooksUp) {
  for (const char* typed : {" Elm St. ", "The Mall", "O'Brien's Corner", "'x'y", "x ave", "here",
                            "  HERE ", "Davis Square", "North [A]_1"}) {
    // The expected value is computed, not listed: the three steps change the same field in turn,
    // and TypedForm has to match what they leave.
    StopName field(typed);
    TidyTypedName(field);
    RewriteTypedName(field, false);
    ExpandStreetAbbreviation(field);
    EXPECT_EQ(TypedForm(typed), field.str()) << typed;
  }
}

struct CutCase {
  const char* clean;
  const char* stored;
};

// At most 30 characters are kept. "kewarra beach (cottesloe drive)" would take 31, so the cut
// falls after "cottesloe" and the bracket is closed again, giving 25. A single word too long to
// fit is cut at the 30th character.
const CutCase kCuts[] = {
    {"short name", "short name"},
    {"kewarra beach cottesloe drive terminus", "kewarra beach cottesloe drive"},
    {"kewarra beach (cottesloe drive) terminus", "kewarra beach (cottesloe)"},
    {"arlington esplanade (clifton beach)", "arlington esplanade (clifton)"},
    {"a very long street name and more st", "a very long street name and"},
    {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123"},
    {"mulgrave - the long road to the north", "mulgrave - the long road to"},
    {"sheridan st tobruk pool and gardens", "sheridan st tobruk pool and"},
    {"a b c d e f g h i j k l m n o st", "a b c d e f g h i j k l m n o"},
    {"twenty-one characters st longer", "twenty-one characters street"},
};

TEST(StopNames, AreCutAfterAWordAndStayTypable) {
  for (const CutCase& cut : kCuts) {
    const std::string stored = CutStopName(cut.clean);
    EXPECT_EQ(stored, cut.stored) << cut.clean;
    EXPECT_LE(stored.size(), kStopNameLength);
    // A cut can make "st" the last word, which typing would expand: "twenty-one characters st" has
    // 24 characters and is stored with "street", at 28.
    EXPECT_EQ(TypedForm(stored), stored) << cut.clean;
  }
}

TEST(StopNames, RulesRenameStripAndTranslateBeforeCleaning) {
  NameRules rules;
  rules.rename["Times Sq-42 St"] = "Times Square";
  // With " C212" stripped, "St" becomes the last word and so is expanded.
  rules.strip.emplace_back(" [NCS][0-9]+$");
  // The space at the end separates this word from the next character's, as in "higashi kyo" below.
  rules.translate["東"] = "Higashi ";
  EXPECT_EQ(CleanStopName("Times Sq-42 St", rules), "times square");
  EXPECT_EQ(CleanStopName("Sheridan St C212", rules), "sheridan street");
  // One character without a translation refuses the whole name, even though the other has one.
  EXPECT_EQ(CleanStopName("東京", rules, nullptr), std::nullopt);
  std::string unmapped;
  EXPECT_EQ(CleanStopName("京", rules, &unmapped), std::nullopt);
  EXPECT_EQ(unmapped, "京");
  rules.translate["京"] = "kyo";
  EXPECT_EQ(CleanStopName("東京", rules), "higashi kyo");
}

TEST(StopNames, InAnotherScriptAreRefusedOrWrittenInLatinLettersWhenAsked) {
  NameRules rules;
  std::string unmapped;
  EXPECT_EQ(CleanStopName("Площадь Ленина", rules, &unmapped), std::nullopt);
  // Only the first letter that could not be written is reported.
  EXPECT_EQ(unmapped, "П");
  rules.transliterate = true;
  // The Latin letters are folded to ASCII too: the soft sign leaves nothing behind.
  EXPECT_EQ(CleanStopName("Площадь Ленина", rules), "plosad lenina");
  EXPECT_EQ(CleanStopName("Αθήνα - Σύνταγμα", rules), "athena - syntagma");
  // A rule still comes first.
  rules.translate["Л"] = "L";
  EXPECT_EQ(CleanStopName("Ленина", rules), "lenina");
}

TEST(TextDecoding, TellsUtf8FromLatin1) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("\xC3\x98rje \xE2\x80\x93 \xF0\x9F\x9A\x8C"));
  // D8 opens a two-byte sequence, but "r" is no continuation byte.
  EXPECT_FALSE(IsValidUtf8("\xD8rje"));               // Latin-1
  EXPECT_FALSE(IsValidUtf8("\xC3"));                  // cut short
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));              // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));          // a surrogate
  EXPECT_EQ(Latin1ToUtf8("\xD8rje"), "\xC3\x98rje");  // Ørje
}

}  // namespace
}  // namespace qv::gtfs

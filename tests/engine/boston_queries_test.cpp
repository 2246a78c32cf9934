// Whole queries on the built-in Boston city, their outcomes and trips compared as data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/boston_engine.h"
#include "engine/trip_text.h"

namespace qv {
namespace {

// One query and what must come of it: the two names asked for, the outcome, and one line of text
// per trip. The list of trips is empty where the query ends without showing any, as with the same
// place twice or a name that is not found.
struct BostonCase {
  const char* start;
  const char* dest;
  QueryOutcome outcome;
  std::vector<std::string> trips;
};

TEST(BostonQueries, EachKindOfTripComesBackAsData) {
  const BostonCase cases[] = {
      {"davis", "south station", QueryOutcome::kShown, {"1-23: Red Line davis>south station"}},
      {"harvard",
       "kenmore",
       QueryOutcome::kShown,
       {"1-23: Red Line harvard>park street Green Line B park street>kenmore"}},
      {"alewife",
       "wonderland",
       QueryOutcome::kShown,
       {"1-23: Red Line alewife>park street Green Line B park street>government center "
        "Blue Line government center>wonderland"}},
      {"arlington heights",
       "cambridge common",
       QueryOutcome::kShown,
       {"1-5: 77 arlington heights>cambridge common"}},
      {"watertown square",
       "kenmore",
       QueryOutcome::kShown,
       {"1-23: 71 watertown square>harvard Red Line harvard>park street "
        "Green Line B park street>kenmore"}},
      {"arlington heights",
       "watertown square",
       QueryOutcome::kShown,
       {"1-23: 77 arlington heights>porter Red Line porter>harvard 71 harvard>watertown square"}},
      {"harvard", "harvard", QueryOutcome::kSamePlace, {}},
      {"harvard", "xyzzy", QueryOutcome::kNotFound, {}},
  };
  for (const BostonCase& c : cases) {
    // A new engine for each case, so that nothing shown or remembered by one query reaches the
    // next.
    BostonEngine boston;
    // The key has to be in the script before Query runs, because the wait for it comes inside that
    // call.
    if (c.outcome != QueryOutcome::kShown) boston.platform.Key('x');  // dismisses the message
    const QueryResult result = boston.Query(c.start, c.dest);
    // Comparing names makes a failure print words instead of numbers, and EXPECT_STREQ compares
    // the characters, not the pointers.
    EXPECT_STREQ(OutcomeName(result.outcome), OutcomeName(c.outcome)) << c.start << " " << c.dest;
    EXPECT_EQ(TripsText(boston.city, result), c.trips) << c.start << " " << c.dest;
  }
}

}  // namespace
}  // namespace qv

// The checks every parameter passes before it reaches a search.

#include "server/request_params.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// One row of the table below. The parameters keep a name given twice as two entries, which lets a
// row test that a repeat is refused.
struct RouteCase {
  const char* what;
  QueryParams params;
  ParamError error;  // status 0: accepted
};

// ParseRouteRequest returns either a request or an error; each refused row fixes both the status
// and the exact message. An unknown system is a 404, the other refusals are 400.
TEST(RequestParamsTest, RouteRequestsAreCheckedAsTheEntryFieldsCheckNames) {
  // Thirty characters is the most a name may have: this passes, and with one more "a" it is
  // refused. The row of 300 gets a different message, "from: too long", from a separate and higher
  // limit.
  const std::string longest(30, 'a');
  const RouteCase cases[] = {
      {"plain", {{"system", "boston"}, {"from", "harvard"}, {"to", "kenmore"}}, {0, ""}},
      {"thirty characters", {{"system", "1"}, {"from", longest}, {"to", "x"}}, {0, ""}},
      {"no system", {{"from", "a"}, {"to", "b"}}, {400, "system: missing"}},
      {"unknown system",
       {{"system", "9"}, {"from", "a"}, {"to", "b"}},
       {404, "system: no such system"}},
      {"a file for a system",
       {{"system", "../general.tr1"}, {"from", "a"}, {"to", "b"}},
       {404, "system: no such system"}},
      {"no start", {{"system", "boston"}, {"to", "b"}}, {400, "from: missing"}},
      {"no destination", {{"system", "boston"}, {"from", "a"}}, {400, "to: missing"}},
      {"blank start",
       {{"system", "boston"}, {"from", "   "}, {"to", "b"}},
       {400, "from names no stop"}},
      {"too long",
       {{"system", "boston"}, {"from", longest + "a"}, {"to", "b"}},
       {400, "from is longer than an entry field (30 characters)"}},
      {"control character",
       {{"system", "boston"}, {"from", "a\x1b[2J"}, {"to", "b"}},
       {400, "from holds characters no entry field takes"}},
      {"not ASCII",
       {{"system", "boston"}, {"from", "caf\xc3\xa9"}, {"to", "b"}},
       {400, "from holds characters no entry field takes"}},
      {"far too long",
       {{"system", "boston"}, {"from", std::string(300, 'a')}, {"to", "b"}},
       {400, "from: too long"}},
      {"given twice",
       {{"system", "boston"}, {"from", "a"}, {"from", "c"}, {"to", "b"}},
       {400, "from: given more than once"}},
      {"unknown parameter",
       {{"system", "boston"}, {"from", "a"}, {"to", "b"}, {"file", "x"}},
       {400, "unknown parameter"}},
      {"switch on", {{"system", "boston"}, {"from", "a"}, {"to", "b"}, {"night", "on"}}, {0, ""}},
      {"switch refused",
       {{"system", "boston"}, {"from", "a"}, {"to", "b"}, {"weekend", "yes"}},
       {400, "weekend: expected 1 or 0"}},
  };
  for (const RouteCase& c : cases) {
    const auto parsed = ParseRouteRequest(c.params);
    if (c.error.status == 0) {
      // The label is printed on failure, since the rows share these lines and a line number would
      // not tell them apart.
      EXPECT_TRUE(std::holds_alternative<RouteRequest>(parsed)) << c.what;
    } else if (const ParamError* error = std::get_if<ParamError>(&parsed)) {
      // Here get_if gives null if the parameters were accepted, which leads to the failure in the
      // last branch.
      EXPECT_EQ(*error, c.error) << c.what << ": " << error->message;
    } else {
      ADD_FAILURE() << c.what << " was accepted";
    }
  }
}

// Names are changed on the way in: outer spaces, a leading "The", a closing "Square" and capitals
// go, so "  The Harvard  " becomes "harvard" and "Davis Square" becomes "davis".
TEST(RequestParamsTest, TheNamesComeAsTheFieldsHandThemOn) {
  const auto parsed = ParseRouteRequest({{"system", "2"},
                                         {"from", "  The Harvard  "},
                                         {"to", "Davis Square"},
                                         {"night", "1"},
                                         {"ignoreCore", "true"},
                                         {"weekend", "0"}});
  // Must stop the test here, because std::get throws when the variant holds the error instead.
  ASSERT_TRUE(std::holds_alternative<RouteRequest>(parsed));
  const RouteRequest& request = std::get<RouteRequest>(parsed);
  EXPECT_EQ(request.system, *SystemSlot::User(2));
  EXPECT_EQ(request.start.view(), "harvard");
  EXPECT_EQ(request.dest.view(), "davis");
  // Night and ignoreCore are on and weekend, in the middle, is off: "true" counts like "1", and
  // "0" is accepted as off rather than refused.
  EXPECT_EQ(request.switches, (TravelSwitches{true, false, true}));
}

// Unlike a route's names, the typed text is kept as it came: "Harv" keeps its capital.
TEST(RequestParamsTest, StopsRequestsTakeWhatWasTypedSoFar) {
  const auto typed = ParseStopsRequest({{"system", "boston"}, {"q", "Harv"}});
  ASSERT_TRUE(std::holds_alternative<StopsRequest>(typed));
  EXPECT_EQ(std::get<StopsRequest>(typed).typed, "Harv");
  // Only the system is required; a request without q is accepted.
  EXPECT_TRUE(std::holds_alternative<StopsRequest>(ParseStopsRequest({{"system", "boston"}})));

  // The length and character rules are those of a route's names, but the known parameters are not:
  // "from", which a route needs, is unknown here.
  const std::pair<QueryParams, ParamError> refused[] = {
      {{{"q", "a"}}, {400, "system: missing"}},
      {{{"system", "boston"}, {"q", std::string(31, 'a')}},
       {400, "q is longer than an entry field (30 characters)"}},
      {{{"system", "boston"}, {"q", "a\tb"}}, {400, "q holds characters no entry field takes"}},
      {{{"system", "boston"}, {"from", "a"}}, {400, "unknown parameter"}},
  };
  for (const auto& [params, error] : refused) {
    const auto parsed = ParseStopsRequest(params);
    ASSERT_TRUE(std::holds_alternative<ParamError>(parsed)) << error.message;
    EXPECT_EQ(std::get<ParamError>(parsed), error);
  }
}

}  // namespace
}  // namespace qv

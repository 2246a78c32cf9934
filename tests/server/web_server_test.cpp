// Every address, error and limit of the server, asked over HTTP on the loopback.

#include "server/web_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "server/http_frame.h"
#include "server/running_server.h"
#include "support/boston_city.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;

// One copy of the Boston city and one server serve all the tests of this fixture, so a test must
// not stop the server or change its files. A test that needs the finished log starts a server of
// its own.
class WebServerTest : public ::testing::Test {
 protected:
  // The files are copied before the server starts, so that it finds the city in place when it
  // opens the directory.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    CopyBostonCity(dir_->path());
    server_ = new RunningServer(dir_->path());
  }
  // The server goes first: its destructor stops it and joins its thread, so nothing is still
  // serving when the directory object is deleted.
  static void TearDownTestSuite() {
    delete server_;
    delete dir_;
  }
  // Static because the suite's setup runs before any fixture object exists, and pointers so that
  // the directory and server are made and ended by the suite's own setup and teardown.
  static TempDir* dir_;
  static RunningServer* server_;
};

TempDir* WebServerTest::dir_ = nullptr;
RunningServer* WebServerTest::server_ = nullptr;

struct AddressCase {
  std::string target;
  int status;
  // Compared with the start of the Content-Type header, so a charset after the type does not
  // matter.
  const char* contentType;  // how the body begins
  const char* holds;        // text the body holds
};

// Addresses under /api/ report their errors as JSON, the others as an HTML page. A misspelt stop,
// or the same stop twice, is still a 200: the request was sound and the answer says what is wrong.
// Only missing, malformed or unknown parameters and addresses give 400 or 404.
TEST_F(WebServerTest, EveryAddressAnswersWithItsStatusAndKind) {
  // One character over the limit of 30.
  const std::string longName(31, 'a');
  const AddressCase cases[] = {
      {"/", 200, "text/html", "<form id=\"query\" action=\"/\" method=\"get\">"},
      {"/?system=boston&from=harvard&to=kenmore", 200, "text/html", "Take <b>Red Line Southbound"},
      {"/?from=harvard&to=kenmore&reverse=1", 200, "text/html", "Kenmore to Harvard"},
      {"/?system=boston&from=harvrd&to=kenmore", 200, "text/html",
       "Did you mean <a href=\"/?system=boston&amp;from=harvard&amp;to=kenmore\">harvard</a>"},
      {"/?system=boston&from=harvard&to=" + longName, 400, "text/html",
       "to is longer than an entry field (30 characters)"},
      {"/answer?system=boston&from=harvard&to=kenmore", 200, "text/html", "<svg class=\"strip\""},
      {"/static/qvdir.css", 200, "text/css", "@media print"},
      {"/static/qvdir.js", 200, "text/javascript", "/api/v1/stops"},
      {"/api/v1/systems", 200, "application/json", "\"system\":\"boston\""},
      {"/api/v1/stops?system=boston&q=harv", 200, "application/json", "\"harvard\""},
      {"/api/v1/stops?system=boston&q=harvrd", 200, "application/json",
       "\"suggestions\":[\"harvard\""},
      {"/api/v1/route?system=boston&from=harvard&to=kenmore", 200, "application/json",
       "\"outcome\":\"found\""},
      {"/api/v1/route?system=boston&from=harvrd&to=kenmore", 200, "application/json",
       "\"outcome\":\"unmatched\""},
      {"/api/v1/route?system=boston&from=harvard&to=harvard", 200, "application/json",
       "\"message\":\"Stops At Same Place\""},
      {"/api/v1/route?system=boston&from=harvard", 400, "application/json", "to: missing"},
      {"/api/v1/route?system=boston&from=a&to=b&night=2", 400, "application/json",
       "night: expected 1 or 0"},
      {"/api/v1/route?system=7&from=a&to=b", 404, "application/json", "no such system"},
      {"/api/v1/route?system=2&from=a&to=b", 404, "application/json", "no such system"},
      {"/api/v1/stops?system=3&q=a", 404, "application/json", "no such system"},
      {"/api/v2/route", 404, "application/json", "no such address"},
      {"/general.tr1", 404, "text/html", "No such page."},
      {"/static/../general.tr1", 404, "text/html", "No such page."},
      {"/?system=boston&from=harvard&to=kenmore&night=1&weekend=1&ignoreCore=1", 200, "text/html",
       "data-outcome=\"found\""},
  };
  for (const AddressCase& c : cases) {
    const httplib::Result result = server_->Get(c.target);
    // A result without a response is false, and reading its status would be undefined, so the test
    // must stop here.
    ASSERT_TRUE(result) << c.target;
    EXPECT_EQ(result->status, c.status) << c.target << "\n" << result->body;
    EXPECT_TRUE(result->get_header_value("Content-Type").starts_with(c.contentType)) << c.target;
    EXPECT_NE(result->body.find(c.holds), std::string::npos) << c.target << "\n" << result->body;
  }
  // The table only looks for text somewhere in the body; this parses it, to fix where the message
  // stands: in "message" under "error".
  const httplib::Result tooLong =
      server_->Get("/api/v1/route?system=boston&from=" + longName + "&to=b");
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(tooLong->status, 400);
  EXPECT_EQ(Json::parse(tooLong->body)["error"]["message"],
            "from is longer than an entry field (30 characters)");
}

TEST_F(WebServerTest, EveryAnswerCarriesTheSecurityHeaders) {
  // A page, an API answer, an address that does not exist and a static file: the headers must be
  // there on errors as well as on successes.
  for (const char* target : {"/", "/api/v1/systems", "/nothing", "/static/qvdir.js"}) {
    const httplib::Result result = server_->Get(target);
    ASSERT_TRUE(result) << target;
    // Only the first directive is fixed; others may follow it.
    EXPECT_TRUE(
        result->get_header_value("Content-Security-Policy").starts_with("default-src 'self';"))
        << target;
    EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff") << target;
    EXPECT_EQ(result->get_header_value("Referrer-Policy"), "no-referrer") << target;
  }
}

// Sends requests that each break one limit through the same client, so the server must also go on
// answering after every refusal.
TEST_F(WebServerTest, OnlyGetAndHeadAreAnsweredAndRequestsStayWithinTheirLimits) {
  httplib::Client client = server_->Client();
  // HEAD gives the status GET would, with no body.
  const httplib::Result head = client.Head("/api/v1/systems");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_TRUE(head->body.empty());

  // Sent without a body, so the refusal can only be for the method; Allow names the two that are
  // taken.
  for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS"}) {
    httplib::Request request;
    request.method = method;
    request.path = "/api/v1/systems";
    const httplib::Result result = client.send(request);
    ASSERT_TRUE(result) << method;
    EXPECT_EQ(result->status, 405) << method;
    EXPECT_EQ(result->get_header_value("Allow"), "GET, HEAD") << method;
  }

  // The padding alone is as long as a whole target may be, so the 30 characters before it put the
  // target over the limit.
  const std::string pad(kMaxTargetBytes, 'a');
  const httplib::Result longTarget = client.Get(("/api/v1/stops?system=boston&q=" + pad).c_str());
  ASSERT_TRUE(longTarget);
  EXPECT_EQ(longTarget->status, 414);

  httplib::Headers big;
  // Four lines of 3000 bytes make 12000 in all: each is short enough for the library to read, so
  // it is the server's own check on the total that refuses them.
  for (int i = 0; i < 4; ++i) big.emplace("X-Pad-" + std::to_string(i), std::string(3000, 'b'));
  const httplib::Result longHeaders = client.Get("/api/v1/systems", big);
  ASSERT_TRUE(longHeaders);
  EXPECT_EQ(longHeaders->status, 431);
  EXPECT_EQ(Json::parse(longHeaders->body)["error"]["status"], 431);
  // One line longer than the library reads: refused by the library before any check.
  const httplib::Result longLine =
      client.Get("/api/v1/systems", {{"X-Pad", std::string(kMaxHeaderBytes + 100, 'b')}});
  ASSERT_TRUE(longLine);
  EXPECT_EQ(longLine->status, 400);

  // Even three bytes of body on a GET are refused, though the address is a good one.
  httplib::Request withBody;
  withBody.method = "GET";
  withBody.path = "/api/v1/systems";
  withBody.body = "x=1";
  withBody.set_header("Content-Type", "text/plain");
  const httplib::Result body = client.send(withBody);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->status, 413);
}

TEST_F(WebServerTest, TheApiDescribesTheSystemsAndCompletesNames) {
  const Json systems = Json::parse(server_->Get("/api/v1/systems")->body);
  // Comparing the whole document means that a further system or an extra member fails too; the
  // order of members does not matter.
  EXPECT_EQ(systems, Json::parse(R"({"systems": [{"system": "boston", "name": "Boston MBTA",
      "core": true, "other": true, "switches": ["night", "weekend", "ignoreCore"]}]})"));

  const Json stops = Json::parse(server_->Get("/api/v1/stops?system=boston&q=Harv")->body);
  // Asserted before the third match is read below.
  ASSERT_GE(stops["matches"].size(), 3u);
  EXPECT_EQ(stops["matches"][0],
            Json::parse(R"({"name": "harvard", "core": true, "alias": false})"));
  EXPECT_EQ(stops["matches"][2]["name"], "harvard sq");
  // Another name for a stop is listed as a match of its own and marked as an alias, while
  // "harvard" itself is not.
  EXPECT_TRUE(stops["matches"][2]["alias"]);
  EXPECT_TRUE(stops["suggestions"].empty());
  // However many names fit "s", at most ten come back, and an empty q matches nothing rather than
  // everything.
  EXPECT_LE(Json::parse(server_->Get("/api/v1/stops?system=boston&q=s")->body)["matches"].size(),
            10u);
  EXPECT_TRUE(Json::parse(server_->Get("/api/v1/stops?system=boston&q=")->body)["matches"].empty());
}

TEST_F(WebServerTest, OneLineIsLoggedForEachRequest) {
  TempDir dir;
  CopyBostonCity(dir.path());
  // A server of its own, because the log is complete only after Stop, which would end the shared
  // one for the other tests.
  RunningServer server(dir.path());
  server.Get("/api/v1/systems");
  // The query must stay out of the log: below, this request is expected as "/nothing 404" alone.
  server.Get("/nothing?secret=1");
  server.Stop();
  // The time in UTC, the method, the path, the status and the milliseconds to one decimal. The
  // match must cover the whole line, so two lines run together would fail.
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ GET (\S+) (\d{3}) \d+\.\d ms)");
  std::istringstream log(server.log());
  std::vector<std::string> seen;
  for (std::string text; std::getline(log, text);) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, line)) << text;
    seen.push_back(match[1].str() + " " + match[2].str());
  }
  // Each worker logs after it answers, so two requests' lines may come in either order.
  std::sort(seen.begin(), seen.end());
  // Comparing the whole list shows that each request left exactly one line.
  EXPECT_EQ(seen, (std::vector<std::string>{"/api/v1/systems 200", "/nothing 404"}));
}

}  // namespace
}  // namespace qv

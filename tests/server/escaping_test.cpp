// A city may name its stops and lines with "<", "&" and quotes: the page shows them as
// text and the API carries them as they are.

#include <gtest/gtest.h>

#include "server/html_text.h"
#include "server/running_server.h"
#include "support/city_builder.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;

// A name without any of these five characters reads the same escaped or not, so finding it in a
// page proves nothing.
bool HasMarkup(const std::string& text) {
  return text.find_first_of("<>&\"'") != std::string::npos;
}

// Builds a city whose names are full of markup, collects the names as the API returns them, then
// checks that none of the marked-up ones stands unescaped in either form of the page.
TEST(EscapingTest, NamesFromTheCityStayTextInThePageAndInTheApi) {
  TempDir dir;
  FileSystem files(dir.path());
  CityBuilder city;
  city.general().systemName = FixedString<24>("Test <City> & \"Co\"");
  city.Line("<i>red</i> & co", {"<script>x</script>", "a & b", "'q' \"stop\""})
      .Route("<7>", {{"<script>x</script>", 0}, {"e&f", 2}, {"'q' \"stop\"", 4}})
      .WriteFiles(files);
  RunningServer server(dir.path());

  const Json systems = Json::parse(server.Get("/api/v1/systems")->body);
  EXPECT_EQ(systems["systems"][0]["name"], "Test <City> & \"Co\"");

  // The q here decodes to "<scr", so the search itself must also take markup as plain characters.
  const Json stops = Json::parse(server.Get("/api/v1/stops?system=boston&q=%3Cscr")->body);
  ASSERT_EQ(stops["matches"].size(), 1u);
  EXPECT_EQ(stops["matches"][0]["name"], "<script>x</script>");

  // Decodes to from <script>x</script> and to 'q' "stop". The API, the whole page and /answer all
  // get this same query, so the names collected from the one belong in the others.
  const std::string query =
      "system=boston&from=%3Cscript%3Ex%3C%2Fscript%3E&to=%27q%27%20%22stop%22";
  const httplib::Result api = server.Get("/api/v1/route?" + query);
  ASSERT_TRUE(api);
  const Json route = Json::parse(api->body);
  ASSERT_EQ(route["outcome"], "found") << api->body;

  // Every name the answer holds, as the API gives it.
  std::vector<std::string> names = {route["from"], route["to"], systems["systems"][0]["name"]};
  for (const Json& trip : route["trips"]) {
    for (const Json& leg : trip["legs"]) {
      for (const char* key : {"board", "alight", "title", "towards", "route", "system"}) {
        // Indexing a const Json with a missing key is undefined, so contains must come first; a
        // value that is not a string is passed over.
        if (leg.contains(key) && leg[key].is_string()) names.push_back(leg[key]);
      }
    }
  }
  // Counts a name once for each page it is checked in, so three marked-up names in two pages make
  // the 6 required below.
  std::size_t marked = 0;
  for (const std::string& page :
       {server.Get("/?" + query)->body, server.Get("/answer?" + query)->body}) {
    EXPECT_EQ(page.find("<script>x"), std::string::npos);
    EXPECT_EQ(page.find("<i>red"), std::string::npos);
    for (const std::string& name : names) {
      if (!HasMarkup(name)) continue;
      ++marked;
      EXPECT_EQ(page.find(name), std::string::npos) << name;
    }
  }
  EXPECT_GE(marked, 6u) << "the answer named too few of the city's marked-up names";
  const std::string whole = server.Get("/?" + query)->body;
  // The checks above would also pass on a page that left the names out, so these look for the
  // escaped forms.
  EXPECT_NE(whole.find(HtmlEscape("Test <City> & \"Co\"")), std::string::npos);
  EXPECT_NE(whole.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  // The typed names go back into the fields as text, too.
  EXPECT_NE(whole.find("value=\"&lt;script&gt;x&lt;/script&gt;\""), std::string::npos);
}

TEST(EscapingTest, TextAndAddressesAreEscapedByTheirRules) {
  // Each character is replaced once: the "&" of a new "&lt;" is not escaped again into "&amp;lt;".
  EXPECT_EQ(HtmlEscape("<a href=\"x\">'&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  // A space becomes %20, not "+", and "&" and "=" are encoded too, so a name cannot end its
  // parameter or start another; "~" stays as it is.
  EXPECT_EQ(UrlEncode("a b&c=d/\"e\"~"), "a%20b%26c%3Dd%2F%22e%22~");
}

}  // namespace
}  // namespace qv

// What the importer keeps so that no answer misleads a rider: the direction and the period a
// route runs in, numbers and stop counts that are true, the bays and platforms of one place
// as one stop, and stops.csv / routes.csv that say what became of each stop and route.

#include <gtest/gtest.h>

#include <functional>

#include "gtfs_test_feed.h"

namespace qv::gtfs {
namespace {

// One feed and what its import must say. The test hands `change` a fresh base feed to edit in
// place, runs the import, then looks for each `expected` text and for none of the `absent` ones in
// the joined outputs.
struct RiderCase {
  const char* name;
  std::function<void(FeedFileTexts&)> change;
  // Plain substrings, case-sensitive and in no set order. A csv row given with its "\r\n" also
  // pins its last column: "R1,1,1,\r\n" matches only if the reason is empty.
  std::vector<std::string> expected;  // texts of the report, sources and csv files
  std::vector<std::string> absent = {};
  std::string language = "";
  bool transliterate = false;
};

// Route 2 over Beta, Gamma and Delta; the trips are given as "trip,direction,time" rows whose
// calls run B-C-D for direction 0 and D-C-B for direction 1.
void AddRouteTwo(FeedFileTexts& f, const std::string& routeRow,
                 const std::vector<std::tuple<std::string, int, int, std::string>>& trips) {
  // The row must have the id R2, since the trips below are written for that id, and its five
  // columns end in an empty colour.
  f["routes.txt"] += routeRow + "\n";
  for (const auto& [trip, direction, hour, service] : trips) {
    // The headsign is left empty. The service has to be in calendar.txt: WK is there from the base
    // feed, while a case that uses WE adds it first.
    f["trips.txt"] += "R2," + service + "," + trip + ",," + std::to_string(direction) + "\n";
    const std::vector<std::string> stops = direction == 0 ? std::vector<std::string>{"B", "C", "D"}
                                                          : std::vector<std::string>{"D", "C", "B"};
    for (std::size_t i = 0; i < stops.size(); ++i) {
      char time[16];
      // Calls are five minutes apart, so hour 10 gives 10:00:00, 10:05:00 and 10:10:00 with
      // sequences 1 to 3.
      std::snprintf(time, sizeof time, "%02d:%02zu:00", hour, i * 5);
      f["stop_times.txt"] +=
          trip + "," + time + "," + time + "," + stops[i] + "," + std::to_string(i + 1) + "\n";
    }
  }
}

// Beta replaced by the stops given, two of them B and B2: the trip there calls at B, the trip
// back at B2.
void BackAtB2(FeedFileTexts& f, const std::string& betaStops) {
  // The whole file is replaced, so `betaStops` must bring a row for B, where T1 still calls, and
  // end in a newline, or Gamma's row would run into its last one.
  f["stops.txt"] =
      "stop_id,stop_name,stop_lat,stop_lon,location_type,parent_station\n"
      "A,Alpha,50.000,8.000,,\n" +
      betaStops + "C,Gamma,50.018,8.000,,\nD,Delta,50.027,8.000,,\n";
  std::string& times = f["stop_times.txt"];
  // 24 is the length of the text searched for. If the base feed's row changes, find gives npos and
  // replace throws, so the two must be kept in step.
  times.replace(times.find("T2,09:10:00,09:10:00,B,3"), 24, "T2,09:10:00,09:10:00,B2,3");
}

// Route 2 one way over B-C-D, and route 3 back over stops of other names and ids across the
// street, 29 m east of them; Bravo's longitude is given (beyond a walk, nothing pairs up).
void AddMirrorAcross(FeedFileTexts& f, const std::string& bravoLongitude) {
  AddRouteTwo(f, "R2,2,Beta - Delta,3,", {{"T3", 0, 10, "WK"}});
  // At latitude 50, 0.0004 degrees of longitude is about 29 m and 0.0030 about 215 m. Charlie and
  // Dora stay near in both cases, so Bravo alone decides whether the routes pair up.
  f["stops.txt"] += "B2,Bravo,50.009," + bravoLongitude +
                    ",,\nC2,Charlie,50.018,8.0004,,\nD2,Dora,50.027,8.0004,,\n";
  f["routes.txt"] += "R3,3,Delta - Beta,3,\n";
  // T4 has direction 0 just like T3, so the direction column cannot show that the routes are
  // opposites; only the order and places of the stops can.
  f["trips.txt"] += "R3,WK,T4,,0\n";
  f["stop_times.txt"] +=
      "T4,17:00:00,17:00:00,D2,1\nT4,17:05:00,17:05:00,C2,2\nT4,17:10:00,17:10:00,B2,3\n";
}

// Each name also becomes a test name with every character but letters and digits turned into "_",
// so two names must still differ after that. Fields are filled by position: a case that sets a
// later one has to spell out those before it, as the transliterate case does.
const RiderCase kCases[] = {
    {"a route that runs one way only is left out and listed",
     [](FeedFileTexts& f) {
       AddRouteTwo(f, "R2,2,Beta - Delta,3,", {{"T3", 0, 10, "WK"}});
     },
     {"2: left out, runs one way only",
      "R2,2,,runs one way only (no trip serves its stops the other way)\r\n", "R1,1,1,\r\n"},
     {"route = \"2\""}},
    {"a route kept one way by the rules says what that risks",
     [](FeedFileTexts& f) {
       AddRouteTwo(f, "R2,2,Beta - Delta,3,", {{"T3", 0, 10, "WK"}});
       // Same feed as the case above, so the rule alone makes the difference. This entry is not
       // part of the feed: the test body takes it out and passes it as the rules file.
       f["rules.toml"] = "keep_one_way = [\"2\"]\n";
     },
     {"riders may be sent against its direction", "route = \"2\"", "R2,2,2,\r\n"}},
    {"a mirror pair is one route",
     [](FeedFileTexts& f) {
       AddRouteTwo(f, "R2,2,Beta - Delta,3,", {{"T3", 0, 10, "WK"}});
       f["routes.txt"] += "R3,3,Delta - Beta,3,\n";
       f["trips.txt"] += "R3,WK,T4,,0\n";
       f["stop_times.txt"] +=
           "T4,17:00:00,17:00:00,D,1\nT4,17:05:00,17:05:00,C,2\nT4,17:10:00,17:10:00,B,3\n";
     },
     {"2 joined with its mirror 3", "R2,2,2,\r\n", "R3,3,2,\r\n"},
     {"route = \"3\""}},
    {"a mirror on the other side of the street is one route",
     [](FeedFileTexts& f) { AddMirrorAcross(f, "8.0004"); },
     {"2 joined with its mirror 3", "R2,2,2,\r\n", "R3,3,2,\r\n",
      "\"beta\" and \"bravo\": the two sides of the street of 2 and its mirror 3",
      "B2,Bravo,beta,,\r\n"},
     {"route = \"3\""}},
    {"a mirror with one stop beyond a walk stays apart",
     [](FeedFileTexts& f) { AddMirrorAcross(f, "8.0030"); },
     {"2: left out, runs one way only", "3: left out, runs one way only"},
     {"mirror"}},
    {"a route that runs only at night is left out",
     [](FeedFileTexts& f) {
       // Both directions run, so the hour is the only reason left for dropping the route.
       AddRouteTwo(f, "R2,2N,Night,3,", {{"T3", 0, 23, "WK"}, {"T4", 1, 23, "WK"}});
     },
     {"2N: left out, runs only at night", "R2,2N,,runs only at night"},
     {"route = \"2N\""}},
    {"a route that runs only at weekends is left out",
     [](FeedFileTexts& f) {
       f["calendar.txt"] += "WE,0,0,0,0,0,1,1,20240101,20241231\n";
       AddRouteTwo(f, "R2,2,Weekend,3,", {{"T3", 0, 10, "WE"}, {"T4", 1, 11, "WE"}});
     },
     {"2: left out, runs only at weekends"},
     {"route = \"2\""}},
    {"a route by day every day and at night on weekdays is two routes",
     [](FeedFileTexts& f) {
       f["calendar.txt"] += "WE,0,0,0,0,0,1,1,20240101,20241231\n";
       // Days run all week (T3, T4, T7, T8) but nights on weekdays only (T5, T6). A single entry
       // with both flags false would promise weekend nights that have no trip, hence the two
       // entries expected.
       AddRouteTwo(f, "R2,2,Beta - Delta,3,",
                   {{"T3", 0, 10, "WK"},
                    {"T4", 1, 11, "WK"},
                    {"T5", 0, 22, "WK"},
                    {"T6", 1, 23, "WK"},
                    {"T7", 0, 10, "WE"},
                    {"T8", 1, 11, "WE"}});
     },
     {"2: a second route for its weekday nights", "R2,2,2,\r\n",
      "route = \"2\"\nday_only = true\nweekday_only = false",
      "day_only = false\nweekday_only = true", "hide_other_route_numbers = true"}},
    {"a number that does not fit hides the bus numbers",
     [](FeedFileTexts& f) {
       // Assigned, not appended: R1 keeps its id, so T1 and T2 still belong to it. Its number 1050
       // is cut to 105, which is not what the bus shows, so the numbers must be hidden.
       f["routes.txt"] =
           "route_id,route_short_name,route_long_name,route_type,route_color\n"
           "R1,1050,Alpha - Delta,3,\n";
     },
     {"hide_other_route_numbers = true", "Bus: numbers hidden", "R1,1050,105,\r\n"}},
    {"a number that fits is shown, and a route with all its stops shows its counts",
     [](FeedFileTexts&) {},
     {"hide_other_route_numbers = false", "hide_other_stop_count = false", "Bus: numbers shown",
      "Bus: shown, true for every ride"}},
    {"bays 40 m apart are one stop",
     [](FeedFileTexts& f) {
       // 0.00056 degrees of longitude is about 40 m here. T1 calls at B and T2 at B2, so unless
       // the bays are joined neither is served both ways.
       BackAtB2(f, "B,Beta Bay 1,50.009,8.000,,\nB2,Beta Bay 2,50.009,8.00056,,\n");
     },
     {"{ stop = \"beta\"", "B,Beta Bay 1,beta,,\r\n", "B2,Beta Bay 2,beta,,\r\n"}},
    {"the platforms of a parent station and the station itself are one stop",
     [](FeedFileTexts& f) {
       // No trip calls at P itself, yet it gets a row with the same city name. The platforms take
       // the parent's name, not their own.
       BackAtB2(f,
                "P,Central,50.009,8.000,1,\nB,Platform 1,50.009,8.000,0,P\n"
                "B2,Platform 2,50.0091,8.000,0,P\n");
     },
     {"P,Central,central,,\r\n", "B,Platform 1,central,,\r\n", "B2,Platform 2,central,,\r\n"}},
    {"a stop no trip calls at is listed with the kept stop nearest to it",
     [](FeedFileTexts& f) { f["stops.txt"] += "Z,Zeta,50.0095,8.001,,\n"; },
     {"stop_id,stop_name,city_name,left_out_reason,nearest_kept\r\n",
      "Z,Zeta,,no trip calls here,beta\r\n",
      "route_id,route_short_name,route_text,left_out_reason\r\n"}},
    {"a stop left out near a kept stop is an alias of it",
     [](FeedFileTexts& f) {
       // Epsilon lies about 90 m from Delta. Its only route has a single trip and so runs one way;
       // when that is dropped, Epsilon has no route left and leads to Delta.
       f["stops.txt"] += "E,Epsilon,50.0275,8.001,,\n";
       f["routes.txt"] += "R2,2,Delta - Epsilon,3,\n";
       f["trips.txt"] += "R2,WK,T3,,0\n";
       f["stop_times.txt"] += "T3,10:00:00,10:00:00,D,1\nT3,10:05:00,10:05:00,E,2\n";
     },
     {"E,Epsilon,,its routes are left out,delta\r\n", "\"epsilon\" -> \"delta\"",
      "name = \"epsilon\"\nstop = \"delta\""}},
    {"translations.txt gives the names in the language asked for",
     [](FeedFileTexts& f) {
       // Beta is matched by record_id and Gamma by field_value, which makes the two stop names of
       // the note. The French row for B must not win over the English one.
       f["translations.txt"] =
           "table_name,field_name,language,translation,record_id,field_value\n"
           "stops,stop_name,en,Bay View,B,\nstops,stop_name,en,Gamma Park,,Gamma\n"
           "routes,route_long_name,en,Shore Line,R1,\nstops,stop_name,fr,Belle Vue,B,\n";
     },
     {"{ stop = \"bay view\"", "{ stop = \"gamma park\"",
      "note: names in \"en\" from translations.txt: 2 stop names, 1 route names"},
     {"belle vue", "{ stop = \"beta\""},
     "en"},
    {"translations.txt of the older form translates the trans_id a name holds",
     [](FeedFileTexts& f) {
       // Here the feed's own name columns hold the keys, so an untranslated key would reach the
       // rider; the absent texts check that none does.
       f["stops.txt"].replace(f["stops.txt"].find("B,Beta,"), 7, "B,beta_name,");
       f["routes.txt"].replace(f["routes.txt"].find("R1,1,"), 5, "R1,one_id,");
       f["translations.txt"] =
           "trans_id,lang,translation\n"
           "beta_name,en,Bay View\nbeta_name,fr,Belle Vue\none_id,en,5\n";
     },
     {"{ stop = \"bay view\"", "R1,5,5,\r\n",
      "note: names in \"en\" from translations.txt: 1 stop names, 1 route names"},
     {"belle vue", "beta_name", "one_id"},
     "en"},
    {"translations.txt of the older form without --language is named in the report",
     [](FeedFileTexts& f) {
       f["translations.txt"] = "trans_id,lang,translation\nBeta,en,Bay View\nBeta,fr,Belle Vue\n";
     },
     {"note: translations.txt has names in en, fr; --language LANG uses them",
      "{ stop = \"beta\""}},
    {"translations.txt without --language is named in the report",
     [](FeedFileTexts& f) {
       f["translations.txt"] =
           "table_name,field_name,language,translation,record_id\n"
           "stops,stop_name,en,Bay View,B\nstops,stop_name,fr,Belle Vue,B\n";
     },
     {"note: translations.txt has names in en, fr; --language LANG uses them",
      "{ stop = \"beta\""}},
    {"names in another script are written in Latin letters on --transliterate",
     [](FeedFileTexts& f) { f["stops.txt"].replace(f["stops.txt"].find("B,Beta,"), 7, "B,Бета,"); },
     {"{ stop = \"beta\"", "\"Бета\" -> \"beta\""},
     {},
     "",
     true},
    {"a name with a comma is quoted",
     [](FeedFileTexts& f) {
       f["stops.txt"].replace(f["stops.txt"].find("A,Alpha,"), 8, "A,\"Alpha, North\",");
     },
     {"A,\"Alpha, North\",\"alpha, north\",,\r\n"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RiderCase; without it a failure prints the raw bytes of the case.
void PrintTo(const RiderCase& c, std::ostream* out) {
  *out << c.name;
}

class RiderRules : public testing::TestWithParam<RiderCase> {};

TEST_P(RiderRules, KeepOnlyWhatIsTrueAndSayWhatWasLeftOut) {
  TempDir temp;
  FeedFileTexts files = BaseFeed();
  GetParam().change(files);
  ImportOptions options;
  if (files.contains("rules.toml")) {
    temp.WriteFile("rules.toml", files["rules.toml"]);
    options.rules = temp.File("rules.toml");
    // Must come before the feed is written, or the rules would land in the feed directory as one
    // of its files.
    files.erase("rules.toml");
  }
  WriteFeedDirectory(temp.File("feed"), files);
  options.feed = temp.File("feed");
  options.out = temp.File("city");
  options.language = GetParam().language;
  options.transliterate = GetParam().transliterate;
  const ImportRun run = RunImport(options);
  ASSERT_EQ(run.status, 0) << run.messages;
  // core.toml and the messages are not searched, so a text that appears only there counts as
  // missing.
  const std::string everything =
      run.report + run.general + run.routes + run.aliases + run.stopsCsv + run.routesCsv;
  for (const std::string& text : GetParam().expected) {
    EXPECT_NE(everything.find(text), std::string::npos) << "no \"" << text << "\" in\n"
                                                        << everything;
  }
  for (const std::string& text : GetParam().absent) {
    EXPECT_EQ(everything.find(text), std::string::npos) << "\"" << text << "\" in\n" << everything;
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, RiderRules, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RiderCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             // GoogleTest allows only letters, digits and underscores here. The
                             // cast matters because isalnum is undefined for negative char values.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(RiderRules, TheSummaryFirstSaysWhichNameTheCityGotAndHowToSetAnother) {
  TempDir temp;
  WriteFeedDirectory(temp.File("feed"), BaseFeed());
  ImportOptions options;
  options.feed = temp.File("feed");
  options.out = temp.File("city");
  const ImportRun run = RunImport(options);
  ASSERT_EQ(run.status, 0) << run.messages;
  // Both lines are one string, so the name line must directly follow the city line. The 10
  // departures are the two trips on each of the five weekdays.
  EXPECT_NE(run.messages.find("city \"Testville Transit\", the week of 2024-01-01: 10 departures\n"
                              "name: \"Testville Transit\" from the feed's agency; set another "
                              "with --name \"NAME\"\n"),
            std::string::npos)
      << run.messages;
}

}  // namespace
}  // namespace qv::gtfs

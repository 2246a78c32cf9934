// The importer on small hand-made feeds, one for each fault feeds are known to have: each
// imports with the fault recovered and counted, or stops with a message naming it and
// writes nothing.

#include <gtest/gtest.h>

#include <functional>

#include "gtfs_test_feed.h"

namespace qv::gtfs {
namespace {

// Runs the importer on variants of one small base feed. Each table row edits the file texts in
// memory; the test then writes them as a directory or a zip, imports them and searches the
// messages and the written files for the texts the row names. Recovered feeds (status 0) and
// refused ones (status 1) share the table, and a refused one must also leave no output.
struct FeedCase {
  const char* name;
  // Edits the base feed's texts, keyed by file name, in place before they are written out.
  std::function<void(FeedFileTexts&)> change;
  int status;
  std::vector<std::string> wanted;  // in the messages, IMPORT.txt or the source written
  std::vector<std::string> unwanted = {};
  bool zip = false;
  // Text of a rules file for the import; null runs it without one.
  const char* rules = nullptr;
};

void Replace(FeedFileTexts& files, const std::string& file, const std::string& from,
             const std::string& to) {
  // at() throws for a file the feed lacks, where [] would quietly add an empty one.
  std::string& text = files.at(file);
  const auto at = text.find(from);
  // Keeps a case from passing because its fault never got into the feed. The fatal failure leaves
  // only this function: the test is marked as failed, but the import still runs on the unchanged
  // text.
  ASSERT_NE(at, std::string::npos) << file << ": " << from;
  // Only the first match changes, so the searched text must be long enough to pick out its row.
  text.replace(at, from.size(), to);
}

// Puts a CR before each LF; text that already has CR LF would get a second CR.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The source expected for route 1 of the unchanged feed. Cases that want it claim that the fault
// left the route intact, and as it is searched as one string, key order, spacing and places must
// all match exactly.
const char* const kRoute1 =
    "route = \"1\"\nday_only = true\nweekday_only = true\nstops = [\n"
    "  { stop = \"alpha\", place = 1 },\n  { stop = \"beta\", place = 6 },\n"
    "  { stop = \"gamma\", place = 11 },\n  { stop = \"delta\", place = 16 },\n]";

const FeedCase kCases[] = {
    {"a clean feed", [](FeedFileTexts&) {}, 0, {kRoute1, "city \"Testville Transit\""}},
    {"a byte-order mark",
     [](FeedFileTexts& f) { f["stops.txt"] = "\xEF\xBB\xBF" + f["stops.txt"]; },
     0,
     {kRoute1}},
    {"Latin-1 instead of UTF-8",
     [](FeedFileTexts& f) { Replace(f, "stops.txt", "Beta", "B\xF8rsa"); },
     0,
     {"warning: stops.txt is not UTF-8; read as Latin-1", "\"borsa\""}},
    {"UTF-16",
     [](FeedFileTexts& f) {
       std::string wide = "\xFF\xFE";
       // Each ASCII byte gets a zero byte after it, low byte first as the mark FF FE announces.
       // The character '\0' is needed here: the literal "\0" would append nothing.
       for (const char c : f["stops.txt"]) wide += std::string(1, c) + '\0';
       f["stops.txt"] = wide;
     },
     1,
     {"qvcity: stops.txt is written in UTF-16; save it as UTF-8"}},
    {"CRLF line ends",
     [](FeedFileTexts& f) {
       for (auto& [name, text] : f) text = WithCrLf(text);
     },
     0,
     {kRoute1}},
    {"quoted fields with commas, quotes and line ends",
     [](FeedFileTexts& f) {
       // Doubled quotes stand for one, so the name read is Alpha, "North"; the wanted text has it
       // in lower case with its quotes escaped.
       Replace(f, "stops.txt", "A,Alpha,", "A,\"Alpha, \"\"North\"\"\",");
       // The line end inside the quotes belongs to the name and is expected as a blank, not as the
       // start of a new record.
       Replace(f, "stops.txt", "B,Beta,", "B,\"Beta\nSouth\",");
     },
     0,
     {"\"alpha, \\\"north\\\"\"", "\"beta south\""}},
    {"files in a folder of the zip, upper-case names, __MACOSX copies",
     [](FeedFileTexts& f) {
       // Collected in a second map, since inserting into f during the loop could bring the new
       // entries into it.
       FeedFileTexts moved;
       for (auto& [name, text] : f) {
         std::string upper = name;
         for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         moved["feed/" + upper] = text;
         moved["__MACOSX/feed/._" + name] = "\x00\x05\x16\x07 not a table";
       }
       f = moved;
     },
     0,
     {kRoute1},
     {},
     true},
    {"calendar_dates.txt without calendar.txt",
     [](FeedFileTexts& f) {
       // The dates alone now define the service: type 1 adds WK on 3 and 4 June 2024, a Monday and
       // a Tuesday, and the week expected is the one starting that Monday.
       f.erase("calendar.txt");
       f["calendar_dates.txt"] = "service_id,date,exception_type\nWK,20240603,1\nWK,20240604,1\n";
     },
     0,
     {"the week of 2024-06-03", "weekday_only = true"}},
    {"calendar.txt with calendar_dates.txt taking a day away",
     [](FeedFileTexts& f) {
       // Type 2 removes WK from Monday 1 January 2024. That week is then a day short, and the
       // following one is expected instead.
       f["calendar_dates.txt"] = "service_id,date,exception_type\nWK,20240101,2\n";
     },
     0,
     {"the week of 2024-01-08"}},
    {"no calendar at all",
     [](FeedFileTexts& f) { f.erase("calendar.txt"); },
     1,
     {"the feed has neither calendar.txt nor calendar_dates.txt"}},
    {"times past 24:00",
     [](FeedFileTexts& f) {
       // GTFS counts hours on past midnight, so T2 now starts at 00:40 of the next calendar day,
       // and the route must no longer be day_only.
       Replace(f, "stop_times.txt", "T2,09:00:00,09:00:00", "T2,24:40:00,24:40:00");
       Replace(f, "stop_times.txt", "T2,09:05:00,09:05:00", "T2,24:45:00,24:45:00");
       Replace(f, "stop_times.txt", "T2,09:10:00,09:10:00", "T2,24:50:00,24:50:00");
       Replace(f, "stop_times.txt", "T2,09:15:00,09:15:00", "T2,25:05:00,25:05:00");
     },
     0,
     {"day_only = false"}},
    {"blank times between timepoints",
     [](FeedFileTexts& f) {
       // Only the first and last stops keep their times, 08:00 and 08:15 on T1. The inner stops
       // must still come out at places 6 and 11.
       Replace(f, "stop_times.txt", "T1,08:05:00,08:05:00", "T1,,");
       Replace(f, "stop_times.txt", "T1,08:10:00,08:10:00", "T1,,");
       Replace(f, "stop_times.txt", "T2,09:05:00,09:05:00", "T2,,");
       Replace(f, "stop_times.txt", "T2,09:10:00,09:10:00", "T2,,");
     },
     0,
     {kRoute1}},
    {"blank direction_id, headsign and route_short_name",
     [](FeedFileTexts& f) {
       // Without a short name the route is expected under its route_id, R1. T2 runs the opposite
       // way with nothing to say so, yet alpha must stay at place 1.
       Replace(f, "trips.txt", "R1,WK,T1,Delta,0", "R1,WK,T1,,");
       Replace(f, "trips.txt", "R1,WK,T2,Alpha,1", "R1,WK,T2,,");
       Replace(f, "routes.txt", "R1,1,", "R1,,");
     },
     0,
     {"route = \"R1\"", "\"alpha\", place = 1"}},
    {"extended route types",
     [](FeedFileTexts& f) {
       // Type 700 must give the same route 1 as type 3 did. R2 of type 109 is kept as RS, while R3
       // of type 1100 is left out and reported.
       Replace(f, "routes.txt", "R1,1,Alpha - Delta,3,", "R1,1,Alpha - Delta,700,");
       f["routes.txt"] += "R2,S,Suburban,109,\nR3,X,Plane,1100,\n";
       f["trips.txt"] += "R2,WK,T3,,0\nR2,WK,T5,,1\nR3,WK,T4,,0\n";
       f["stop_times.txt"] +=
           "T3,10:00:00,10:00:00,A,1\nT3,10:20:00,10:20:00,D,2\n"
           "T5,11:00:00,11:00:00,D,1\nT5,11:20:00,11:20:00,A,2\n"
           "T4,10:00:00,10:00:00,A,1\nT4,10:20:00,10:20:00,D,2\n";
     },
     0,
     {kRoute1, "route = \"RS\"", "special_letter = \"R\"", "X: route_type 1100 is not carried"}},
    {"a route without trips",
     [](FeedFileTexts& f) { f["routes.txt"] += "R9,9,Nowhere,3,\n"; },
     0,
     {"9: no trip in the week", kRoute1}},
    {"parent stations that are missing or NULL",
     [](FeedFileTexts& f) {
       // A has the literal text NULL as its parent and B an id that no row defines. Only one fault
       // is expected in the count, so NULL has to pass as no parent.
       Replace(f, "stops.txt", "A,Alpha,50.000,8.000,,", "A,Alpha,50.000,8.000,0,NULL");
       Replace(f, "stops.txt", "B,Beta,50.009,8.000,,", "B,Beta,50.009,8.000,0,P404");
     },
     0,
     {kRoute1, "1 x stops.txt: a parent_station that is no station"}},
    {"platforms of a station",
     [](FeedFileTexts& f) {
       // Calls at platform C are expected under its station's name, and the word "platform" must
       // appear nowhere in the output.
       f["stops.txt"] += "S,Central Station,50.0185,8.000,1,\n";
       Replace(f, "stops.txt", "C,Gamma,50.018,8.000,,", "C,Platform 2,50.018,8.000,0,S");
     },
     0,
     {"\"central station\", place = 11"},
     {"platform"}},
    {"unsorted and repeated stop_sequence",
     [](FeedFileTexts& f) {
       // Sorted by sequence, T1 calls at A, B, C, D and T2 at D, C, B, A, as in the base feed. The
       // second 30 of T1, at A, is the one to be dropped and counted.
       f["stop_times.txt"] =
           "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
           "T1,08:15:00,08:15:00,D,40\nT1,08:05:00,08:05:00,B,20\nT1,08:00:00,08:00:00,A,10\n"
           "T1,08:10:00,08:10:00,C,30\nT1,08:11:00,08:11:00,A,30\n"
           "T2,09:15:00,09:15:00,A,4\nT2,09:00:00,09:00:00,D,1\nT2,09:10:00,09:10:00,B,3\n"
           "T2,09:05:00,09:05:00,C,2\n";
     },
     0,
     {kRoute1, "1 x stop_times.txt: a stop_sequence repeated within its trip"}},
    {"a stop_sequence or a time that is no number",
     [](FeedFileTexts& f) {
       // 4294967296 is 2^32, which would wrap to 0 in 32 bits. Two sequences and two times (8:2x
       // and minute 99) are counted, four of the five added rows.
       f["stop_times.txt"] +=
           "T1,08:20:00,08:20:00,A,zzzzzzzzz\nT1,08:21:00,08:21:00,A,4294967296\n"
           "T1,08:22:00,08:22:00,A, 7\nT1,8:2x:00,8:2x:00,B,8\nT1,08:99:00,08:99:00,B,9\n";
     },
     0,
     {kRoute1, "2 x stop_times.txt: a time without a stop_sequence",
      "2 x stop_times.txt: a time that is no time of day"}},
    {"trips and stops used but not defined",
     [](FeedFileTexts& f) {
       f["stop_times.txt"] += "T9,10:00:00,10:00:00,A,1\nT1,08:20:00,08:20:00,Z,5\n";
       f["trips.txt"] += "R7,WK,T8,,0\n";
     },
     0,
     {kRoute1,
      "stop_times.txt:10: 1 x stop_times.txt: a time of a trip that trips.txt does not define",
      "stop_times.txt:11: 1 x stop_times.txt: a time at a stop that stops.txt does not define",
      "trips.txt:4: 1 x trips.txt: a trip of a route that routes.txt does not define"}},
    {"a loop",
     [](FeedFileTexts& f) { f["stop_times.txt"] += "T1,08:20:00,08:20:00,A,5\n"; },
     0,
     {kRoute1, "Loops (the second call at a station left out):\n  1: 1 trip\n"}},
    {"frequencies.txt: a row stands for many runs",
     [](FeedFileTexts& f) {
       // From 06:00 to 22:00 every 600 s makes 96 runs, the last at 21:50. Over five weekdays that
       // is 480, plus 5 of T2 gives 485, and 485 / 7 is 69.3 a day.
       f["frequencies.txt"] =
           "trip_id,start_time,end_time,headway_secs\nT1,06:00:00,22:00:00,600\n";
     },
     0,
     {"485 departures", "day_only = false", "69.3 trips a day"}},
    {"a missing required file",
     [](FeedFileTexts& f) { f.erase("stops.txt"); },
     1,
     {"qvcity: the feed has no stops.txt"}},
    {"a missing required column",
     [](FeedFileTexts& f) { Replace(f, "stop_times.txt", "stop_id,stop_sequence", "stop_id,seq"); },
     1,
     {"stop_times.txt: the required column \"stop_sequence\" is missing"}},
    {"a quoted field never closed",
     [](FeedFileTexts& f) { f["stops.txt"] += "E,\"Epsilon,50.1,8.0,,\n"; },
     0,
     {kRoute1, "stops.txt:6: 1 x stops.txt: a quoted field that is never closed"}},
    {"names no plain character can show",
     [](FeedFileTexts& f) { Replace(f, "stops.txt", "Beta", "\xE6\x9D\xB1\xE4\xBA\xAC"); },
     1,
     {"stop names with characters that have no plain form", "(stop B, \"\xE6\x9D\xB1\")"}},
    {"names a rule translates",
     [](FeedFileTexts& f) { Replace(f, "stops.txt", "Beta", "\xE6\x9D\xB1\xE4\xBA\xAC"); },
     0,
     {"\"tokyo\", place = 6"},
     {},
     false,
     "[rename]\n\"\xE6\x9D\xB1\xE4\xBA\xAC\" = \"Tokyo\"\n"},
    {"a stop without a name",
     [](FeedFileTexts& f) { Replace(f, "stops.txt", "A,Alpha,", "A,,"); },
     0,
     {"{ stop = \"stop 1\", place = 1 }"}},
    {"names the matcher would rewrite",
     [](FeedFileTexts& f) {
       // The article and the apostrophe go, while "&", "St." and "Ave" are written out.
       Replace(f, "stops.txt", "Alpha", "The Mall & Elm St.");
       Replace(f, "stops.txt", "Beta", "O'Neil Ave");
       // This name is expected in a shorter form, with the full form paired to it by "->".
       Replace(f, "stops.txt", "Delta", "Kewarra Beach (Cottesloe Drive) Terminus");
     },
     0,
     {"\"mall and elm street\"", "\"oneil avenue\"", "\"kewarra beach (cottesloe)\"",
      "\"kewarra beach (cottesloe drive) terminus\" -> \"kewarra beach (cottesloe)\""}},
};

// GoogleTest finds this through the argument's namespace, so it must stay beside FeedCase;
// otherwise failures would show the case as raw bytes.
void PrintTo(const FeedCase& feedCase, std::ostream* out) {
  *out << feedCase.name;
}

class BadFeed : public testing::TestWithParam<FeedCase> {};

TEST_P(BadFeed, RecoversOrStopsWithItsMessage) {
  const FeedCase& feedCase = GetParam();
  TempDir temp;
  FeedFileTexts files = BaseFeed();
  feedCase.change(files);
  ImportOptions options;
  options.feed = feedCase.zip ? temp.File("feed.zip") : temp.File("feed");
  if (feedCase.zip) {
    WriteFeedZip(options.feed, files);
  } else {
    WriteFeedDirectory(options.feed, files);
  }
  if (feedCase.rules) {
    temp.WriteFile("rules.toml", feedCase.rules);
    options.rules = temp.File("rules.toml");
  }
  options.out = temp.File("city");
  const ImportRun run = RunImport(options);
  // Joined so that a wanted text may turn up in any of the outputs, while an unwanted one must be
  // absent from them all.
  const std::string everything =
      run.messages + run.report + run.general + run.core + run.routes + run.aliases;
  EXPECT_EQ(run.status, feedCase.status) << everything;
  for (const std::string& text : feedCase.wanted) {
    EXPECT_NE(everything.find(text), std::string::npos) << "no \"" << text << "\" in\n"
                                                        << everything;
  }
  for (const std::string& text : feedCase.unwanted) {
    EXPECT_EQ(everything.find(text), std::string::npos) << "\"" << text << "\" in\n" << everything;
  }
  // A failed import leaves nothing behind, not even a half-written directory.
  if (run.status != 0) {
    EXPECT_FALSE(std::filesystem::exists(options.out));
    // The output directory is called "city"; an entry beside it starting with ".city" would be a
    // leftover of the import.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".city")) << entry.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, BadFeed, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FeedCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             // Parameter names may hold only letters, digits and underscores:
                             // "times past 24:00" becomes times_past_24_00. Case names that differ
                             // only in punctuation would clash, and GoogleTest rejects duplicates.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace qv::gtfs

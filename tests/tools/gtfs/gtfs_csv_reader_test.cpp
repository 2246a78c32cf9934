// The feed's CSV reader: records as RFC 4180 writes them, and the forms feeds use besides.

#include <gtest/gtest.h>

#include "csv_reader.h"

namespace qv::gtfs {
namespace {

// Gives texts held in memory to the CSV reader and compares the fields and starting line of each
// record with a table row. The parameterized test looks up the header's columns first, then calls
// Next until it returns false, reading each record before moving on. Two further tests cover
// column lookup, the position used in messages, an unclosed quote and empty input.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::vector<std::string>> records;  // after the header "a,b"
  std::vector<int> lines;                         // where each record starts
};

void PrintTo(const CsvCase& csvCase, std::ostream* out) {
  *out << csvCase.name;
}

const CsvCase kCases[] = {
    {"plain", "a,b\n1,2\n3,4\n", {{"1", "2"}, {"3", "4"}}, {2, 3}},
    {"no line end at the end", "a,b\n1,2", {{"1", "2"}}, {2}},
    {"CRLF", "a,b\r\n1,2\r\n3,4\r\n", {{"1", "2"}, {"3", "4"}}, {2, 3}},
    {"a byte-order mark",
     "\xEF\xBB\xBF"
     "a,b\n1,2\n",
     {{"1", "2"}},
     {2}},
    {"quoted commas and doubled quotes",
     "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n",
     {{"x,y", "say \"hi\""}},
     {2}},
    {"quoted line ends count as lines",
     "a,b\n\"one\r\ntwo\",2\n3,4\n",
     {{"one\r\ntwo", "2"}, {"3", "4"}},
     {2, 4}},
    {"blank lines are skipped", "a,b\n\n1,2\n\r\n\n3,4\n", {{"1", "2"}, {"3", "4"}}, {3, 6}},
    {"empty fields", "a,b\n,\n1,\n", {{"", ""}, {"1", ""}}, {2, 3}},
    {"a quote inside a field is kept", "a,b\nab\"c,2\n", {{"ab\"c", "2"}}, {2}},
    {"short and long records", "a,b\n1\n1,2,3\n", {{"1"}, {"1", "2", "3"}}, {2, 3}},
    {"text after a closing quote joins the field",
     "a,b\n\"ab\"c,\"x\"\"\"y\n\"q\",2\n",
     {{"abc", "x\"y"}, {"q", "2"}},
     {2, 3}},
    {"copied and viewed fields side by side",
     "a,b\n\"1\"\"\",\"two\nlines\",3,\"\"\"\"\n",
     {{"1\"", "two\nlines", "3", "\""}},
     {2}},
};

class CsvRecords : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvRecords, AreReadFieldByField) {
  const CsvCase& csvCase = GetParam();
  CsvReader csv("t.txt", csvCase.text);
  EXPECT_EQ(csv.Column("a"), 0);
  EXPECT_EQ(csv.Column("b"), 1);
  std::vector<std::vector<std::string>> records;
  std::vector<int> lines;
  while (csv.Next()) {
    std::vector<std::string> fields;
    // The count is the record's own, not the header's: "1" gives one field and "1,2,3" three.
    // Copying into strings keeps the later comparison independent of the reader's buffers.
    for (std::size_t i = 0; i < csv.FieldCount(); ++i) fields.emplace_back(csv.Field(int(i)));
    records.push_back(fields);
    lines.push_back(csv.line());
    EXPECT_FALSE(csv.unclosedQuote());
  }
  EXPECT_EQ(records, csvCase.records);
  EXPECT_EQ(lines, csvCase.lines);
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvRecords, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CsvCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(CsvReader, FindsColumnsByTrimmedNameAndSaysWhere) {
  CsvReader csv("stops.txt", " stop_id , stop_name\nA,Alpha\n\"B\n");
  EXPECT_EQ(csv.Column("stop_name"), 1);
  EXPECT_EQ(csv.Column("stop_lat"), -1);
  ASSERT_TRUE(csv.Next());
  // The lookup gives -1 here, and Field must take that as an empty value, so an absent column
  // reads like a blank one.
  EXPECT_EQ(csv.Field(csv.Column("stop_lat")), "");
  EXPECT_EQ(csv.Where(), "stops.txt:2");
  ASSERT_TRUE(csv.Next());
  EXPECT_TRUE(csv.unclosedQuote());
  EXPECT_EQ(csv.Field(0), "B\n");
  EXPECT_FALSE(csv.Next());
}

TEST(CsvReader, ReadsAnEmptyFile) {
  CsvReader csv("empty.txt", "");
  EXPECT_EQ(csv.Column("a"), -1);
  EXPECT_FALSE(csv.Next());
}

}  // namespace
}  // namespace qv::gtfs

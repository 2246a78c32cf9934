#pragma once
// A CSV file read record by record (RFC 4180): quoted fields may hold commas, doubled quotes
// and line ends; CRLF and LF both end a record; a UTF-8 byte-order mark is skipped; blank
// lines are skipped. Columns are found by their header name. The reader keeps one record at
// a time in a buffer it reuses, so a file of millions of rows costs no string per row.

#include <string>
#include <string_view>
#include <vector>

namespace qv::gtfs {

class CsvReader {
 public:
  // Reads the header. Pre: text outlives the reader.
  CsvReader(std::string fileName, std::string_view text);

  const std::string& fileName() const { return fileName_; }
  // The index of a header column, -1 when the header has none of that name.
  int Column(std::string_view name) const;

  // Moves to the next record; false at the end of the file.
  bool Next();
  // A field of the current record; empty for a column of -1 or past the record's end.
  std::string_view Field(int column) const;
  std::size_t FieldCount() const { return ends_.size(); }
  // The line the current record starts on (the header is line 1).
  int line() const { return line_; }
  // The current record ran to the end of the file inside quotes.
  bool unclosedQuote() const { return unclosedQuote_; }
  // "stops.txt:12", for messages.
  std::string Where() const { return fileName_ + ":" + std::to_string(line_); }

 private:
  bool ReadRecord();

  std::string fileName_;
  std::string_view text_;
  std::size_t at_ = 0;
  int nextLine_ = 1;
  int line_ = 0;
  bool unclosedQuote_ = false;
  std::string fields_;             // the fields of the record, one after the other
  std::vector<std::size_t> ends_;  // where each field ends in fields_
  std::vector<std::string> header_;
};

}  // namespace qv::gtfs

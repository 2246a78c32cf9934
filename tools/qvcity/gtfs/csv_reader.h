#pragma once
// A CSV file read record by record (RFC 4180): quoted fields may hold commas, doubled quotes
// and line ends; CRLF and LF both end a record; a UTF-8 byte-order mark is skipped; blank
// lines are skipped. Columns are found by their header name. Fields are views into the file's
// text; only a quoted field that holds a doubled quote (or text after its closing quote) is
// copied, into a buffer reused from record to record, so a file of millions of rows costs no
// string per row and almost no copying.

#include <cstddef>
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
  // A field of the current record; empty for a column of -1 or past the record's end. The
  // view lasts until the next call of Next.
  std::string_view Field(int column) const;
  std::size_t FieldCount() const { return fields_.size(); }
  // The line the current record starts on (the header is line 1).
  int line() const { return line_; }
  // The current record ran to the end of the file inside quotes.
  bool unclosedQuote() const { return unclosedQuote_; }
  // "stops.txt:12", for messages.
  std::string Where() const { return fileName_ + ":" + std::to_string(line_); }

 private:
  // A field unquoted into copied_: its view is set once the record is whole, as copied_ may
  // grow meanwhile.
  struct CopiedField {
    std::size_t field;
    std::size_t begin;
    std::size_t size;
  };

  bool ReadRecord();
  // Pre: at_ is at the field's first character (or at its end).
  void ReadPlainField();
  // Pre: at_ is at the field's opening quote.
  void ReadQuotedField();
  // The quoted field that opens at `quote`, unquoted into copied_, with any text that follows
  // its closing quote up to the field's end.
  void CopyQuotedField(std::size_t quote);
  bool AtFieldEnd(std::size_t at) const;

  std::string fileName_;
  std::string_view text_;
  std::size_t at_ = 0;
  int nextLine_ = 1;
  int line_ = 0;
  bool unclosedQuote_ = false;
  std::vector<std::string_view> fields_;  // of the current record
  std::string copied_;                    // the unquoted copies of the current record's fields
  std::vector<CopiedField> copiedFields_;
  std::vector<std::string> header_;
};

}  // namespace qv::gtfs

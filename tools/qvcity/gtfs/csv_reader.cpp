/*
 * Splits CSV text into records in one forward pass. ReadRecord writes the unquoted text of a
 * record's fields end to end into one buffer and notes where each ends, and Field cuts its view
 * from the two. The constructor takes the first record as the header; Next overwrites the buffer,
 * so a view from Field must be used or copied before the next call.
 */
#include "csv_reader.h"

#include <algorithm>

namespace qv::gtfs {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

CsvReader::CsvReader(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)), text_(text) {
  if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
  if (!ReadRecord()) return;
  // Just the header names are trimmed; data fields keep their spaces.
  for (std::size_t i = 0; i < ends_.size(); ++i) header_.emplace_back(Trimmed(Field(int(i))));
}

int CsvReader::Column(std::string_view name) const {
  const auto at = std::find(header_.begin(), header_.end(), name);
  return at == header_.end() ? -1 : static_cast<int>(at - header_.begin());
}

std::string_view CsvReader::Field(int column) const {
  if (column < 0 || static_cast<std::size_t>(column) >= ends_.size()) return {};
  // With the fields "ab" and "cde" the ends are 2 and 5, so field 1 starts at 2 and is 3 long.
  const std::size_t begin = column == 0 ? 0 : ends_[column - 1];
  return std::string_view(fields_).substr(begin, ends_[column] - begin);
}

bool CsvReader::Next() {
  return ReadRecord();
}

bool CsvReader::ReadRecord() {
  fields_.clear();
  ends_.clear();
  unclosedQuote_ = false;
  // Blank lines between records are no records.
  while (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
    if (text_[at_] == '\n') ++nextLine_;
    ++at_;
  }
  if (at_ >= text_.size()) return false;
  // Taken before the fields are read, as line ends inside quotes move nextLine_ on.
  line_ = nextLine_;
  bool quoted = false;
  bool fieldStart = true;
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (quoted) {
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"') {
          fields_ += '"';
          ++at_;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++nextLine_;
        fields_ += c;
      }
      continue;
    }
    if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
    } else if (c == ',') {
      ends_.push_back(fields_.size());
      fieldStart = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      ++nextLine_;
      break;
    } else {
      // A quote inside an unquoted field is kept as it is, as most feeds' writers mean it.
      fields_ += c;
      fieldStart = false;
    }
  }
  unclosedQuote_ = quoted;
  // The last field has no comma to end it. For "a," this adds a second, empty field.
  ends_.push_back(fields_.size());
  return true;
}

}  // namespace qv::gtfs

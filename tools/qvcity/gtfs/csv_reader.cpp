#include "csv_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qv::gtfs {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EndsField(char c) {
  return c == ',' || c == '\n' || c == '\r';
}

// EndsField as a table: the plain fields' scan, which sees every byte of a feed, is one
// load and one branch a byte.
constexpr auto kEndsField = [] {
  std::array<bool, 256> ends{};
  for (const char c : {',', '\n', '\r'}) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}();

// The high bit of each byte of `word` that equals `c`, exactly (no borrow runs between bytes).
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Where the plain field that begins at `at` ends: an empty one at once (feeds hold many),
// then eight bytes at a time while they hold no end of a field, then byte by byte.
std::size_t PlainFieldEnd(const char* text, std::size_t at, std::size_t size) {
  if (at >= size || kEndsField[static_cast<unsigned char>(text[at])]) return at;
  if constexpr (std::endian::native == std::endian::little) {
    while (at + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, text + at, 8);
      const std::uint64_t ends =
          BytesEqual(word, ',') | BytesEqual(word, '\n') | BytesEqual(word, '\r');
      if (ends != 0) return at + static_cast<std::size_t>(std::countr_zero(ends) / 8);
      at += 8;
    }
  }
  while (at < size && !kEndsField[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

}  // namespace

CsvReader::CsvReader(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)), text_(text) {
  if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
  if (!ReadRecord()) return;
  for (std::size_t i = 0; i < fields_.size(); ++i) header_.emplace_back(Trimmed(Field(int(i))));
}

int CsvReader::Column(std::string_view name) const {
  const auto at = std::find(header_.begin(), header_.end(), name);
  return at == header_.end() ? -1 : static_cast<int>(at - header_.begin());
}

std::string_view CsvReader::Field(int column) const {
  if (column < 0 || static_cast<std::size_t>(column) >= fields_.size()) return {};
  return fields_[static_cast<std::size_t>(column)];
}

bool CsvReader::Next() {
  return ReadRecord();
}

bool CsvReader::AtFieldEnd(std::size_t at) const {
  return at >= text_.size() || EndsField(text_[at]);
}

bool CsvReader::ReadRecord() {
  fields_.clear();
  copied_.clear();
  copiedFields_.clear();
  unclosedQuote_ = false;
  // Blank lines between records are no records.
  while (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
    if (text_[at_] == '\n') ++nextLine_;
    ++at_;
  }
  if (at_ >= text_.size()) return false;
  line_ = nextLine_;
  for (;;) {
    if (at_ < text_.size() && text_[at_] == '"') {
      ReadQuotedField();
    } else {
      ReadPlainField();
    }
    if (at_ >= text_.size()) break;
    const char c = text_[at_++];
    if (c == ',') continue;
    if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
    ++nextLine_;
    break;
  }
  for (const CopiedField& copy : copiedFields_) {
    fields_[copy.field] = std::string_view(copied_).substr(copy.begin, copy.size);
  }
  return true;
}

void CsvReader::ReadPlainField() {
  // A quote inside an unquoted field is kept as it is, as most feeds' writers mean it.
  const std::size_t begin = at_;
  at_ = PlainFieldEnd(text_.data(), begin, text_.size());
  fields_.emplace_back(text_.data() + begin, at_ - begin);
}

void CsvReader::ReadQuotedField() {
  const std::size_t quote = at_;
  const std::size_t begin = quote + 1;
  const std::size_t close = text_.find('"', begin);
  if (close == std::string_view::npos) {
    // Runs to the end of the file: the record is cut short, and says so.
    nextLine_ += static_cast<int>(std::count(text_.begin() + begin, text_.end(), '\n'));
    fields_.push_back(text_.substr(begin));
    at_ = text_.size();
    unclosedQuote_ = true;
    return;
  }
  if (!AtFieldEnd(close + 1)) {
    CopyQuotedField(quote);
    return;
  }
  nextLine_ += static_cast<int>(std::count(text_.begin() + begin, text_.begin() + close, '\n'));
  fields_.push_back(text_.substr(begin, close - begin));
  at_ = close + 1;
}

void CsvReader::CopyQuotedField(std::size_t quote) {
  const std::size_t begin = copied_.size();
  at_ = quote + 1;
  bool quoted = true;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (!quoted && EndsField(c)) break;
    ++at_;
    if (quoted && c == '"') {
      if (at_ < text_.size() && text_[at_] == '"') {
        copied_ += '"';
        ++at_;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '\n') ++nextLine_;
    copied_ += c;
  }
  unclosedQuote_ = quoted;
  copiedFields_.push_back({fields_.size(), begin, copied_.size() - begin});
  fields_.emplace_back();
}

}  // namespace qv::gtfs

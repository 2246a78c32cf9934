/*
 * Converts help topics to and from fixed-size records and fetches one by number. A lookup reads
 * the file from its start to the end of the wanted record and decodes the tail of what it got.
 */
#include "ui/help_file.h"

#include <algorithm>

#include "platform/file_system.h"

namespace qv {

bool HelpTopic::Empty() const {
  return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); });
}

HelpRecord EncodeHelpTopic(const HelpTopic& topic) {
  HelpRecord record{};
  for (int j = 0; j < kHelpLines; ++j) {
    const std::string& line = topic.lines[j];
    const std::size_t length = std::min(line.size(), kHelpLineChars);
    // Line j = 2 has its length byte at 100 and its characters from 101 to 149.
    const std::size_t at = j * kHelpLineBytes;
    record[at] = static_cast<std::uint8_t>(length);
    std::copy_n(line.begin(), length, record.begin() + at + 1);
  }
  return record;
}

HelpTopic DecodeHelpTopic(std::span<const std::uint8_t, kHelpRecordBytes> record) {
  HelpTopic topic;
  for (int j = 0; j < kHelpLines; ++j) {
    const std::size_t at = j * kHelpLineBytes;
    // The cap keeps an oversized length byte from running into the next line or, on the last line,
    // past the record.
    const std::size_t length = std::min<std::size_t>(record[at], kHelpLineChars);
    topic.lines[j].assign(record.begin() + at + 1, record.begin() + at + 1 + length);
  }
  return topic;
}

namespace {

// The codes of a file that cannot be opened at all, as DOS reported them for an open.
bool OpenFailure(int code) {
  return code == io::kFileNotFound || code == io::kPathNotFound || code == io::kTooManyFiles ||
         code == io::kAccessDenied;
}

}  // namespace

HelpLookup ReadHelpTopic(const FileSystem& files, std::int64_t number) {
  HelpLookup lookup;
  // Topic 3 ends at 1950 and fills bytes 1300 to 1949. A number below 1 asks for 0 bytes, so a
  // failure to open is still reported as such.
  const std::uint64_t end = number >= 1 ? static_cast<std::uint64_t>(number) * kHelpRecordBytes : 0;
  const ReadResult read = files.Read(kHelpFileName, end);
  if (OpenFailure(read.code)) return lookup;
  lookup.status = HelpStatus::kNotAccessed;
  // A short read means the record is not there in full, so none of it is decoded.
  if (number < 1 || !read.ok() || read.bytes.size() < end) return lookup;
  lookup.topic = DecodeHelpTopic(std::span<const std::uint8_t, kHelpRecordBytes>(
      read.bytes.data() + (end - kHelpRecordBytes), kHelpRecordBytes));
  lookup.status = HelpStatus::kOk;
  return lookup;
}

}  // namespace qv

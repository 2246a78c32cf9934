#pragma once
// The help file tran.hlp: fixed records of 650 bytes, record k (from 0) holding topic k + 1.
// A record is 13 lines, each a length byte (0-49) and 49 character bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qv {

class FileSystem;

inline constexpr const char* kHelpFileName = "tran.hlp";
inline constexpr int kHelpLines = 13;
inline constexpr std::size_t kHelpLineChars = 49;
inline constexpr std::size_t kHelpLineBytes = 1 + kHelpLineChars;
inline constexpr std::size_t kHelpRecordBytes = kHelpLines * kHelpLineBytes;

struct HelpTopic {
  std::array<std::string, kHelpLines> lines;  // line 1 is the title line
  bool Empty() const;
};

using HelpRecord = std::array<std::uint8_t, kHelpRecordBytes>;

// Lines longer than 49 characters are cut; bytes past a line's length are written as 0.
HelpRecord EncodeHelpTopic(const HelpTopic& topic);
// A length byte above 49 counts as 49.
HelpTopic DecodeHelpTopic(std::span<const std::uint8_t, kHelpRecordBytes> record);

enum class HelpStatus {
  kOk,
  kNotFound,     // tran.hlp cannot be opened
  kNotAccessed,  // the topic's record is not in the file or cannot be read
};

struct HelpLookup {
  HelpStatus status = HelpStatus::kNotFound;
  HelpTopic topic;
};

// Reads topic `number` (1-based) from tran.hlp in the data directory.
HelpLookup ReadHelpTopic(const FileSystem& files, std::int64_t number);

}  // namespace qv

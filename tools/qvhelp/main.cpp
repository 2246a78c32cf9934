// qvhelp SOURCE OUTPUT: compiles the help topics' text into the help file tran.hlp.
//
// The source: "=== N" starts topic N (a note may follow the number); the lines after it,
// up to 13 of at most 49 printable ASCII characters, are the topic's lines, the first its
// title. Lines starting with '#' are comments; blank lines at the end of a topic and
// trailing spaces are dropped. Topic numbers without text become empty records.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/help_file.h"

namespace {

// The line number stays with the text because the check for too many lines runs only once the
// topic is complete.
struct SourceLine {
  int number;
  std::string text;
};

struct ParsedTopic {
  int headerLine;
  std::vector<SourceLine> lines;
};

// Not derived from std::exception, so only a handler that names this type, as in main, catches it
// by type.
class SourceError {
 public:
  SourceError(const std::string& file, int line, std::string message)
      : text_(file + ":" + std::to_string(line) + ": " + std::move(message)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// "=== N" with an optional note after the number; nullopt when the line is no header.
std::optional<int> TopicHeader(const std::string& line, const std::string& file, int number) {
  if (line.rfind("===", 0) != 0) return std::nullopt;
  // The min turns npos into the line's length, so a header without a number gives zero digits. For
  // "=== 12 note", at is 4 and end is 6, which leaves two digits.
  const std::size_t at = std::min(line.find_first_not_of(' ', 3), line.size());
  const std::size_t end = std::min(line.find_first_not_of("0123456789", at), line.size());
  const std::size_t digits = end - at;
  // Three digits at most keeps stoi below from overflowing. The number must end the line or be
  // followed by a space, so "=== 12a" is refused.
  if (digits == 0 || digits > 3 || (end < line.size() && line[end] != ' ')) {
    throw SourceError(file, number, "bad topic header; write \"=== N\" with N from 1 to 999");
  }
  const int topic = std::stoi(line.substr(at, digits));
  // Only zero, written with one to three digits, gets this far and fails.
  if (topic < 1) {
    throw SourceError(file, number, "topic " + std::to_string(topic) + " is not from 1 to 999");
  }
  return topic;
}

void CheckLine(const SourceLine& line, const std::string& file) {
  // Unsigned, so that bytes above 127 fail the upper limit and print as two hex digits. Tabs are
  // refused too.
  for (unsigned char c : line.text) {
    if (c < 32 || c > 126) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", c);
      throw SourceError(file, line.number,
                        std::string("character ") + code + " is not printable ASCII");
    }
  }
  if (line.text.size() > qv::kHelpLineChars) {
    throw SourceError(file, line.number,
                      "line is " + std::to_string(line.text.size()) +
                          " characters long; a help line holds at most 49");
  }
}

// Called when the next header or the end of the input shows that the topic is complete, since only
// then is it known which blank lines are trailing. Thirteen lines of text followed by two blank
// ones therefore pass.
void FinishTopic(int topic, ParsedTopic& parsed, const std::string& file) {
  while (!parsed.lines.empty() && parsed.lines.back().text.empty()) parsed.lines.pop_back();
  if (parsed.lines.size() > qv::kHelpLines) {
    // Indexes count from zero, so this element is the first line over the limit.
    throw SourceError(
        file, parsed.lines[qv::kHelpLines].number,
        "topic " + std::to_string(topic) + " has a 14th line; a topic holds at most 13");
  }
}

std::map<int, ParsedTopic> ParseSource(std::istream& in, const std::string& file) {
  std::map<int, ParsedTopic> topics;
  // Points into the map; adding topics does not move the entries of a std::map, so it stays valid.
  ParsedTopic* current = nullptr;
  int currentTopic = 0;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // getline removes only the line feed, so a carriage return from a CRLF file would fail the
    // character check.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Skipped lines still advance number, which keeps the error messages in step with the source.
    if (!text.empty() && text.front() == '#') continue;
    if (std::optional<int> topic = TopicHeader(text, file, number)) {
      // The previous topic is closed before the new one is entered, so its error is reported ahead
      // of a duplicate header's.
      if (current) FinishTopic(currentTopic, *current, file);
      auto [it, fresh] = topics.try_emplace(*topic, ParsedTopic{number, {}});
      // try_emplace leaves an existing entry alone, so the message can give the line of the first
      // header.
      if (!fresh) {
        throw SourceError(file, number,
                          "topic " + std::to_string(*topic) + " given twice (first at line " +
                              std::to_string(it->second.headerLine) + ")");
      }
      current = &it->second;
      currentTopic = *topic;
      continue;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!current) {
      // Blank lines may stand before the first header; any other text there is an error.
      if (text.empty()) continue;
      throw SourceError(file, number, "text before the first \"=== N\" topic header");
    }
    SourceLine line{number, text};
    CheckLine(line, file);
    current->lines.push_back(std::move(line));
  }
  if (current) FinishTopic(currentTopic, *current, file);
  return topics;
}

std::vector<std::uint8_t> BuildHelpFile(const std::map<int, ParsedTopic>& topics) {
  // The map is sorted, so its last key is the highest topic number. Topics 1 and 3 alone give
  // three records, the second made from a topic without text; no topics give an empty file.
  const int count = topics.empty() ? 0 : topics.rbegin()->first;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(count) * qv::kHelpRecordBytes);
  for (int number = 1; number <= count; ++number) {
    qv::HelpTopic topic;
    if (auto it = topics.find(number); it != topics.end()) {
      // No bound is checked here: FinishTopic has already limited the lines to kHelpLines.
      for (std::size_t j = 0; j < it->second.lines.size(); ++j) {
        topic.lines[j] = it->second.lines[j].text;
      }
    }
    const qv::HelpRecord record = qv::EncodeHelpTopic(topic);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// Writes beside the target and renames over it, so a failed build never leaves half a file.
bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so the test after it also sees a write that fails
    // at the end.
    out.close();
    if (!out) {
      std::filesystem::remove(temp);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) std::filesystem::remove(temp);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qvhelp SOURCE OUTPUT\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::string output = argv[2];
  std::ifstream in(source);
  if (!in) {
    std::cerr << "qvhelp: cannot read " << source << "\n";
    return 1;
  }
  try {
    const std::map<int, ParsedTopic> topics = ParseSource(in, source);
    // getline ends the loop in the same way for a read error as for the end of the file. Without
    // this test, a source read only in part would replace the output.
    if (in.bad()) {
      std::cerr << "qvhelp: cannot read " << source << "\n";
      return 1;
    }
    const std::vector<std::uint8_t> bytes = BuildHelpFile(topics);
    if (!WriteWhole(output, bytes)) {
      std::cerr << "qvhelp: cannot write " << output << "\n";
      return 1;
    }
  } catch (const SourceError& error) {
    std::cerr << error.text() << "\n";
    return 1;
  }
  return 0;
}

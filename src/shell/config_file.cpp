#include "shell/config_file.h"

#include <vector>

namespace qv {

namespace {

constexpr std::string_view kMono = "mono";
constexpr std::string_view kColour = "color";
constexpr std::string_view kHide = "hide user city choice";
constexpr std::string_view kDoNotHide = "do not hide user city choice";
constexpr std::size_t kLineLimit = 255;
// The three lines at their longest with their CR LF: all the file can hold. Whatever follows
// is never read, so a huge cfg.trn (or one that never ends) costs nothing.
constexpr std::size_t kConfigLimit = 3 * (kLineLimit + 2);

std::vector<std::string> SplitLines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::uint8_t byte : bytes) {
    if (byte == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(byte));
    }
  }
  if (!line.empty()) lines.push_back(line);
  for (std::string& text : lines) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.size() > kLineLimit) text.resize(kLineLimit);
  }
  return lines;
}

}  // namespace

void ReadConfig(const FileSystem& files, Config& config) {
  ReadResult file = files.Read(kConfigFileName, kConfigLimit);
  if (!file.ok()) return;
  std::vector<std::string> lines = SplitLines(file.bytes);
  lines.resize(3);  // a missing line reads as empty text
  config.wantColour = lines[0] != kMono;
  // Only the four systems' extensions reach file names; anything else (".trn", empty, a
  // path) gives the built-in city.
  config.system = SystemSlot::FromExtension(lines[1]).value_or(SystemSlot::BuiltIn());
  config.hideUserCityChoice = lines[2] == kHide;
}

WriteResult WriteConfig(FileSystem& files, const Config& config) {
  std::string text;
  text.append(config.wantColour ? kColour : kMono).append("\r\n");
  text.append(config.system.Extension()).append("\r\n");
  text.append(config.hideUserCityChoice ? kHide : kDoNotHide).append("\r\n");
  return files.Replace(kConfigFileName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace qv

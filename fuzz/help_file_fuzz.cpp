// The help file as any bytes (input: a little-endian 16-bit signed topic number, then
// tran.hlp). A topic is read whole or not at all, and never a line longer than the box.

#include <cstdint>

#include "platform/file_system.h"
#include "system_input.h"
#include "ui/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  if (size < 2) return 0;
  const auto topic = static_cast<std::int16_t>(data[0] | (data[1] << 8));
  fuzz::PutScratchFile(kHelpFileName, data + 2, size - 2);
  const FileSystem files(fuzz::ScratchDirectory());
  const HelpLookup lookup = ReadHelpTopic(files, topic);
  const std::size_t records = (size - 2) / kHelpRecordBytes;
  const bool inFile = topic >= 1 && static_cast<std::size_t>(topic) <= records;
  fuzz::Require((lookup.status == HelpStatus::kOk) == inFile);
  fuzz::Require(lookup.status != HelpStatus::kNotFound);
  for (const std::string& line : lookup.topic.lines) fuzz::Require(line.size() <= kHelpLineChars);
  // What the help compiler writes reads back as it was.
  const HelpRecord record = EncodeHelpTopic(lookup.topic);
  fuzz::Require(DecodeHelpTopic(record).lines == lookup.topic.lines);
  return 0;
}

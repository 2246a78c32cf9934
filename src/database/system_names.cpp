/*
 * Reads just the leading name field of a system's general file, without decoding the rest of the
 * record.
 */
#include "database/system_names.h"

#include "database/file_names.h"

namespace qv {

std::optional<std::string> StoredSystemName(const FileSystem& files, SystemSlot system) {
  constexpr std::size_t kNameRecordBytes = 25;  // systemName: a length byte and 24 characters
  const ReadResult read =
      files.Read(DataFileName(kGeneralFile, system.Extension()), kNameRecordBytes);
  if (!read.ok() || read.bytes.size() < kNameRecordBytes) return std::nullopt;
  const std::size_t length = read.bytes[0];
  // The upper limit also keeps the copy below within the 25 bytes read.
  if (length < 2 || length > kNameRecordBytes - 1) return std::nullopt;
  return std::string(read.bytes.begin() + 1, read.bytes.begin() + 1 + length);
}

}  // namespace qv

// Reads the fuzz input as a feed's CSV file, as the importer does: the text checked as UTF-8
// (or converted from Latin-1), the header's columns looked up, every field of every record
// read. Nothing may crash, read out of bounds or loop for ever.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "csv_reader.h"
#include "text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text =
      qv::gtfs::IsValidUtf8(bytes) ? std::string(bytes) : qv::gtfs::Latin1ToUtf8(bytes);
  qv::gtfs::CsvReader csv("fuzz.txt", text);
  const int column = csv.Column("stop_id");
  std::size_t total = 0;
  int lastLine = 0;
  while (csv.Next()) {
    // Lines only grow, and every field lies within the text read.
    if (csv.line() <= lastLine) __builtin_trap();
    lastLine = csv.line();
    for (std::size_t i = 0; i < csv.FieldCount(); ++i)
      total += csv.Field(static_cast<int>(i)).size();
    total += csv.Field(column).size();
    if (total > 2 * text.size() + 1) __builtin_trap();
    total = 0;
  }
  return 0;
}

/*
 * Builds the bytes of whole model tables for their files and reads two of them back. General
 * setup, core names, line options and the transfer cache are written at full size, so their length
 * does not depend on what is in use; aliases, route stops and other routes are cut to a count.
 * CoreStopOffset serves both the writer and the reader of the core names, which keeps the two in
 * step.
 */
#include "database/table_images.h"

#include <algorithm>

namespace qv {

namespace {

std::size_t CoreStopOffset(int line, int index) {
  return (static_cast<std::size_t>(line - 1) * kMaxLineStops +
          static_cast<std::size_t>(index - 1)) *
         StopName::kBytes;
}

}  // namespace

std::vector<std::uint8_t> GeneralImage(const CityModel& model) {
  std::vector<std::uint8_t> bytes(GeneralSetup::kBytes);
  Encode(model.general, bytes);
  return bytes;
}

std::vector<std::uint8_t> CoreStopNamesImage(const CityModel& model) {
  std::vector<std::uint8_t> bytes(kCoreStopNamesBytes);
  for (int line = 1; line <= kMaxLines; ++line) {
    for (int index = 1; index <= kMaxLineStops; ++index) {
      Encode(model.coreStopNames[line][index],
             ByteSpan(bytes).subspan(CoreStopOffset(line, index), StopName::kBytes));
    }
  }
  return bytes;
}

void DecodeCoreStopNames(ConstByteSpan bytes, CityModel& model, bool* repaired) {
  for (int line = 1; line <= kMaxLines; ++line) {
    for (int index = 1; index <= kMaxLineStops; ++index) {
      Decode(bytes.subspan(CoreStopOffset(line, index), StopName::kBytes),
             model.coreStopNames[line][index], repaired);
    }
  }
}

std::vector<std::uint8_t> LineOptionsImage(const CityModel& model) {
  return EncodeRecords(model.lineOptions.all());
}

std::vector<std::uint8_t> TransferCacheImage(const TransferCache& cache) {
  // The braces make a vector of one byte, the count; parentheses would make that many zero bytes.
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(cache.transferCount)};
  std::vector<std::uint8_t> entries = EncodeRecords(cache.entries.all());
  bytes.insert(bytes.end(), entries.begin(), entries.end());
  return bytes;
}

void DecodeTransferCache(ConstByteSpan bytes, TransferCache& cache) {
  // The count is taken as stored, so it can be up to 255 until RepairTransferCache limits it.
  cache.transferCount = bytes[0];
  DecodeRecords(bytes.subspan(1), cache.entries.all());
}

std::vector<std::uint8_t> AliasesImage(const CityModel& model, int count) {
  // A negative count gives an empty image, one above kMaxAliases the whole table.
  return EncodeRecords(model.aliases.first(std::clamp(count, 0, kMaxAliases)));
}

std::vector<std::uint8_t> RouteStopsImage(const CityModel& model) {
  return EncodeRecords(model.routeStops.first(model.routeStopCount));
}

std::vector<std::uint8_t> OtherRoutesImage(const CityModel& model) {
  return EncodeRecords(model.otherRoutes.first(model.otherRouteCount));
}

std::vector<std::uint8_t> OtherStopNamesImage(const CityModel& model) {
  return EncodeRecords(std::span<const StopName>(model.otherStopNames.names));
}

}  // namespace qv

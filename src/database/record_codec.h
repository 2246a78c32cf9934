#pragma once
// Byte images of the records, little-endian, field by field (never by struct layout).
// Decoding never trusts the bytes: a string's length byte above its field is cut to the
// field and *repaired is set; bytes past a string's length are ignored. Encoding writes
// those bytes as 0. Booleans read any non-zero byte as true and are written as 0 or 1.
//
// Pre for every function: the span holds at least Record::kBytes bytes.

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "database/records.h"

namespace qv {

using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

void Encode(const GeneralSetup& record, ByteSpan out);
void Encode(const LineOptions& record, ByteSpan out);
void Encode(const RangeTitle& record, ByteSpan out);
void Encode(const RouteStop& record, ByteSpan out);
void Encode(const OtherRoute& record, ByteSpan out);
void Encode(const Alias& record, ByteSpan out);
void Encode(const TransferCacheEntry& record, ByteSpan out);
void Encode(const StopName& record, ByteSpan out);

void Decode(ConstByteSpan in, GeneralSetup& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, LineOptions& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, RangeTitle& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, RouteStop& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, OtherRoute& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, Alias& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, TransferCacheEntry& record, bool* repaired = nullptr);
void Decode(ConstByteSpan in, StopName& record, bool* repaired = nullptr);

// Records one after another, as every table file holds them.
template <typename Record>
std::vector<std::uint8_t> EncodeRecords(std::span<const Record> records) {
  std::vector<std::uint8_t> bytes(records.size() * Record::kBytes);
  for (std::size_t i = 0; i < records.size(); ++i) {
    Encode(records[i], ByteSpan(bytes).subspan(i * Record::kBytes, Record::kBytes));
  }
  return bytes;
}

// Decodes the whole records the bytes hold, at most out.size() of them; returns how many.
template <typename Record>
int DecodeRecords(ConstByteSpan bytes, std::span<Record> out, bool* repaired = nullptr) {
  std::size_t count = std::min(bytes.size() / Record::kBytes, out.size());
  for (std::size_t i = 0; i < count; ++i) {
    Decode(bytes.subspan(i * Record::kBytes, Record::kBytes), out[i], repaired);
  }
  return static_cast<int>(count);
}

}  // namespace qv

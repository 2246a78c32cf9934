#pragma once
// Whole tables of the model as the bytes of their files (and the way back for the tables
// that need more than one record type).

#include <cstdint>
#include <vector>

#include "database/city_model.h"
#include "database/record_codec.h"

namespace qv {

inline constexpr std::size_t kCoreStopNamesBytes =
    static_cast<std::size_t>(kMaxLines * kMaxLineStops) * StopName::kBytes;
inline constexpr std::size_t kLineOptionsBytes = kMaxLines * LineOptions::kBytes;
inline constexpr std::size_t kAliasesBytes = kMaxAliases * Alias::kBytes;

std::vector<std::uint8_t> GeneralImage(const CityModel& model);
std::vector<std::uint8_t> CoreStopNamesImage(const CityModel& model);  // "subway"
std::vector<std::uint8_t> LineOptionsImage(const CityModel& model);    // "direct"
std::vector<std::uint8_t> TransferCacheImage(
    const TransferCache& cache);  // "three", all 150 entries
std::vector<std::uint8_t> AliasesImage(const CityModel& model, int count);  // "norton"
std::vector<std::uint8_t> RouteStopsImage(const CityModel& model);          // "ralph"
std::vector<std::uint8_t> OtherRoutesImage(const CityModel& model);         // "alice"
std::vector<std::uint8_t> OtherStopNamesImage(const CityModel& model);      // "cramdon"

// Pre: bytes holds kCoreStopNamesBytes.
void DecodeCoreStopNames(ConstByteSpan bytes, CityModel& model, bool* repaired);
// Pre: bytes holds TransferCache::kBytes.
void DecodeTransferCache(ConstByteSpan bytes, TransferCache& cache);

}  // namespace qv

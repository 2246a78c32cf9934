/*
 * Gathers the text of the feed files the importer uses, keyed by lower-case base name.
 * ReadFeedFiles hands a directory or a zip to its own reader, and both put their entries through
 * the same Collector. For each entry Wants has to be asked first; then the bytes are read within
 * the limits that bounds and room give, and Add stores them as UTF-8. A refusal is thrown as an
 * ImportError and ends the whole import of the feed, not just that file.
 */
#include "feed_files.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "import_error.h"
#include "input_file.h"
#include "platform/file_system.h"
#include "text_decoding.h"

namespace qv::gtfs {

namespace {

// Names here must be in lower case, because UsedName lowers an entry's base name before looking it
// up.
const std::set<std::string> kUsedFiles = {
    "agency.txt",   "stops.txt",          "routes.txt",      "trips.txt",     "stop_times.txt",
    "calendar.txt", "calendar_dates.txt", "frequencies.txt", "transfers.txt", "translations.txt"};

std::string Lower(std::string text) {
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can have in non-ASCII names.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The used file an entry stands for, or "" for one the importer does not read.
std::string UsedName(const std::string& entry) {
  if (entry.find("__MACOSX") != std::string::npos) return {};
  const std::string base = Lower(std::filesystem::path(entry).filename().string());
  if (base.starts_with(".") || !kUsedFiles.contains(base)) return {};
  return base;
}

// Limits are checked after each chunk, so an entry can overshoot a bound by no more than this
// before it is refused.
constexpr std::size_t kReadChunk = std::size_t{1} << 20;

std::string SizeText(std::uint64_t bytes) {
  return city::SizeText(static_cast<std::size_t>(bytes));
}

// Counts the folders above an entry: 0 for "stops.txt", 1 for "feed/stops.txt". Both readers pass
// paths with forward slashes.
int Depth(const std::string& entry) {
  return static_cast<int>(std::count(entry.begin(), entry.end(), '/'));
}

// Decides which entries to keep and accounts for the text held so far. It stores references, so
// the FeedFiles and the bounds must outlive it.
class Collector {
 public:
  Collector(FeedFiles& feed, const FeedBounds& bounds) : feed_(feed), bounds_(bounds) {}

  const FeedBounds& bounds() const { return bounds_; }

  // The shallowest copy of a name wins: a feed zipped with a stray older copy in a folder.
  // Two at the same depth leave no way to choose: the feed is refused.
  bool Wants(const std::string& entry) const {
    const std::string base = UsedName(entry);
    if (base.empty()) return false;
    const auto known = seen_.find(base);
    if (known == seen_.end()) return true;
    if (Depth(entry) == Depth(known->second)) {
      throw ImportError("the feed holds " + base + " twice (" + known->second + " and " + entry +
                        "); keep one");
    }
    return Depth(entry) < Depth(known->second);
  }

  // Room left for the text of more files.
  std::uint64_t room() const { return bounds_.largestFeed - held_; }

  [[noreturn]] void TooLarge(const std::string& file) const {
    throw ImportError(file + " is larger than " + SizeText(bounds_.largestFile) +
                      "; no city needs that much");
  }

  [[noreturn]] void TooMuchText() const {
    throw ImportError("the feed's files come to more than " + SizeText(bounds_.largestFeed) +
                      " of text; no city needs that much");
  }

  // Replaces whatever is held under the same base name without comparing depths, so Wants must
  // have said yes to the entry. The caller must also have kept bytes within room(), or held_ could
  // pass largestFeed and the unsigned subtraction in room() would wrap round.
  void Add(const std::string& entry, std::string bytes) {
    const std::string base = UsedName(entry);
    // Tested before the UTF-8 check: the bytes FF and FE never occur in UTF-8, so such a file
    // would otherwise be taken for Latin-1 and widened into nonsense.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
      throw ImportError(entry + " is written in UTF-16; save it as UTF-8");
    }
    seen_[base] = entry;
    FeedText& file = feed_.files[base];
    // For a name not seen before, the new map entry is empty and this subtracts 0. The old text is
    // released before any widening, so that its memory and its share of the room are free again.
    held_ -= file.text.size();  // a deeper copy read before is replaced
    file.name = std::filesystem::path(entry).filename().string();
    file.text.clear();
    file.text.shrink_to_fit();
    if (!IsValidUtf8(bytes)) {
      // Latin-1 takes two bytes for each one above 127: widened only when it fits.
      if (WidenedSize(bytes) > room()) TooMuchText();
      WidenLatin1(bytes);
      feed_.warnings.push_back(file.name + " is not UTF-8; read as Latin-1");
    }
    // Counted after any widening, so the total is of the text as stored and not of the bytes as
    // read.
    held_ += bytes.size();
    file.text = std::move(bytes);
  }

 private:
  FeedFiles& feed_;
  const FeedBounds& bounds_;
  // The full path is kept because Wants needs its depth and names both copies when it refuses a
  // feed.
  std::map<std::string, std::string> seen_;  // base name: the entry read for it
  std::uint64_t held_ = 0;
};

// Unpacks one entry, refusing it as soon as it passes a bound.
std::string ReadEntry(zip_t* archive, zip_int64_t index, const zip_stat_t& stat,
                      const std::string& name, const Collector& collector) {
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                         zip_fclose);
  if (!file) throw ImportError("cannot read " + name);
  // When the zip gives no packed size, 0 leaves compressionFloor as the bound. With the default
  // bounds, an entry packed to 1 MiB may unpack to 100 MiB, while one packed to 100 KiB gets the
  // floor of 16 MiB, as a hundredfold would be less.
  const std::uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
  const FeedBounds& bounds = collector.bounds();
  const std::uint64_t ratioBound =
      std::max(bounds.compressionFloor, packed * bounds.mostCompression);
  std::string bytes;
  for (;;) {
    const std::size_t before = bytes.size();
    // Grows by a full chunk to read into, then trims to what arrived. A negative count has to be
    // caught before the cast, which would turn it into a huge size.
    bytes.resize(before + kReadChunk);
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + before, kReadChunk);
    if (n < 0) throw ImportError("cannot read " + name);
    bytes.resize(before + static_cast<std::size_t>(n));
    if (n == 0) break;
    if (bytes.size() > bounds.largestFile) collector.TooLarge(name);
    if (bytes.size() > collector.room()) collector.TooMuchText();
    if (bytes.size() > ratioBound) {
      throw ImportError(name + " unpacks to more than " + std::to_string(bounds.mostCompression) +
                        " times its packed size; no feed is packed that tightly");
    }
  }
  // Growing chunk by chunk can leave spare capacity, and this string is kept as the file's text.
  bytes.shrink_to_fit();
  return bytes;
}

void ReadZip(const std::string& path, Collector& collector) {
  // Opened as a regular file without waiting: a named pipe or a device is no zip.
  const int fd = OpenRegularForReading(path);
  if (fd < 0) throw ImportError("cannot read " + path + ": " + std::strerror(errno));
  int code = 0;
  std::unique_ptr<zip_t, int (*)(zip_t*)> archive(zip_fdopen(fd, ZIP_RDONLY, &code), zip_close);
  // On success the archive owns fd and zip_close closes it; on failure it is still ours to close.
  // The reason is copied into a string before zip_error_fini frees what it points to.
  if (!archive) {
    ::close(fd);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ImportError("cannot read " + path + ": " + reason);
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      continue;
    }
    const std::string entry = stat.name;
    if (!collector.Wants(entry)) continue;
    const std::string name = entry + " in " + path;
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
      throw ImportError(name + " is encrypted; the importer reads only unencrypted feeds");
    }
    // A declared size over the bound saves unpacking the entry at all. A smaller one proves
    // nothing, so ReadEntry still counts the real bytes.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > collector.bounds().largestFile) {
      collector.TooLarge(name);
    }
    collector.Add(entry, ReadEntry(archive.get(), i, stat, name, collector));
  }
}

void ReadDirectory(const std::string& path, Collector& collector) {
  std::error_code error;
  // A failed step ends the loop through error, which is checked after it, so a directory read only
  // in part is not taken for a whole feed.
  for (auto it = std::filesystem::recursive_directory_iterator(path, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string entry = std::filesystem::relative(it->path(), path).generic_string();
    if (!collector.Wants(entry)) continue;
    const std::string file = it->path().string();
    // The tighter limit applies. With both bounds at 1 GiB and 300 MiB held, room is 724 MiB, and
    // a larger file is refused for the feed's total, not for its own size.
    const std::uint64_t bound = std::min(collector.bounds().largestFile, collector.room());
    city::InputText input = city::ReadInputFile(file, static_cast<std::size_t>(bound));
    // Relies on the wording of ReadInputFile's problem text; if that changed, the refusal would
    // fall through to the general message below.
    if (input.problem.starts_with("is larger")) {
      if (bound == collector.bounds().largestFile) collector.TooLarge(file);
      collector.TooMuchText();
    }
    if (!input.ok()) throw ImportError(file + " " + input.problem);
    collector.Add(entry, std::move(input.text));
  }
  if (error) throw ImportError("cannot read " + path + ": " + error.message());
}

}  // namespace

// baseName must be in lower case. The result is null when the feed lacks the file, and otherwise
// points into files, so it lasts only as long as that entry.
const FeedText* FeedFiles::Find(const std::string& baseName) const {
  const auto at = files.find(baseName);
  return at == files.end() ? nullptr : &at->second;
}

FeedFiles ReadFeedFiles(const std::string& path, const FeedBounds& bounds) {
  FeedFiles feed;
  Collector collector(feed, bounds);
  // With an error_code these tests return false for a missing path instead of throwing, which
  // leads to the message below. A feed with none of the used files is no error here: it comes back
  // empty.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    ReadDirectory(path, collector);
  } else if (std::filesystem::is_regular_file(path, error)) {
    ReadZip(path, collector);
  } else {
    throw ImportError("no feed at " + path);
  }
  return feed;
}

}  // namespace qv::gtfs

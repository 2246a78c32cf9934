#include "feed_files.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "import_error.h"
#include "text_decoding.h"

namespace qv::gtfs {

namespace {

const std::set<std::string> kUsedFiles = {
    "agency.txt",   "stops.txt",          "routes.txt",      "trips.txt",     "stop_times.txt",
    "calendar.txt", "calendar_dates.txt", "frequencies.txt", "transfers.txt", "translations.txt"};

std::string Lower(std::string text) {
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

// A file the import will not unpack: a feed this large holds far more than a city's limits,
// and a zip can claim any size.
constexpr zip_uint64_t kLargestFile = zip_uint64_t{1} << 30;

[[noreturn]] void TooLarge(const std::string& file) {
  throw ImportError(file + " is larger than 1 GiB; no city needs that much");
}

int Depth(const std::string& entry) {
  return static_cast<int>(std::count(entry.begin(), entry.end(), '/'));
}

class Collector {
 public:
  explicit Collector(FeedFiles& feed) : feed_(feed) {}

  // The shallowest copy of a name wins: a feed zipped with a stray older copy in a folder.
  bool Wants(const std::string& entry) const {
    const std::string base = UsedName(entry);
    if (base.empty()) return false;
    const auto known = depths_.find(base);
    return known == depths_.end() || Depth(entry) < known->second;
  }

  void Add(const std::string& entry, std::string bytes) {
    const std::string base = UsedName(entry);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
      throw ImportError(entry + " is written in UTF-16; save it as UTF-8");
    }
    depths_[base] = Depth(entry);
    FeedText& file = feed_.files[base];
    file.name = std::filesystem::path(entry).filename().string();
    if (IsValidUtf8(bytes)) {
      file.text = std::move(bytes);
    } else {
      file.text = Latin1ToUtf8(bytes);
      feed_.warnings.push_back(file.name + " is not UTF-8; read as Latin-1");
    }
  }

 private:
  FeedFiles& feed_;
  std::map<std::string, int> depths_;
};

void ReadZip(const std::string& path, Collector& collector) {
  int code = 0;
  std::unique_ptr<zip_t, int (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, &code),
                                                  zip_close);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ImportError("cannot read " + path + ": " + reason);
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      continue;
    }
    const std::string entry = stat.name;
    if (!collector.Wants(entry)) continue;
    if (stat.size > kLargestFile) TooLarge(entry + " in " + path);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), i, 0),
                                                           zip_fclose);
    std::string bytes(stat.size, '\0');
    if (!file ||
        zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
      throw ImportError("cannot read " + entry + " in " + path);
    }
    collector.Add(entry, std::move(bytes));
  }
}

void ReadDirectory(const std::string& path, Collector& collector) {
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(path, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string entry = std::filesystem::relative(it->path(), path).generic_string();
    if (!collector.Wants(entry)) continue;
    std::error_code sizeError;
    if (std::filesystem::file_size(it->path(), sizeError) > kLargestFile && !sizeError) {
      TooLarge(it->path().string());
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) throw ImportError("cannot read " + it->path().string());
    collector.Add(entry, bytes.str());
  }
  if (error) throw ImportError("cannot read " + path + ": " + error.message());
}

}  // namespace

const FeedText* FeedFiles::Find(const std::string& baseName) const {
  const auto at = files.find(baseName);
  return at == files.end() ? nullptr : &at->second;
}

FeedFiles ReadFeedFiles(const std::string& path) {
  FeedFiles feed;
  Collector collector(feed);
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

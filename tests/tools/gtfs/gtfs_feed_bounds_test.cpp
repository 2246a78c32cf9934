// A feed's files are read within bounds checked on the bytes as they come: a zip bomb, a
// feed too large in total, text that would grow past the bound when widened, duplicate and
// encrypted entries are each refused with a message that says which.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <random>

#include "feed_files.h"
#include "gtfs_test_feed.h"
#include "import_error.h"
#include "support/temp_dir.h"

namespace qv::gtfs {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// The message ReadFeedFiles refuses the feed with; "" when it reads it.
std::string Refusal(const std::string& path, const FeedBounds& bounds = {}) {
  try {
    ReadFeedFiles(path, bounds);
    return "";
  } catch (const ImportError& error) {
    return error.what();
  }
}

// Digits that deflate packs only to about half: a file that is large, not a bomb.
std::string Digits(std::uint64_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(bytes, '0');
  for (char& c : text) c = static_cast<char>('0' + random() % 10);
  return text;
}

TEST(FeedBounds, AOneMegabyteBombOfAThousandMebibytesIsRefusedWhileItUnpacks) {
  const std::string bomb = std::string(QV_SOURCE_DIR) + "/tests/data/gtfs/newline_bomb.zip";
  ASSERT_LT(std::filesystem::file_size(bomb), 2 * kMiB);
  EXPECT_EQ(Refusal(bomb), "stop_times.txt in " + bomb +
                               " unpacks to more than 100 times its packed size; no feed is "
                               "packed that tightly");
}

using FeedWriter = std::function<std::string(const TempDir&)>;  // writes it, returns its path

FeedWriter Zipped(FeedFileTexts files) {
  return [files](const TempDir& temp) {
    WriteFeedZip(temp.File("feed.zip"), files);
    return temp.File("feed.zip");
  };
}

FeedWriter InDirectory(FeedFileTexts files) {
  return [files](const TempDir& temp) {
    WriteFeedDirectory(temp.File("feed"), files);
    return temp.File("feed");
  };
}

struct BoundCase {
  const char* what;
  FeedWriter feed;
  FeedBounds bounds;
  std::string refusal;        // part of the message
  bool readByDefault = true;  // the default bounds let the same feed through
};

const BoundCase kCases[] = {
    {"a bomb past a lower floor",
     Zipped({{"stops.txt", std::string(3 * kMiB, '\n')}}),
     {.compressionFloor = kMiB},
     "unpacks to more than 100 times its packed size"},
    {"a feed past the total",
     Zipped({{"stops.txt", Digits(kMiB, 1)},
             {"trips.txt", Digits(kMiB, 2)},
             {"routes.txt", Digits(kMiB, 3)}}),
     {.largestFeed = 2 * kMiB},
     "the feed's files come to more than 2 MiB of text"},
    {"Latin-1 that doubles past the total when widened",
     InDirectory({{"stops.txt", std::string(3 * kMiB / 2, '\xFF')}}),
     {.largestFeed = 2 * kMiB},
     "the feed's files come to more than 2 MiB of text"},
    {"one file past its bound, in a directory",
     InDirectory({{"stop_times.txt", Digits(3 * kMiB, 4)}}),
     {.largestFile = 2 * kMiB},
     "stop_times.txt is larger than 2 MiB"},
    {"one file past its bound, in a zip",
     Zipped({{"stop_times.txt", Digits(3 * kMiB, 5)}}),
     {.largestFile = 2 * kMiB},
     "feed.zip is larger than 2 MiB"},
    {"two copies of a file at one depth",
     Zipped({{"a/stops.txt", "x"}, {"b/stops.txt", "y"}}),
     {},
     "the feed holds stops.txt twice (a/stops.txt and b/stops.txt); keep one",
     false},
};

TEST(FeedBounds, EachBoundRefusesTheFeedWithItsMessage) {
  for (const BoundCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    const std::string path = c.feed(temp);
    const std::string refusal = Refusal(path, c.bounds);
    EXPECT_TRUE(refusal.find(c.refusal) != std::string::npos) << refusal;
    if (c.readByDefault) {
      EXPECT_EQ(Refusal(path), "");
    }
  }
}

TEST(FeedBounds, TheSameNameTwiceInAZipIsRefused) {
  TempDir temp;
  const std::string path = temp.File("feed.zip");
  WriteFeedZip(path, {{"stops.txt", "first"}, {"stopX.txt", "second"}});
  // The second entry renamed in its local header and the central directory alike: a zip
  // with two entries called stops.txt, as some tools write.
  std::string bytes = temp.ReadFile("feed.zip");
  for (std::size_t at; (at = bytes.find("stopX.txt")) != std::string::npos;) bytes[at + 4] = 's';
  temp.WriteFile("feed.zip", bytes);
  EXPECT_EQ(Refusal(path), "the feed holds stops.txt twice (stops.txt and stops.txt); keep one");
}

TEST(FeedBounds, AnEncryptedEntryIsRefusedAsEncrypted) {
  TempDir temp;
  const std::string path = temp.File("feed.zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const std::string text = BaseFeed()["stops.txt"];
  const zip_int64_t index = zip_file_add(
      archive, "stops.txt", zip_source_buffer(archive, text.data(), text.size(), 0), 0);
  ASSERT_GE(index, 0);
  ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret"), 0);
  ASSERT_EQ(zip_close(archive), 0);
  EXPECT_EQ(Refusal(path),
            "stops.txt in " + path + " is encrypted; the importer reads only unencrypted feeds");
}

}  // namespace
}  // namespace qv::gtfs

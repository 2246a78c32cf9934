// Input files that would hang qvcity, fill its memory or overflow its stack: each is refused
// with a message naming the file, and nothing waits.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "gtfs/import_error.h"
#include "gtfs/import_rules.h"
#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

// Ends the test process if anything blocks.
struct Deadline {
  Deadline() { ::alarm(20); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

std::string DottedKey(int parts) {
  std::string key = "a";
  for (int k = 1; k < parts; ++k) key += ".a";
  return key;
}

struct HostileFile {
  const char* what;
  std::function<void(const std::string& path)> make;
  std::string message;
};

const HostileFile kFiles[] = {
    {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "is not a regular file"},
    {"a link to an endless device",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "is not a regular file"},
    {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); },
     "is not a regular file"},
    {"a text past the bound",
     [](const std::string& path) {
       std::ofstream{path};
       std::filesystem::resize_file(path, std::uintmax_t{17} << 20);
     },
     "is larger than"},
    {"a dotted key of 50,000 parts",
     [](const std::string& path) { std::ofstream(path) << DottedKey(50000) << " = 1\n"; },
     ":1: a key of more than 32 parts"},
    {"a table header of 50,000 parts",
     [](const std::string& path) {
       std::ofstream(path) << "x = 1\n[" << DottedKey(50000) << "]\n";
     },
     ":2: a key of more than 32 parts"},
    {"arrays nested 100,000 deep",
     [](const std::string& path) {
       std::ofstream(path) << "x = " << std::string(100000, '[') << std::string(100000, ']')
                           << "\n";
     },
     ":1: arrays or tables nested more than 32 deep"},
};

TEST(QvcityHostileInput, ASourceFileThatCouldHangOrOverflowIsRefused) {
  for (const HostileFile& file : kFiles) {
    SCOPED_TRACE(file.what);
    TempDir temp;
    WriteSource(temp.File("src"), kSmallCity);
    std::filesystem::remove(temp.File("src/general.toml"));
    file.make(temp.File("src/general.toml"));
    const Deadline deadline;
    SourceErrors errors;
    ReadCitySource(temp.File("src"), errors);
    ASSERT_FALSE(errors.empty());
    const std::string said = FormatError(errors.all().front(), temp.File("src"));
    EXPECT_NE(said.find("general.toml" + std::string(file.message.starts_with(":") ? "" : ": ") +
                        file.message),
              std::string::npos)
        << said;
  }
}

TEST(QvcityHostileInput, ARulesFileThatCouldHangOrOverflowIsRefused) {
  for (const HostileFile& file : kFiles) {
    SCOPED_TRACE(file.what);
    TempDir temp;
    const std::string path = temp.File("rules.toml");
    file.make(path);
    const Deadline deadline;
    try {
      gtfs::ReadImportRules(path);
      ADD_FAILURE() << "read";
    } catch (const gtfs::ImportError& error) {
      EXPECT_NE(std::string(error.what()).find(file.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace qv::city

// A real full disk: a small tmpfs of the test's own, filled to the last byte during each kind
// of save. Each save says what the program says of a full disk and loses nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "database/database_fixture.h"
#include "database/file_names.h"
#include "database/manager_files.h"
#include "database/system_refresh.h"
#include "database/system_slot.h"
#include "database/work_files.h"
#include "shell/config_file.h"
#include "system_files.h"

namespace qv {
namespace {

constexpr const char* kSystem = ".tr2";

bool WriteProcFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// Mounting needs root, or a user namespace of our own where we are root. The mount lives in
// a mount namespace of this test process alone, so it goes when the process ends.
std::string EnterPrivateMountNamespace() {
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  } else {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string("not root, and no user namespace: ") + std::strerror(errno);
    }
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return "cannot map this user into its namespace";
    }
  }
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("making mounts private: ") + std::strerror(errno);
  }
  return {};
}

// A tmpfs of 256 KiB over a fresh directory.
class SmallDisk {
 public:
  SmallDisk() {
    static const std::string entered = EnterPrivateMountNamespace();
    problem_ = entered;
    if (problem_.empty() &&
        ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
      problem_ = std::string("mount tmpfs: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (problem_.empty()) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  const std::string& problem() const { return problem_; }
  const std::string& path() const { return dir_.path(); }

  // Takes every free byte; true once a write met ENOSPC.
  bool Fill() {
    const int fd = ::open((path() + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    bool full = false;
    for (std::size_t chunk : {block.size(), std::size_t{1}}) {
      while (true) {
        if (::write(fd, block.data(), chunk) < 0) {
          full = errno == ENOSPC;
          break;
        }
      }
    }
    ::close(fd);
    return full;
  }
  void Free() { ::unlink((path() + "/filler").c_str()); }

 private:
  TempDir dir_;
  std::string problem_;
};

using Contents = std::map<std::string, std::vector<std::uint8_t>>;

// The data files and cfg.trn (the work files are the manager's scratch).
Contents Take(const FileSystem& files) {
  Contents contents;
  for (const auto& entry : std::filesystem::directory_iterator(files.directory())) {
    const std::string name = entry.path().filename().string();
    if (name != "filler" && !name.ends_with(".out")) contents[name] = files.Read(name).bytes;
  }
  return contents;
}

// The edits are larger than what they replace (a full alias list), so that a disk without a
// byte to spare cannot take them even as the old files make room.
CityModel EditedCity() {
  CityBuilder builder = StandardCity();
  builder.general().systemName = "Edited City";
  for (int k = 1; k <= kMaxAliases - 2; ++k) {
    builder.AliasFor("another name " + std::to_string(k), "harvard");
  }
  CityModel city = builder.Build(kSystem);
  city.transferCache = StandardModel().transferCache;
  city.transferCache.transferCount = 2;
  city.transferCache.entries[2] = {{2, 1, 2}, {1, 3, 1}, {1, 1, 3}};
  return city;
}

void PrepareCity(FileSystem& files) {
  WriteCityFiles(StandardModel(), files, kSystem);
  ASSERT_TRUE(WriteConfig(files, MakeConfig(true, kSystem, false)).ok());
}

// What a save said: its messages, its run-time stop, the code it returned.
std::string Said(const RecordingMessages& messages, const std::optional<ProgramStop>& stop) {
  std::string said;
  for (const std::string& text : messages.shown) said += text + "; ";
  for (const std::string& text : messages.fatal) said += text + " (the program ends); ";
  if (stop && !stop->report.empty()) said += stop->report + "; ";
  return said;
}

struct FullDiskCase {
  const char* name;
  std::function<void(FileSystem&)> prepare;
  std::function<std::string(FileSystem&)> save;  // what it said
  std::string saidOnFullDisk;
};

const FullDiskCase kCases[] = {
    {"the transfer cache", PrepareCity,
     [](FileSystem& files) {
       RecordingMessages messages;
       const auto stop =
           StopOf([&] { SaveTransferCache(EditedCity().transferCache, files, kSystem); });
       return Said(messages, stop);
     },
     "Runtime error 101 on file three.tr2; "},
    {"cfg.trn", PrepareCity,
     [](FileSystem& files) {
       // Its callers' messages ("can't update color", "Out of disk space") follow the code.
       const WriteResult written = WriteConfig(files, MakeConfig(false, ".tr3", true));
       return written.ok() ? std::string() : "code " + std::to_string(written.code) + "; ";
     },
     "code 101; "},
    {"a work file", PrepareCity,
     [](FileSystem& files) {
       RecordingMessages messages;
       const auto stop = StopOf([&] { WriteGeneralWork(EditedCity(), files, messages); });
       return Said(messages, stop);
     },
     "Out of disk space (the program ends); "},
    {"leaving the manager with Yes",
     [](FileSystem& files) {
       PrepareCity(files);
       RecordingMessages messages;
       ASSERT_TRUE(WriteGeneralWork(EditedCity(), files, messages));
       ASSERT_TRUE(WriteAliasesWork(EditedCity(), files, kMaxAliases, messages));
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       const auto stop = StopOf([&] { LeaveManager(true, false, files, kSystem, messages); });
       // Until the save is done the edits wait in the work files.
       EXPECT_EQ(files.Exists("norton.out"), !messages.shown.empty());
       return Said(messages, stop);
     },
     "Out of disk space; "},
    {"the refresh of the built-in city",
     [](FileSystem& files) {
       PrepareCity(files);
       WriteCityFiles(StandardModel(), files, ".tr1");
       WriteCityFiles(EditedCity(), files, std::string(kPristineExtension));
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       const auto stop = StopOf([&] { RefreshBuiltInCity(files, messages); });
       std::erase(messages.shown, "MBTA data refreshed");  // done: nothing to report
       return Said(messages, stop);
     },
     "Out of disk space (the program ends); "},
};

TEST(FullDisk, EachSaveOnAFullDiskSaysSoAndLosesNothing) {
  for (const FullDiskCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // What the save leaves on a disk with room.
    TempDir roomy;
    FileSystem spacious(roomy.path());
    c.prepare(spacious);
    const Contents before = Take(spacious);
    EXPECT_EQ(c.save(spacious), "");
    const Contents saved = Take(spacious);

    SmallDisk disk;
    ASSERT_EQ(disk.problem(), "") << "this test needs a tmpfs of its own: run it as root, or "
                                     "where user namespaces are allowed";
    FileSystem files(disk.path());
    c.prepare(files);
    ASSERT_EQ(Take(files), before);
    ASSERT_TRUE(disk.Fill());
    EXPECT_EQ(c.save(files), c.saidOnFullDisk);
    for (const auto& [name, bytes] : Take(files)) {
      EXPECT_TRUE((before.count(name) && bytes == before.at(name)) ||
                  (saved.count(name) && bytes == saved.at(name)))
          << name << " is neither old nor new";
    }

    // Once there is room again the same save goes through and the system loads as saved.
    disk.Free();
    EXPECT_EQ(c.save(files), "");
    EXPECT_EQ(Take(files), saved);
    EXPECT_EQ(LoadMessages(files, kSystem), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qv

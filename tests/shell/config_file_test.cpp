/*
 * Checks that ReadConfig and WriteConfig agree on the three lines of cfg.trn: colour, extension
 * and the hide setting. The tests work on real files in a fresh temporary directory, and reading
 * starts from a default Config, so a line that is absent or unknown shows as a default left in
 * place.
 */
#include "shell/config_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace qv {
namespace {

std::string Bytes(const ReadResult& result) {
  return std::string(result.bytes.begin(), result.bytes.end());
}

void WriteRaw(FileSystem& files, const std::string& text) {
  // ASSERT_TRUE returns from the enclosing function on failure, so this helper has to return void,
  // and the calling test still runs on.
  ASSERT_TRUE(files.Replace("cfg.trn", std::vector<std::uint8_t>(text.begin(), text.end())).ok());
}

TEST(ConfigFile, MissingFileKeepsDefaults) {
  TempDir dir;
  FileSystem files(dir.path());
  Config config;
  ReadConfig(files, config);
  EXPECT_TRUE(config.wantColour);
  EXPECT_EQ(config.system.Extension(), ".tr1");
  EXPECT_FALSE(config.hideUserCityChoice);
}

TEST(ConfigFile, ReadsThreeLinesWithOrWithoutCarriageReturns) {
  struct Case {
    const char* text;
    bool wantColour;
    const char* extension;
    bool hide;
  };
  // Extensions match in any case, so .TR3 gives .tr3, but .trn names no system and leaves .tr1.
  const Case cases[] = {
      {"mono\r\n.tr2\r\nhide user city choice\r\n", false, ".tr2", true},
      {"mono\n.TR3\nhide user city choice", false, ".tr3", true},
      {"color\r\n.tr4\r\ndo not hide user city choice\r\n", true, ".tr4", false},
      {"Mono\r\n.tr2\r\n", true, ".tr2", false},  // only exactly "mono" is monochrome
      {"mono\r\n", false, ".tr1", false},         // a missing line reads as empty text
      {"color\r\n.trn\r\n", true, ".tr1", false},
      {"", true, ".tr1", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FileSystem files(dir.path());
    WriteRaw(files, c.text);
    Config config;
    ReadConfig(files, config);
    EXPECT_EQ(config.wantColour, c.wantColour) << c.text;
    EXPECT_EQ(config.system.Extension(), c.extension) << c.text;
    EXPECT_EQ(config.hideUserCityChoice, c.hide) << c.text;
  }
}

TEST(ConfigFile, WritesAllThreeLinesInCrLf) {
  TempDir dir;
  FileSystem files(dir.path());
  // User system 2 is stored as .tr3, since .tr1 belongs to the built-in system.
  ASSERT_TRUE(WriteConfig(files, Config{false, *SystemSlot::User(2), true}).ok());
  EXPECT_EQ(Bytes(files.Read("cfg.trn")), "mono\r\n.tr3\r\nhide user city choice\r\n");
  ASSERT_TRUE(WriteConfig(files, Config{true, SystemSlot::BuiltIn(), false}).ok());
  EXPECT_EQ(Bytes(files.Read("CFG.TRN")), "color\r\n.tr1\r\ndo not hide user city choice\r\n");
}

TEST(ConfigFile, FileNameIsFoundInAnyCase) {
  TempDir dir;
  FileSystem files(dir.path());
  // Written past FileSystem, so the name on disk really is in upper case.
  dir.WriteFile("CFG.TRN", "mono\r\n.tr2\r\n");
  Config config;
  ReadConfig(files, config);
  EXPECT_FALSE(config.wantColour);
  EXPECT_EQ(config.system.Extension(), ".tr2");
}

}  // namespace
}  // namespace qv

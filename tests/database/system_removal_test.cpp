/*
 * Loads a full city, removes it and checks that the model is back at its defaults, the city's
 * transfer file is gone and the work files exist with no content. The stop names of the other
 * network are the exception and outlive the removal.
 */
#include "database/system_removal.h"

#include <gtest/gtest.h>

#include "database/file_names.h"
#include "database/work_files.h"
#include "database_fixture.h"

namespace qv {
namespace {

class SystemRemovalTest : public DatabaseFixture {};

TEST_F(SystemRemovalTest, TheModelBecomesAFreshSystemAndTheWorkFilesEmpty) {
  WriteStandardCity(".tr3");
  SaveTransferCache(StandardModel().transferCache, files, ".tr3");
  Load(".tr3");
  const OtherStopNames names = model.otherStopNames;
  // With no names loaded, the comparisons at the end would prove nothing.
  ASSERT_FALSE(names.names.empty());

  RemoveSystem(model, files, ".tr3");

  EXPECT_FALSE(files.Exists("three.tr3"));
  for (std::string_view base : kWorkFileBases) {
    EXPECT_EQ(files.Size(WorkFileName(base)), 0u) << base;
  }
  EXPECT_EQ(model.general, GeneralSetup{});
  EXPECT_EQ(model.general.lineTitle[3], "Line31");
  EXPECT_EQ(model.routeStopCount, 0);
  EXPECT_EQ(model.otherRouteCount, 0);
  EXPECT_EQ(model.aliasCount, 0);
  // The slot is read although the count is 0, so an old alias left behind it is noticed.
  EXPECT_TRUE(model.aliases[1].aliasName.empty());
  for (int line = 1; line <= kMaxLines; ++line) {
    EXPECT_FALSE(model.lineOptions[line].hasExpress) << line;
    EXPECT_EQ(model.lineOptions[line].spareColour, line <= 3 ? 15 : 0) << line;
    EXPECT_EQ(model.lineOptions[line].carSigns[1].startIndex, 0) << line;
  }
  // Routes entered again in this visit find the names the file already holds.
  EXPECT_EQ(model.otherStopNames.names, names.names);
  EXPECT_EQ(model.otherStopNames.fileName, names.fileName);
}

}  // namespace
}  // namespace qv

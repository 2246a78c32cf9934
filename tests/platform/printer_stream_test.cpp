/*
 * Checks the destinations OpenPrinterStream chooses from its setting: a path is a file to append
 * to, a leading `|` marks a command that reads the text on its input, and without a setting lp is
 * run. A destination that cannot be opened still yields a printer, whose Write and Close then
 * fail. For a command, Close also depends on the exit status.
 */
#include "platform/terminal/printer_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace qv {
namespace {

TEST(SplitOnBlanks, WordsBetweenSpacesAndTabs) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(SplitOnBlanks("lpr -P office"), (Words{"lpr", "-P", "office"}));
  EXPECT_EQ(SplitOnBlanks("  lp\t -d  x  "), (Words{"lp", "-d", "x"}));
  EXPECT_EQ(SplitOnBlanks("a'b \"c d\""), (Words{"a'b", "\"c", "d\""}));  // no quoting
  EXPECT_EQ(SplitOnBlanks(" \t "), Words{});
}

TEST(FilePrinter, PrintoutsAreAppended) {
  TempDir dir;
  const std::string path = dir.File("printout.txt");
  for (const char* text : {"first\r\n", "second\f"}) {
    auto printer = OpenPrinterStream(path.c_str());
    EXPECT_TRUE(printer->Write(text));
    EXPECT_TRUE(printer->Close());
  }
  EXPECT_EQ(dir.ReadFile("printout.txt"), "first\r\nsecond\f");
}

TEST(FilePrinter, AFileThatCannotBeOpenedFailsEveryWrite) {
  TempDir dir;
  const std::string path = dir.File("missing/printout.txt");
  auto printer = OpenPrinterStream(path.c_str());
  EXPECT_FALSE(printer->Write("text"));
  EXPECT_FALSE(printer->Close());
}

TEST(CommandPrinter, TheCommandGetsTheTextOnItsInput) {
  TempDir dir;
  const std::string setting = "|/usr/bin/tee " + dir.File("out.txt");
  auto printer = OpenPrinterStream(setting.c_str());
  EXPECT_TRUE(printer->Write("one line\r\n"));
  EXPECT_TRUE(printer->Write("\f"));
  EXPECT_TRUE(printer->Close());
  // The file can be read only after Close, since until the command has ended tee may still be
  // writing.
  EXPECT_EQ(dir.ReadFile("out.txt"), "one line\r\n\f");
}

TEST(CommandPrinter, TheExitStatusDecidesClose) {
  EXPECT_TRUE(OpenPrinterStream("|/bin/true")->Close());
  EXPECT_FALSE(OpenPrinterStream("|/bin/false")->Close());
}

TEST(CommandPrinter, NoShellReadsTheCommandLine) {
  TempDir dir;
  // With no shell, `>` and the path are plain arguments that echo prints.
  const std::string setting = "|/bin/echo redirected > " + dir.File("made-by-a-shell");
  EXPECT_TRUE(OpenPrinterStream(setting.c_str())->Close());
  EXPECT_FALSE(dir.Exists("made-by-a-shell"));
}

TEST(CommandPrinter, AProgramThatCannotBeStartedFails) {
  // The last two settings leave no word to run after the bar.
  for (const char* setting : {"|/no/such/program", "|", "|   "}) {
    auto printer = OpenPrinterStream(setting);
    EXPECT_FALSE(printer->Write("text")) << setting;
    EXPECT_FALSE(printer->Close()) << setting;
  }
}

// Writing into a command that has ended raises SIGPIPE, which must not end the program.
TEST(CommandPrinter, ACommandThatStopsReadingFailsTheWriteAndTheProgramLivesOn) {
  auto printer = OpenPrinterStream("|/bin/true");
  // One mebibyte is more than a pipe holds by default, so the write cannot succeed by fitting into
  // the buffer before the command ends.
  const std::string page(1 << 20, 'x');
  EXPECT_FALSE(printer->Write(page));
  EXPECT_FALSE(printer->Write("more"));
  EXPECT_FALSE(printer->Close());
}

// With no setting the printout goes to the spooler, found on PATH like a shell would.
TEST(SpoolerPrinter, UnsetMeansTheLpCommand) {
  TempDir dir;
  dir.WriteFile("lp", "#!/bin/sh\nexec /bin/cat > \"$0.out\"\n");
  ASSERT_EQ(chmod(dir.File("lp").c_str(), 0755), 0);
  // Copied into a string, since setenv may invalidate the pointer getenv returned.
  const std::string path = std::getenv("PATH");
  ASSERT_EQ(setenv("PATH", dir.path().c_str(), 1), 0);
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    auto printer = OpenPrinterStream(setting);
    EXPECT_TRUE(printer->Write("to the spooler\n"));
    EXPECT_TRUE(printer->Close());
  }
  setenv("PATH", path.c_str(), 1);
  // The script's `>` empties the file on each run, so two printouts leave one line.
  EXPECT_EQ(dir.ReadFile("lp.out"), "to the spooler\n");
}

}  // namespace
}  // namespace qv

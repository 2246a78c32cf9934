/*
 * Runs the import command from the options to a finished city directory. The feed is loaded,
 * translated and turned into a city, which is written to a new directory beside the target, read
 * back and compiled as a test, and only then renamed into place. Until that last step an existing
 * target is untouched, and an ImportError on the way removes the new directory. An older target is
 * replaced only if it holds nothing but files of the names an import writes.
 */
#include "import_command.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "city_builder.h"
#include "commands.h"
#include "console_messages.h"
#include "feed_loader.h"
#include "feed_values.h"
#include "gtfs_import.h"
#include "import_error.h"
#include "source_reader.h"
#include "source_writer.h"
#include "translations.h"

namespace qv::gtfs {

namespace {

namespace fs = std::filesystem;

// The one list of names that both the check before replacing a directory and its removal go by. A
// new output file must be added here, or the next import would refuse to replace the directory.
const std::set<std::string>& ImportFiles() {
  static const std::set<std::string> kFiles = {
      city::kGeneralToml, city::kCoreToml, city::kRoutesToml, city::kAliasesToml,
      kImportReportFile,  kStopsCsvFile,   kRoutesCsvFile};
  return kFiles;
}

// A directory an import may replace: every entry in it a regular file (no link, no
// directory) of a name the import writes. Anything else may be the operator's.
bool HoldsOnlyImportFiles(const fs::path& directory) {
  // If the directory cannot be opened the loop sees no entries, so the error is asked for at the
  // end; otherwise an unreadable directory would pass as an empty one.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    std::error_code statusError;
    if (!ImportFiles().contains(entry.path().filename().string()) ||
        !fs::is_regular_file(entry.symlink_status(statusError)) || statusError) {
      return false;
    }
  }
  return !error;
}

// Removes an earlier import's directory file by file; never a file the import did not write.
void RemoveImportDirectory(const fs::path& directory) {
  std::error_code ignored;
  for (const std::string& name : ImportFiles()) fs::remove(directory / name, ignored);
  fs::remove(directory, ignored);  // only when nothing else is left
}

// The new directory gets the modes any directory made here would (mkdtemp makes it 0700).
void GiveUsualModes(const fs::path& directory) {
  // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
  // gives the directory the mode 0755.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::error_code ignored;
  fs::permissions(directory, static_cast<fs::perms>(0777 & ~mask), ignored);
}

// A new directory beside `target`, so that renaming it into place never crosses devices.
fs::path SiblingDirectory(const fs::path& target, const char* purpose) {
  // mkdtemp writes the final name over the X's in this string, so it must be a buffer of our own
  // that can be changed.
  std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + "." + purpose + "-XXXXXX"))
          .string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw ImportError("cannot make a directory beside " + target.string());
  }
  return pattern;
}

// The source must compile as it is written; a fault here is the importer's own.
void CheckCompiles(const fs::path& directory) {
  // Reads the files back from disk instead of taking the city in memory, so a fault in the writing
  // shows up too. The model and the console messages are thrown away; only the errors count.
  city::SourceErrors errors;
  const city::CitySource source = city::ReadCitySource(directory.string(), errors);
  std::ostringstream messages;
  city::ConsoleMessages console(messages);
  CityModel model;
  if (errors.empty()) city::BuildCityModel(source, model, errors, console);
  if (errors.empty()) return;
  std::string text = "the city made from the feed does not compile:";
  for (const city::SourceError& error : errors.all()) {
    text += "\n  " + city::FormatError(error, directory.string());
  }
  throw ImportError(text);
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closed before the test, because buffered text may fail to reach the disk only at this point.
  file.close();
  if (!file) throw ImportError("cannot write " + path.string());
}

void WriteSource(const ImportedCity& city, const fs::path& directory) {
  if (const std::string failure =
          city::WriteSourceFiles(city::WriteSourceTexts(city.source), directory.string());
      !failure.empty()) {
    throw ImportError(failure);
  }
  WriteText(directory / kImportReportFile, ReportText(city.report));
  WriteText(directory / kStopsCsvFile, StopsCsv(city.stops));
  WriteText(directory / kRoutesCsvFile, RoutesCsv(city.routes));
}

// Moves the new directory to the target's name. An older one is first renamed aside and deleted
// last, so that it can be put back if the second rename fails.
void PutInPlace(const fs::path& written, const fs::path& target) {
  std::error_code error;
  if (!fs::exists(target, error)) {
    fs::rename(written, target, error);
    if (error) throw ImportError("cannot make " + target.string() + ": " + error.message());
    return;
  }
  if (!fs::is_directory(target, error) || !HoldsOnlyImportFiles(target)) {
    throw ImportError(target.string() +
                      " holds other files than an import's; choose another --out");
  }
  const fs::path old = SiblingDirectory(target, "old");
  // The directory was made only to get an unused name, which the rename below then takes.
  fs::remove(old, error);
  fs::rename(target, old, error);
  if (error) throw ImportError("cannot replace " + target.string() + ": " + error.message());
  fs::rename(written, target, error);
  if (error) {
    std::error_code ignored;
    fs::rename(old, target, ignored);
    throw ImportError("cannot replace " + target.string() + ": " + error.message());
  }
  RemoveImportDirectory(old);
}

}  // namespace

// Returns kExitUsage for a bad date, before any file is read, kExitProblems for an ImportError and
// kExitDone otherwise. Messages go to err, the summary of a successful import included.
int RunImportGtfs(const ImportOptions& options, std::ostream&, std::ostream& err) {
  ImportSettings settings;
  settings.systemName = options.name;
  if (!options.date.empty()) {
    settings.date = ParseIsoDate(options.date);
    if (!settings.date) {
      err << "qvcity: --date " << options.date << " is no date of the form YYYY-MM-DD\n";
      return city::kExitUsage;
    }
  }
  // Stays empty until the new directory exists, which tells the handler below whether there is
  // something to remove.
  fs::path written;
  try {
    if (!options.rules.empty()) settings.rules = ReadImportRules(options.rules);
    // Set after the rules file is read, since that assignment replaces all of settings.rules.
    settings.rules.names.transliterate = options.transliterate;
    const FeedFiles files = ReadFeedFiles(options.feed);
    Feed feed = LoadFeed(files);
    ApplyTranslations(files, options.language, feed);
    const ImportedCity city = ImportCity(feed, settings);
    fs::path target = fs::absolute(options.out).lexically_normal();
    if (target.filename().empty()) target = target.parent_path();  // "out/"
    std::error_code error;
    // An error here is not looked at: without the parent directory the next call fails and throws.
    fs::create_directories(target.parent_path(), error);
    written = SiblingDirectory(target, "import");
    WriteSource(city, written);
    // Must come before PutInPlace, so that a city that does not compile never replaces a working
    // one.
    CheckCompiles(written);
    GiveUsualModes(written);
    PutInPlace(written, target);
    err << SummaryText(city.report) << "written: " << options.out << " (see " << kImportReportFile
        << ")\n";
    return city::kExitDone;
  } catch (const ImportError& error) {
    std::error_code ignored;
    if (!written.empty()) fs::remove_all(written, ignored);
    err << "qvcity: " << error.what() << '\n';
    return city::kExitProblems;
  }
}

}  // namespace qv::gtfs

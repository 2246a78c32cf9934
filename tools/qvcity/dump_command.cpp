/*
 * Turns a system's data files back into TOML source: the loaded model becomes a city source, that
 * becomes texts, and the texts become files in the target directory. Nothing is written before the
 * search for files in the way comes back empty. The written files are then read again as compile
 * would read them, so a status of 1 can still leave new files behind.
 */
#include "city_dump.h"
#include "commands.h"
#include "console_messages.h"
#include "source_errors.h"
#include "source_reader.h"
#include "source_writer.h"
#include "system_images.h"

namespace qv::city {

int RunDump(const DumpOptions& options, std::ostream&, std::ostream& err) {
  const FileSystem directory(options.directory);
  if (!AnyDataFileExists(directory, options.extension)) {
    err << "qvcity: no " << options.extension << " system in " << options.directory << '\n';
    return kExitProblems;
  }
  ConsoleMessages messages(err);
  CityModel model;
  LoadSystemModel(directory, options.extension, model, messages);
  const DumpResult dump = DumpCity(model, messages);
  const SourceTexts texts = WriteSourceTexts(dump.source);
  if (const std::vector<std::string> inTheWay =
          SourcesInTheWay(texts, options.target, options.force);
      !inTheWay.empty()) {
    for (const std::string& problem : inTheWay) err << "qvcity: " << problem << '\n';
    // Force may be set here too, when something still stands in the way; the hint would not help
    // then and is left out.
    err << "qvcity: nothing written" << (options.force ? "" : " (--force overwrites)") << '\n';
    return kExitProblems;
  }
  if (const std::string failure = WriteSourceFiles(texts, options.target); !failure.empty()) {
    err << "qvcity: " << failure << '\n';
    return kExitProblems;
  }
  // The text as compile reads it: a value its reader refuses is named with file, line and key.
  SourceErrors refused;
  // Only the errors gathered in refused count, the source read back is dropped. A refusal returns
  // first, so dump.problems goes unprinted in that run.
  ReadCitySource(options.target, refused);
  if (!refused.empty()) {
    err << "qvcity: written, but compile will refuse it:\n";
    for (const SourceError& error : refused.all()) {
      err << "  " << FormatError(error, options.target) << '\n';
    }
    return kExitProblems;
  }
  if (dump.problems.empty()) return kExitDone;
  err << "qvcity: written, but compiling it will not give the system back:\n";
  for (const std::string& problem : dump.problems) err << "  " << problem << '\n';
  return kExitProblems;
}

}  // namespace qv::city

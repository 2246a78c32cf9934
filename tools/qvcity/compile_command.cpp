/*
 * Compiles a source directory into the data files of a system. Reading, building and patching
 * share one error list, which is tested after each step, and the images stay in memory until
 * WriteSystem, so a bad source leaves the system as it was.
 */
#include "city_builder.h"
#include "commands.h"
#include "console_messages.h"
#include "source_reader.h"
#include "system_images.h"

namespace qv::city {

namespace {

int ReportErrors(const SourceErrors& errors, const std::string& source, std::ostream& err) {
  for (const SourceError& error : errors.all()) err << FormatError(error, source) << '\n';
  err << "qvcity: " << errors.all().size() << (errors.all().size() == 1 ? " error" : " errors")
      << "; nothing written\n";
  return kExitProblems;
}

}  // namespace

int RunCompile(const CompileOptions& options, std::ostream& out, std::ostream& err) {
  FileSystem directory(options.directory);
  // One existing data file is enough to skip the run, which still counts as done.
  if (options.ifMissing && AnyDataFileExists(directory, options.extension)) {
    out << "qvcity: the " << options.extension << " system in " << options.directory
        << " exists; left as it is\n";
    return kExitDone;
  }
  SourceErrors errors;
  const CitySource source = ReadCitySource(options.source, errors);
  if (!errors.empty()) return ReportErrors(errors, options.source, err);

  ConsoleMessages messages(err);
  CityModel model;
  if (!BuildCityModel(source, model, errors, messages)) {
    return ReportErrors(errors, options.source, err);
  }
  SystemImages images = ImagesOf(model);
  // Patches come after ImagesOf because their offsets count bytes of the compiled files.
  ApplyPatches(source.general.patches, images, errors);
  if (!errors.empty()) return ReportErrors(errors, options.source, err);

  if (const std::string failure = WriteSystem(images, directory, options.extension);
      !failure.empty()) {
    err << "qvcity: " << failure << '\n';
    return kExitProblems;
  }
  return kExitDone;
}

}  // namespace qv::city

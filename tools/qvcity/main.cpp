// qvcity: compiles a city's text source into its eight data files, writes a system's files
// back as text, checks a system's files, and imports a city from a GTFS feed.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "commands.h"
#include "import_command.h"
#include "platform/program_stop.h"
#include "visible_stream.h"

namespace {

using qv::city::kExitProblems;
using qv::city::kExitUsage;

// Shared by AddExtension and the repeatable --ext of check, so the commands accept the same
// extensions. The match is exact: "tr1" without its dot is refused.
const std::vector<std::string> kExtensions = {".tr1", ".tr2", ".tr3", ".tr4", ".trn"};

// The parser keeps a reference to the string and fills it during parsing, so the options struct it
// belongs to must outlive app.parse.
CLI::Option* AddExtension(CLI::App& command, std::string& extension) {
  return command.add_option("--ext", extension, "The system's extension: .tr1 to .tr4, or .trn")
      ->required()
      ->check(CLI::IsMember(kExtensions));
}

// The default shown in the help is the value the string holds at this call, so it must be set
// before. The option is returned so that callers can attach their own check of the directory.
CLI::Option* AddDirectory(CLI::App& command, std::string& directory) {
  return command.add_option("--dir", directory, "The directory of the data files")
      ->capture_default_str();
}

}  // namespace

// Each subcommand binds its arguments to an options struct of its own; after parsing, the one that
// was named is run with its struct. The structs live in main because the parser writes into them
// through references.
int main(int argc, char** argv) {
  CLI::App app{"Compiles a city's text source into its data files, and back."};
  // Exactly one subcommand must be given, which the choice of what to run below relies on.
  app.require_subcommand(1);

  qv::city::CompileOptions compile;
  CLI::App* compileCommand =
      app.add_subcommand("compile", "Write the eight data files of a system from a city source");
  compileCommand
      ->add_option("SOURCE", compile.source,
                   "The directory of general.toml, core.toml, routes.toml, aliases.toml")
      ->required()
      ->check(CLI::ExistingDirectory);
  AddExtension(*compileCommand, compile.extension);
  AddDirectory(*compileCommand, compile.directory)->check(CLI::ExistingDirectory);
  compileCommand->add_flag("--if-missing", compile.ifMissing,
                           "Write nothing when any data file of the system already exists");

  qv::city::DumpOptions dump;
  CLI::App* dumpCommand =
      app.add_subcommand("dump", "Write a system's data files back as a city source");
  // Unlike the source of compile, the target is not required to exist when the arguments are
  // parsed.
  dumpCommand->add_option("TARGET", dump.target, "The directory the four TOML files go to")
      ->required();
  AddExtension(*dumpCommand, dump.extension);
  AddDirectory(*dumpCommand, dump.directory)->check(CLI::ExistingDirectory);
  dumpCommand->add_flag("--force", dump.force,
                        "Overwrite source files that differ from what dump writes, and links");

  qv::city::CheckOptions check;
  CLI::App* checkCommand = app.add_subcommand(
      "check", "Report every problem of systems' data files (status 1 when there are any)");
  // Set up here and not through AddExtension, which binds a single string, while check can take
  // several systems in one run.
  checkCommand->add_option("--ext", check.extensions, "A system's extension; may be repeated")
      ->required()
      ->check(CLI::IsMember(kExtensions));
  AddDirectory(*checkCommand, check.directory)->check(CLI::ExistingDirectory);

  // The import has neither --ext nor --dir, since it writes a city source and not data files;
  // compile turns that source into them.
  qv::gtfs::ImportOptions import;
  CLI::App* importCommand =
      app.add_subcommand("import-gtfs", "Write a city source (and IMPORT.txt) from a GTFS feed");
  // Any existing path passes, as the feed may be a file or a directory.
  importCommand->add_option("FEED", import.feed, "The feed: a zip, or a directory of its files")
      ->required()
      ->check(CLI::ExistingPath);
  importCommand->add_option("--out", import.out, "The source directory to write")->required();
  importCommand->add_option("--rules", import.rules, "A TOML file that steers the import")
      ->check(CLI::ExistingFile);
  importCommand->add_option("--name", import.name, "The city's name (default: the agency's)");
  // The parser does not check the form of the date; the text goes to the import as typed.
  importCommand->add_option("--date", import.date,
                            "YYYY-MM-DD: describe the week of this day, not the busiest week");
  importCommand->add_option("--language", import.language,
                            "Stop and route names in this language, from translations.txt");
  importCommand->add_flag("--transliterate", import.transliterate,
                          "Write names in other scripts in Latin letters, not refuse them");

  // Nothing reaches the terminal raw: arguments, feeds, sources and data files are
  // outside text.
  qv::city::VisibleStream out(std::cout);
  qv::city::VisibleStream err(std::cerr);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with status 0. The parser's messages can
    // quote the arguments, so they are printed through the two wrapped streams.
    const int status = app.exit(error, out, err);
    // The parser has a different nonzero code for each kind of error; they become one usage
    // status, kept apart from the status for problems with the data.
    return status == 0 ? 0 : kExitUsage;
  }

  try {
    // A subcommand converts to true when it was named on the command line.
    if (*compileCommand) return qv::city::RunCompile(compile, out, err);
    if (*dumpCommand) return qv::city::RunDump(dump, out, err);
    if (*importCommand) return qv::gtfs::RunImportGtfs(import, out, err);
    // No test is needed for check: one subcommand is required, and the other three have returned
    // by now.
    return qv::city::RunCheck(check, out, err);
  } catch (const qv::ProgramStop& stop) {
    // The database's own end of the program: a file it could not read or write.
    err << "qvcity: " << (stop.report.empty() ? "stopped" : stop.report) << '\n';
    return kExitProblems;
  } catch (const std::exception& error) {
    // Other failures that reach main end as one line of text and a status, not as an abort by an
    // uncaught exception.
    err << "qvcity: " << error.what() << '\n';
    return kExitProblems;
  }
}

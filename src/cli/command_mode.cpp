/*
 * Answers one command given as options, without the menus, and turns the outcome into an exit
 * status. RunCommandMode parses the arguments and catches program stops; RunCommand checks the
 * stop names, settles the data directory, hands over to the server if asked, or else loads a
 * session and lists stops or finds a route. Cheap checks come before the loading, so a mistyped
 * command fails early. Results go to out, while complaints from this code go to err.
 */
#include "cli/command_mode.h"

#include <filesystem>
#include <new>
#include <optional>

#include "cli/json.h"
#include "cli/options.h"
#include "cli/route.h"
#include "cli/session.h"
#include "cli/text.h"
#include "cli/unmatched_report.h"
#include "engine/query_driver.h"
#include "engine/stops.h"
#include "platform/program_stop.h"
#include "platform/terminal/program_directory.h"
#include "platform/visible_text.h"
#include "shell/config_file.h"

namespace qv {

namespace {

// Without --dir the current directory, by its full name so that a message can name it.
std::optional<std::string> DataDirectory(const CommandOptions& options,
                                         const CommandPlaces& places) {
  // This branch always yields a directory, with "." when the current path cannot be read. Only an
  // explicit --dir can give nullopt.
  if (options.directory.empty()) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? "." : current.string();
  }
  std::filesystem::path directory = options.directory;
  // A relative --dir is meant from where the caller stood: with callerDirectory /work, "data"
  // becomes /work/data. When that is empty, it is resolved against the current directory.
  if (directory.is_relative() && !places.callerDirectory.empty()) {
    directory = std::filesystem::path(places.callerDirectory) / directory;
  }
  std::error_code error;
  // A failed lookup counts as no directory, since the error overload returns false instead of
  // throwing.
  if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
  return directory.string();
}

SystemSlot ChosenSystem(const CommandOptions& options, const std::string& directory) {
  // An explicit option wins over the configuration file, which is then not read. Text that names
  // no slot selects the built-in system.
  if (!options.system.empty()) {
    return SystemSlot::FromOption(options.system).value_or(SystemSlot::BuiltIn());
  }
  Config config;
  ReadConfig(FileSystem(directory), config);
  return config.system;
}

// Said when the program was started without --dir where no system is defined, and not from
// its program directory: the directory to start it in, as a cd from here where it lies below.
void ReportWhereToStart(std::ostream& err) {
  // These words stand alone when the program's directory cannot be found out.
  std::string where = "its program directory";
  if (const std::optional<std::string> program = RunningProgramDirectory()) {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // Works on the path text alone. From /opt/q, a program in /opt/q/bin gives "bin"; from
    // /opt/other it would give "../q/bin", so the full path is printed instead.
    const std::filesystem::path below = std::filesystem::path(*program).lexically_relative(here);
    const bool isBelow = !error && !below.empty() && *below.begin() != "..";
    where += " (cd " + VisibleText(isBelow ? below.string() : *program) + ")";
  }
  err << "qvdir: start it in " << where << ", or name the data directory with --dir\n";
}

// The main menu's Time, Weekend and Ignore items act only where these hold; elsewhere they
// answer "Does not apply".
std::optional<std::string> SwitchesProblem(const CommandOptions& options,
                                           const LoadedSystem& system) {
  // The first switch that does not apply is reported and the later ones are not looked at. Unlike
  // in the menu, it ends the command as a usage error.
  if (options.night && !system.Applies(TravelSwitch::kNight)) {
    return "--night: Does not apply (the system has no routes)";
  }
  if (options.weekend && !system.Applies(TravelSwitch::kWeekend)) {
    return "--weekend: Does not apply (the system has no routes)";
  }
  if (options.ignoreCore && !system.Applies(TravelSwitch::kIgnoreCore)) {
    return "--ignore-core: Does not apply (the system needs both networks)";
  }
  return std::nullopt;
}

int ListStops(const CommandSession& session, OutputFormat format, std::ostream& out) {
  const std::vector<ListedStop> stops = DistinctStops(session.city());
  if (format == OutputFormat::kJson) {
    out << StopsJson(stops) << '\n';
    return kCommandFound;
  }
  // One stop a line, with a tab and "core" for core stops. A system without stops prints nothing
  // and still counts as found.
  for (const ListedStop& stop : stops) {
    out << Cp437ToUtf8(stop.name.view()) << (stop.core ? "\tcore" : "") << '\n';
  }
  return kCommandFound;
}

int AnswerRoute(CommandSession& session, const CommandOptions& options, const StopName& start,
                const StopName& dest, std::ostream& out, std::ostream& err) {
  if (const std::optional<std::string> problem = SwitchesProblem(options, session.loaded)) {
    return ReportUsageError(err, *problem);
  }
  // Each option can only move a setting away from what the session holds; an absent option leaves
  // it alone.
  if (options.night) session.travel.dayTravel = false;
  if (options.weekend) session.travel.weekdayTravel = false;
  if (options.ignoreCore) session.travel.ignoreCore = true;

  // Done before the search, so that the report can say which name is unknown instead of merely
  // that no trip was found.
  const std::vector<UnmatchedName> unmatched =
      UnmatchedNames(session.engine, session.city(), start, dest);
  if (!unmatched.empty()) {
    return ReportUnmatchedNames(session.city(), session.system, unmatched, options.format, out,
                                err);
  }
  const RouteAnswer answer = AskForRoute(session.engine, start, dest);
  if (answer.result.outcome != QueryOutcome::kShown) {
    err << "qvdir: " << OutcomeMessage(answer.result.outcome) << '\n';
    return kCommandNoTrip;
  }
  if (options.format == OutputFormat::kJson) {
    out << RouteJson(session.engine, answer.result) << '\n';
  } else {
    // The text rows come ready from AskForRoute; JSON is built from the result instead.
    for (const std::string& row : answer.text) out << row << '\n';
  }
  // The answer is pushed out before the cache is touched, so trouble in saving cannot hold it
  // back.
  out.flush();
  // The cache only saves searching next time: the trip found stands without it.
  try {
    SaveGrownTransferCache(session.engine);
  } catch (const ProgramStop& stop) {
    // A warning only: the status stays kCommandFound.
    err << "qvdir: " << stop.report << " (the transfer cache was not saved)\n";
  }
  return kCommandFound;
}

int RunCommand(const CommandOptions& options, const CommandPlaces& places, std::ostream& out,
               std::ostream& err) {
  std::optional<StopName> start;
  std::optional<StopName> dest;
  if (options.action == CommandAction::kRoute) {
    std::string problem;
    // The destination is read only after a good start, so problem describes the first bad name,
    // and the one test of dest covers both.
    start = EntryName(options.start, false, problem);
    if (start) dest = EntryName(options.dest, true, problem);
    if (!dest) return ReportUsageError(err, problem);
  }
  const std::optional<std::string> directory = DataDirectory(options, places);
  if (!directory) {
    return ReportUsageError(err, "--dir: no such directory: " + VisibleText(options.directory));
  }

  // Comes before a session is built, because the server receives the options and the directory and
  // its status is returned unchanged.
  if (options.action == CommandAction::kServe) {
    if (!places.serve) return ReportUsageError(err, "--serve: this program has no web server");
    return places.serve(options, *directory);
  }

  CommandSession session(*directory, ChosenSystem(options, *directory), err);
  if (!session.Load()) {
    // The hint is given only when no system is defined, --dir was not used and the program was
    // started from elsewhere; other load failures get no such advice.
    if (!session.SystemDefined() && options.directory.empty() &&
        !session.platform.RunningFromProgramDirectory()) {
      ReportWhereToStart(err);
    }
    return kCommandSystemFailed;
  }
  if (options.action == CommandAction::kStops) return ListStops(session, options.format, out);
  // start and dest are set for kRoute alone. A new action must return before this line, which
  // dereferences both.
  return AnswerRoute(session, options, *start, *dest, out, err);
}

}  // namespace

bool IsCommandMode(const std::vector<std::string>& arguments) {
  // The first argument decides: "--stops" selects command mode, but an option after a plain word
  // does not.
  return !arguments.empty() && arguments.front().starts_with("--");
}

int RunCommandMode(const std::vector<std::string>& arguments, const CommandPlaces& places,
                   std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(arguments, out, err);
  // No options means that parsing already settled the command, and its status is passed on.
  if (!parsed.options) return parsed.status;
  try {
    return RunCommand(*parsed.options, places, out, err);
  } catch (const ProgramStop& stop) {
    // A stop without a report prints nothing here but still returns the failure status.
    if (!stop.report.empty()) err << "qvdir: " << stop.report << '\n';
    return kCommandSystemFailed;
  } catch (const std::bad_alloc&) {
    // A fixed text, so the message itself needs no string built when memory has run out.
    err << "qvdir: out of memory\n";
    return kCommandSystemFailed;
  }
}

}  // namespace qv

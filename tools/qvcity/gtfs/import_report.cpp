/*
 * Turns a filled ImportReport into plain text without changing it. SummaryText builds the short
 * block of counts, warnings and notes, and ReportText puts that block first and adds titled
 * sections after it. Each section is gathered as a list of lines and passed through Section, which
 * leaves out a section with no lines. The skipped rows come from a sorted map and the other lists
 * keep the order they were filled in, so equal reports give equal text.
 */
#include "import_report.h"

#include <cstdio>

namespace qv::gtfs {

namespace {

// The count is unsigned, so a negative int passed in would print as a huge number. Zero takes the
// plural: "0 stops", "1 stop", "2 stops".
std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// An empty list gives an empty string, so callers can add every section without testing it first.
// The line break in front leaves a blank line between sections.
std::string Section(const std::string& title, const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  std::string out = "\n" + title + "\n";
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

// One decimal, so 12.34 becomes "12.3". snprintf is given the buffer's size and cuts a longer
// number instead of writing past the end.
std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Takes the line by value and extends that copy, quoting each name so that names with spaces stay
// distinct.
std::string Dropped(std::string line, const std::vector<std::string>& names) {
  for (const std::string& name : names) line += " \"" + name + "\"";
  return line;
}

// Width is counted in bytes, so a name with letters outside ASCII gets fewer spaces than its look
// would need. A text already at the width comes back whole, never cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string SummaryText(const ImportReport& report) {
  // Adds up the rows of all kinds, while the size of the map gives the number of kinds: 3 rows of
  // one kind and 2 of another read "5 rows of 2 kinds".
  int skippedRows = 0;
  for (const auto& [why, rows] : report.skipped) skippedRows += rows.count;
  std::string out = "city \"" + report.systemName + "\", the week of " + report.weekOf + ": " +
                    std::to_string(report.weekDepartures) + " departures\n";
  out += report.namedByOperator
             ? "name: given by --name\n"
             : "name: \"" + report.systemName +
                   "\" from the feed's agency; set another with --name \"NAME\"\n";
  out += "feed: " + Plural(report.feedStops, "stop", "stops") + ", " +
         Plural(report.feedRoutes, "route", "routes") + ", " +
         Plural(report.feedTrips, "trip", "trips") + "; " +
         Plural(report.stations, "station", "stations") + " served\n";
  out += "core: " + Plural(report.lines.size(), "line", "lines") + ", " +
         Plural(report.coreStations, "station", "stations") + "; " +
         Plural(report.unchosenCore.size(), "core route", "core routes") + " not chosen\n";
  // The other patterns are a part of the routes counted just before, not an addition to them, and
  // go unmentioned when there are none.
  out += "routes: " + Plural(report.routes.size(), "route", "routes") +
         (report.patterns.empty()
              ? ""
              : " (" + std::to_string(report.patterns.size()) + " of them other patterns)") +
         ", " + Plural(report.routeStops, "route stop", "route stops") + "; " +
         std::to_string(report.droppedRoutes.size()) + " dropped, " +
         std::to_string(report.renamedRoutes.size()) + " renamed\n";
  out += "names: " + std::to_string(report.cutNames.size()) + " cut, " +
         std::to_string(report.toldApart.size()) + " told apart; " +
         Plural(report.aliases, "alias", "aliases") + ", " +
         Plural(report.nearPairs.size(), "near pair", "near pairs") + "\n";
  // Left out is the difference of the two counts, so keptStations must count stations of the same
  // joined set: 120 kept of 150 gives 30 left out.
  out += "kept: " + std::to_string(report.keptStations) + " of " +
         Plural(report.stations, "station", "stations") + "; " +
         std::to_string(report.stations - report.keptStations) +
         " left out, each with the kept stop nearest to it in stops.csv\n";
  out += "skipped: " + Plural(skippedRows, "row", "rows") + " of " +
         Plural(report.skipped.size(), "kind", "kinds") + "\n";
  for (const std::string& warning : report.warnings) out += "warning: " + warning + "\n";
  for (const std::string& note : report.notes) out += "note: " + note + "\n";
  return out;
}

std::string ReportText(const ImportReport& report) {
  std::string out = "# What qvcity import-gtfs chose, and why.\n\n" + SummaryText(report);

  std::vector<std::string> skipped;
  // The reason is the map's key, so the kinds come out sorted by reason, not by how often they
  // occur.
  for (const auto& [why, rows] : report.skipped) {
    skipped.push_back(rows.first + ": " + std::to_string(rows.count) + " x " + why);
  }
  out += Section("Skipped rows (the first of each kind, how many, what was wrong):", skipped);
  out +=
      Section("Stations joined (one place within a short walk: its name, bays, platforms, sides):",
              report.joined);

  std::vector<std::string> lines;
  for (const ReportedLine& line : report.lines) {
    // The stations kept and those dropped make up the whole pattern: 33 kept with 2 dropped reads
    // "33 of 35 stations".
    lines.push_back("\"" + line.title + "\": " + std::to_string(line.stations) + " of " +
                    std::to_string(line.stations + line.dropped.size()) + " stations" +
                    (line.express > 0 ? ", " + std::to_string(line.express) +
                                            " express stops (from " + line.expressFrom + ")"
                                      : ""));
    if (!line.dropped.empty()) {
      // The two leading spaces add to the two from Section, which sets this line under its core
      // line.
      lines.push_back(Dropped("  cut to 33 (ends, transfers and the busiest kept):", line.dropped));
    }
  }
  for (const std::string& route : report.unchosenCore) {
    // One flag for the whole report decides the wording, so every unchosen route gets the same
    // reason. These lines share the section with the chosen lines, which therefore appears even if
    // no line was chosen.
    lines.push_back("not chosen: " + route +
                    (report.coreFull ? " (10 lines full)" : " (adds no station to the lines)"));
  }
  out += Section("Core lines (the most-run pattern, chosen by the stations it adds):", lines);

  std::vector<std::string> routes;
  for (const ReportedRoute& route : report.routes) {
    // The text and the feed name are padded to form columns, and the space after the name keeps a
    // long one apart from the mode. The total again adds the dropped stops: 24 kept and 6 dropped
    // read "24 of 30 stops".
    routes.push_back(
        Padded(route.text, 4) + Padded("\"" + route.feedName + "\"", 16) + " " + route.mode + ", " +
        std::to_string(route.stops) + " of " + std::to_string(route.stops + route.dropped.size()) +
        " stops, " + Fixed(route.tripsPerDay) + " trips a day" +
        (route.dayOnly ? ", day only" : "") + (route.weekdayOnly ? ", weekdays only" : "") +
        (route.placesByDistance ? ", places by distance" : ""));
    if (!route.dropped.empty()) routes.push_back(Dropped("  not principal:", route.dropped));
  }
  out += Section("Routes (text, feed name, principal stops kept):", routes);
  std::vector<std::string> dropped;
  for (const auto& [name, why] : report.droppedRoutes) dropped.push_back(name + ": " + why);
  out += Section("Routes dropped:", dropped);
  std::vector<std::string> renamed;
  for (const auto& [name, text] : report.renamedRoutes) {
    renamed.push_back(Padded("\"" + name + "\"", 20) + " " + text);
  }
  // The letter lines join the same list, so the section appears for them even when no route was
  // renamed.
  if (!report.specialLetter.empty()) {
    renamed.push_back("rail routes begin with " + report.specialLetter);
  }
  if (!report.special2Letter.empty()) {
    renamed.push_back("ferry routes begin with " + report.special2Letter);
  }
  out += Section("Route texts (feed name, text):", renamed);
  out += Section("Loops (the second call at a station left out):", report.loops);
  out += Section("One way (a city route is ridden both ways):", report.oneWay);
  out += Section("Periods (day or night, weekdays or weekends):", report.periods);
  out += Section("Other patterns (stops some trips of a route call at, as a route of their own):",
                 report.patterns);
  out += Section("Numbers (route texts told to riders):", report.numbers);
  out += Section("Stop counts:", report.counts);

  out += Section("Names written in Latin letters (--transliterate):", report.transliterated);
  out += Section("Names cut to 30 characters:", report.cutNames);
  out += Section("Names told apart (stations far apart with one name):", report.toldApart);
  // A copy, because the report is const and the count of pairs left out is added as a last line.
  std::vector<std::string> near = report.nearPairs;
  if (report.nearUnspent > 0) {
    near.push_back(std::to_string(report.nearUnspent) + " more pairs left out (10 at most)");
  }
  out += Section("Near pairs:", near);
  out += Section("No-turn stops:", report.noTurn);
  out += Section("Stops left out (the kept stop nearest to each):", report.leftOut);
  // A single line with its own heading, so it does not go through Section; with nothing left over
  // it is not written.
  if (report.aliasesUnspent > 0) {
    out +=
        "\nAliases: " + std::to_string(report.aliasesUnspent) + " more wanted than the 100 kept\n";
  }
  return out;
}

}  // namespace qv::gtfs

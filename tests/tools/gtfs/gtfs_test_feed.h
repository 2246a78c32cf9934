#pragma once
// Small hand-made feeds for the importer's tests, written as a directory or a zip, and the
// import run in-process with what it wrote.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "import_command.h"
#include "import_outcomes.h"
#include "support/temp_dir.h"

namespace qv::gtfs {

using FeedFileTexts = std::map<std::string, std::string>;  // entry name: text

// A line of four stops 1 km apart, two trips on weekdays of 2024, from 08:00 to 09:15.
inline FeedFileTexts BaseFeed() {
  // T1 runs from A to D as direction 0 and T2 back from D to A as direction 1. The stops share one
  // longitude and lie 0.009 degrees of latitude apart, and at about 111 km a degree that is the 1
  // km.
  return {
      {"agency.txt",
       "agency_name,agency_url,agency_timezone\nTestville Transit,http://t.example,UTC\n"},
      {"stops.txt",
       "stop_id,stop_name,stop_lat,stop_lon,location_type,parent_station\n"
       "A,Alpha,50.000,8.000,,\nB,Beta,50.009,8.000,,\nC,Gamma,50.018,8.000,,\n"
       "D,Delta,50.027,8.000,,\n"},
      {"routes.txt",
       "route_id,route_short_name,route_long_name,route_type,route_color\n"
       "R1,1,Alpha - Delta,3,\n"},
      {"trips.txt",
       "route_id,service_id,trip_id,trip_headsign,direction_id\n"
       "R1,WK,T1,Delta,0\nR1,WK,T2,Alpha,1\n"},
      {"stop_times.txt",
       "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
       "T1,08:00:00,08:00:00,A,1\nT1,08:05:00,08:05:00,B,2\nT1,08:10:00,08:10:00,C,3\n"
       "T1,08:15:00,08:15:00,D,4\n"
       "T2,09:00:00,09:00:00,D,1\nT2,09:05:00,09:05:00,C,2\nT2,09:10:00,09:10:00,B,3\n"
       "T2,09:15:00,09:15:00,A,4\n"},
      {"calendar.txt",
       "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,"
       "start_date,end_date\nWK,1,1,1,1,1,0,0,20240101,20241231\n"},
  };
}

// The base feed run every day, its trips from before to after 20:00: a route of every
// period, day and night, weekday and weekend, as a core line must be.
inline FeedFileTexts EveryPeriodFeed() {
  FeedFileTexts files = BaseFeed();
  files["calendar.txt"] =
      "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,"
      "start_date,end_date\nWK,1,1,1,1,1,1,1,20240101,20241231\n";
  files["stop_times.txt"] =
      "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
      "T1,19:50:00,19:50:00,A,1\nT1,19:55:00,19:55:00,B,2\nT1,20:00:00,20:00:00,C,3\n"
      "T1,20:05:00,20:05:00,D,4\n"
      "T2,20:50:00,20:50:00,D,1\nT2,20:55:00,20:55:00,C,2\nT2,21:00:00,21:00:00,B,3\n"
      "T2,21:05:00,21:05:00,A,4\n";
  return files;
}

inline void WriteFeedDirectory(const std::string& directory, const FeedFileTexts& files) {
  for (const auto& [name, text] : files) {
    // An entry name may hold a folder, as in "sub/stops.txt", so the parent is created for each
    // file. This also creates the feed directory itself.
    const std::filesystem::path path = std::filesystem::path(directory) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
}

inline void WriteFeedZip(const std::string& path, const FeedFileTexts& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, text] : files) {
    // The last argument 0 leaves the text owned by the map: libzip reads it at zip_close and does
    // not free it.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
  }
  ASSERT_EQ(zip_close(archive), 0);  // copies the buffers, which outlive it
}

struct ImportRun {
  int status = -1;
  std::string messages;  // stderr
  std::string report;    // IMPORT.txt
  std::string general;
  std::string core;
  std::string routes;
  std::string aliases;
  std::string stopsCsv;
  std::string routesCsv;
};

// A missing file gives an empty string, the same as an empty file.
inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline ImportRun RunImport(const ImportOptions& options) {
  ImportRun run;
  std::ostringstream out;
  std::ostringstream err;
  run.status = RunImportGtfs(options, out, err);
  run.messages = err.str();
  const std::filesystem::path dir(options.out);
  run.report = FileText(dir / kImportReportFile);
  run.general = FileText(dir / "general.toml");
  run.core = FileText(dir / "core.toml");
  run.routes = FileText(dir / "routes.toml");
  run.aliases = FileText(dir / "aliases.toml");
  run.stopsCsv = FileText(dir / kStopsCsvFile);
  run.routesCsv = FileText(dir / kRoutesCsvFile);
  return run;
}

}  // namespace qv::gtfs

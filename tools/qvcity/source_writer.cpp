/*
 * Turns a CitySource into the text of its four TOML files and puts them into a directory. All the
 * texts are built in memory first, and the same texts then serve both the check for files in the
 * way and the writing. SourcesInTheWay changes nothing on disk, and WriteSourceFiles does not
 * repeat its checks, so a caller that wants to protect edited files must ask first and write
 * after. Key names, value types and the defaults for omitted keys have to stay in step with the
 * readers, or a written source will not read back as the same city.
 */
#include "source_writer.h"

#include <sys/stat.h>

#include <filesystem>

#include "input_file.h"
#include "platform/file_system.h"
#include "text_bytes.h"
#include "toml_text.h"

namespace qv::city {

namespace {

std::string Number(int value) {
  return std::to_string(value);
}

std::string Names(const std::vector<NamedStop>& stops) {
  std::vector<std::string> names;
  for (const NamedStop& stop : stops) names.push_back(stop.name);
  return TomlStringArray(names);
}

// The order of the output matters: in TOML a key belongs to the last table header above it. The
// system keys are written every time, while the near, reserved, transfer and patch tables appear
// only when there is something to put in them.
std::string GeneralText(const GeneralSource& general) {
  std::string out = "# Written by qvcity dump.\n";
  std::vector<std::string> noTurn;
  for (const NamedStop& stop : general.noTurn) noTurn.push_back(stop.name);
  // A root key: it must come before the first table.
  out += TomlLine("no_turn", TomlStringArray(noTurn));
  out += "\n[system]\n";
  out += TomlLine("name", TomlString(general.systemName));
  out += TomlLine("core_name", TomlString(general.coreName));
  out += TomlLine("other_name", TomlString(general.otherName));
  out += TomlLine("special_name", TomlString(general.specialName));
  out += TomlLine("special_letter", TomlString(general.specialLetter));
  out += TomlLine("special2_name", TomlString(general.special2Name));
  out += TomlLine("special2_letter", TomlString(general.special2Letter));
  out += TomlLine("lock_state", Number(general.lockState));
  out += TomlLine("hide_other_route_numbers", TomlBool(general.hideOtherRouteNumbers));
  out += TomlLine("hide_special_route_numbers", TomlBool(general.hideSpecialRouteNumbers));
  out += TomlLine("hide_core_stop_count", TomlBool(general.hideCoreStopCount));
  out += TomlLine("hide_other_stop_count", TomlBool(general.hideOtherStopCount));
  out += TomlLine("hide_special_stop_count", TomlBool(general.hideSpecialStopCount));
  out += TomlLine("other_route_colour", Number(general.otherRouteColour));
  out += TomlLine("special_route_colour", Number(general.specialRouteColour));
  out += TomlLine("special2_route_colour", Number(general.special2RouteColour));
  for (const NearPair& pair : general.near) {
    out += "\n[[near]]\n" + TomlLine("first", TomlString(pair.first)) +
           TomlLine("second", TomlString(pair.second));
  }
  const GeneralReserved& reserved = general.reserved;
  // Compared with a default-made value, so a city without reserved bytes gets no empty [reserved]
  // table. Inside the table each key is again left out when its bytes are empty.
  if (reserved != GeneralReserved{}) {
    out += "\n[reserved]\n";
    auto bytes = [&](std::string_view key, const Bytes& value) {
      if (!value.empty()) out += TomlLine(key, "\"" + HexText(value) + "\"");
    };
    bytes("bytes_49", reserved.at49);
    bytes("bytes_867", reserved.perLine);
    bytes("bytes_2024", reserved.at2024);
    bytes("bytes_2328", reserved.at2328);
  }
  for (const TransferSource& transfer : general.transfers) {
    out += "\n[[transfer]]\n";
    // The labels follow the order in which the legs are stored, not the order of travel: legs[0]
    // is first, legs[1] is last and legs[2] is middle. Legs[1] holding 4, 5, 6 is written under
    // the key "last" as [4, 5, 6].
    constexpr const char* kLegs[] = {"first", "last", "middle"};
    for (std::size_t leg = 0; leg < 3; ++leg) {
      const std::array<int, 3>& values = transfer.legs[leg];
      out += TomlLine(kLegs[leg], "[" + Number(values[0]) + ", " + Number(values[1]) + ", " +
                                      Number(values[2]) + "]");
    }
  }
  // The patches keep their order, because ApplyPatches works through them in turn on the same
  // image and a later one may expect bytes that an earlier one put there. Hex digits need no
  // escaping, so plain quotes are enough here.
  for (const BytePatch& patch : general.patches) {
    out += "\n[[patch]]\n" + TomlLine("file", TomlString(patch.file)) +
           TomlLine("offset", Number(patch.offset)) +
           TomlLine("from", "\"" + HexText(patch.from) + "\"") +
           TomlLine("to", "\"" + HexText(patch.to) + "\"");
  }
  return out;
}

// The TOML type tells the two kinds of end apart: an end without a name and with index 4 becomes
// the bare integer 4, a named end becomes a quoted string.
std::string RangeEndText(const RangeEnd& end) {
  return end.name.empty() ? Number(end.index) : TomlString(end.name);
}

// A header such as [[line.car_sign]] attaches to the latest [[line]] above it, so this text must
// directly follow the line it belongs to.
std::string RangesText(const std::vector<StopRange>& ranges, std::string_view table) {
  std::string out;
  for (const StopRange& range : ranges) {
    out += "[[line." + std::string(table) + "]]\n" + TomlLine("from", RangeEndText(range.from)) +
           TomlLine("to", RangeEndText(range.to)) + TomlLine("title", TomlString(range.title));
  }
  return out;
}

std::string CoreText(const std::vector<CoreLineSource>& lines) {
  std::string out = "# Written by qvcity dump.\n";
  for (const CoreLineSource& line : lines) {
    out += "\n[[line]]\n";
    out += TomlLine("title", TomlString(line.title));
    out += TomlLine("short_title", TomlString(line.shortTitle));
    out += TomlLine("colour", Number(line.colour));
    out += TomlLine("stops", Names(line.stops));
    out += TomlLine("express", Names(line.express));
    // The ranges come after all plain keys of the line. A key written below them would land in the
    // last range table and not in the line.
    out += RangesText(line.carSigns, "car_sign");
    out += RangesText(line.carDirections, "car_direction");
  }
  return out;
}

// Writes the stops as inline tables in one array, one stop a row, so the route needs no further
// headers. TOML allows the comma after the last item of an array, so every row can end the same
// way.
std::string RouteText(const RouteSource& route) {
  std::string out = "\n[[route]]\n";
  out += TomlLine("route", TomlString(route.route));
  out += TomlLine("day_only", TomlBool(route.dayOnly));
  out += TomlLine("weekday_only", TomlBool(route.weekdayOnly));
  // Tests whether a code is set, not whether it is nonzero: a weekend code of 0 has a meaning of
  // its own and must be written.
  if (route.dayCode) out += TomlLine("day_code", Number(*route.dayCode));
  if (route.weekendCode) out += TomlLine("weekend_code", Number(*route.weekendCode));
  // Either all three bytes are written or none. The bytes 0, 5, 0 give "000500", so zeros in front
  // keep the later bytes in position.
  if (route.reserved != std::array<std::uint8_t, 3>{}) {
    out += TomlLine("reserved",
                    "\"" + HexText(Bytes(route.reserved.begin(), route.reserved.end())) + "\"");
  }
  // The reader takes a missing route_record as true and a missing in_range as false, so only the
  // opposite values need a key.
  if (!route.routeRecord) out += TomlLine("route_record", "false");
  out += "stops = [\n";
  for (const RouteStopSource& stop : route.stops) {
    out += "  { stop = " + TomlString(stop.stop) + ", place = " + Number(stop.place) +
           (stop.inRange ? ", in_range = true" : "") + " },\n";
  }
  return out + "]\n";
}

std::string RoutesText(const CitySource& city) {
  std::string out = "# Written by qvcity dump.\n";
  // A root key, so it has to stand before the first [[route]]. The test is for the list being set:
  // an empty list is still written, since leaving the key out would read back as no list at all.
  if (city.otherStopNames) {
    out += TomlLine("other_stop_names", TomlStringArray(*city.otherStopNames));
  }
  for (const RouteSource& route : city.routes) out += RouteText(route);
  return out;
}

std::string AliasesText(const std::vector<AliasSource>& aliases) {
  std::string out = "# Written by qvcity dump.\n";
  for (const AliasSource& alias : aliases) {
    out += "\n[[alias]]\n" + TomlLine("name", TomlString(alias.name)) +
           TomlLine("stop", TomlString(alias.stop));
  }
  return out;
}

}  // namespace

SourceTexts WriteSourceTexts(const CitySource& city) {
  // The four texts are matched to the fields of SourceTexts by position. All are strings, so a
  // swapped pair would compile and put the text into the wrong file.
  return {GeneralText(city.general), CoreText(city.lines), RoutesText(city),
          AliasesText(city.aliases)};
}

namespace {

// Pairs each file name with its text for both functions below. The pointers lead into the given
// SourceTexts, which must outlive the returned list.
std::vector<std::pair<const char*, const std::string*>> FilesOf(const SourceTexts& texts) {
  return {{kGeneralToml, &texts.general},
          {kCoreToml, &texts.core},
          {kRoutesToml, &texts.routes},
          {kAliasesToml, &texts.aliases}};
}

}  // namespace

std::vector<std::string> SourcesInTheWay(const SourceTexts& texts, const std::string& directory,
                                         bool force) {
  std::vector<std::string> inTheWay;
  const FileSystem files(directory);
  for (const auto& [name, text] : FilesOf(texts)) {
    const std::string path = files.Resolve(name);
    struct stat info {};
    // lstat looks at the entry itself, where stat would follow a link and report on its target, so
    // the link test below could never be true.
    if (::lstat(path.c_str(), &info) != 0) continue;  // nothing there yet
    if (S_ISLNK(info.st_mode)) {
      if (!force) inTheWay.push_back(path + " is a link; dump writes no file through it");
    } else if (!S_ISREG(info.st_mode)) {
      inTheWay.push_back(path + " is not a regular file");
    } else if (!force) {
      // The new text's size is the reading limit: a longer file differs anyway, so there is no
      // need to read more of it. A file that cannot be read counts as different too, which keeps
      // it from being replaced without force.
      const InputText old = ReadInputFile(path, text->size());
      if (!old.ok() || old.text != *text) {
        inTheWay.push_back(path + " differs from what dump writes (edited since it was written?)");
      }
    }
  }
  return inTheWay;
}

// Stops at the first failure. Each file is replaced whole, but the four are not one unit: when
// routes.toml fails, general.toml and core.toml already hold their new text.
std::string WriteSourceFiles(const SourceTexts& texts, const std::string& directory) {
  std::error_code error;
  // A directory that is already there is no error, and the error_code form reports a failure
  // through the returned text instead of an exception.
  std::filesystem::create_directories(directory, error);
  if (error) return "cannot make " + directory + ": " + error.message();
  // Each file replaced whole, as the program replaces its own: a link in its place is
  // replaced, never written through.
  FileSystem files(directory);
  for (const auto& [name, text] : FilesOf(texts)) {
    const WriteResult written =
        files.Replace(name, std::vector<std::uint8_t>(text->begin(), text->end()));
    if (!written.ok()) {
      return "cannot write " + files.Resolve(name) + " (error " + std::to_string(written.code) +
             ")";
    }
  }
  return {};
}

}  // namespace qv::city

// core.toml: the core lines with their stops in travel order, express stops and the ranges
// of car signs and car directions.

#include "database/records.h"
#include "file_readers.h"
#include "text_bytes.h"
#include "toml_fields.h"

namespace qv::city {

namespace {

// Each node gives one entry, in file order, even where its name is reported, so an index in the
// result matches the place in the TOML array. A missing array gives an empty list and no message
// here.
std::vector<NamedStop> ReadStopList(const toml::array* array, std::string_view what,
                                    SourceErrors& errors) {
  std::vector<NamedStop> stops;
  if (!array) return stops;
  for (const toml::node& node : *array) {
    stops.push_back({StopNameOf(node, what, kCoreToml, errors), LineOf(node)});
  }
  return stops;
}

void ReadStops(FieldReader& fields, CoreLineSource& line) {
  line.stops = ReadStopList(fields.Array("stops"), "stop name", fields.errors());
  for (std::size_t k = 0; k < line.stops.size(); ++k) {
    const NamedStop& stop = line.stops[k];
    // The test is for equality, so only the first stop past the limit is reported, however many
    // follow. The extra stops stay in the list and are still checked for repeats.
    if (static_cast<int>(k) == kMaxLineStops) {
      fields.errors().Add(kCoreToml, stop.line,
                          Ordinal(kMaxLineStops + 1) + " stop (" + QuotedText(stop.name) +
                              "): a line holds at most " + std::to_string(kMaxLineStops));
    }
    // Each stop is compared with those before it, and the break keeps it to one message per
    // repeated stop. For A, B, A the third entry matches at earlier 0 and is reported as already
    // stop 1. Empty names are skipped, as two nameless entries are no repeat.
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (!stop.name.empty() && line.stops[earlier].name == stop.name) {
        fields.errors().Add(kCoreToml, stop.line,
                            "stop " + QuotedText(stop.name) + " is already stop " +
                                std::to_string(earlier + 1) + " of this line");
        break;
      }
    }
  }
  line.express = ReadStopList(fields.Array("express"), "express stop", fields.errors());
}

// An end is given either as a stop index or as a stop name. An index comes back with an empty
// name, a name comes back with index 0, which no valid index uses. A missing key or an index out
// of range is reported and gives the default RangeEnd.
RangeEnd ReadRangeEnd(FieldReader& fields, std::string_view key) {
  const toml::node* node = fields.Node(key);
  if (!node) {
    fields.errors().Add(kCoreToml, fields.line(), "\"" + std::string(key) + "\" is missing");
    return {};
  }
  if (node->is_integer()) {
    const std::int64_t index = node->as_integer()->get();
    // The check is made on the 64-bit value, before the cast to int. A number such as 4294967297
    // would otherwise be narrowed before it could be refused.
    if (index < 1 || index > 255) {
      fields.errors().Add(kCoreToml, LineOf(*node),
                          "\"" + std::string(key) + "\" is " + std::to_string(index) +
                              "; a stop index is 1 to 255");
      return {};
    }
    return {{}, static_cast<int>(index)};
  }
  return {StopNameOf(*node, "\"" + std::string(key) + "\"", kCoreToml, fields.errors()), 0};
}

std::vector<StopRange> ReadRanges(FieldReader& fields, std::string_view key,
                                  std::string_view what) {
  std::vector<StopRange> ranges;
  // Messages show the nested table header as it stands in the file: key "car_sign" gives
  // "[[line.car_sign]]".
  const std::string where = "[[line." + std::string(key) + "]]";
  ForEachTable(fields.Array(key), kCoreToml, where, fields.errors(), [&](const toml::table& table) {
    FieldReader range(table, kCoreToml, where, fields.errors());
    StopRange entry;
    entry.line = range.line();
    entry.from = ReadRangeEnd(range, "from");
    entry.to = ReadRangeEnd(range, "to");
    entry.title = range.Text("title", 30);
    range.RejectUnknownKeys();
    // The size is read before the push, so it equals the limit exactly once, at the first range
    // too many. That range and later ones are kept, and the error list alone marks them as
    // refused.
    if (static_cast<int>(ranges.size()) == kRangesPerLine) {
      fields.errors().Add(kCoreToml, entry.line,
                          Ordinal(kRangesPerLine + 1) + " " + std::string(what) +
                              ": a line holds at most " + std::to_string(kRangesPerLine));
    }
    ranges.push_back(std::move(entry));
  });
  return ranges;
}

}  // namespace

// Lines are appended to what the caller passes in, and reading goes on after a problem so that one
// run can report several. The caller has to look at errors before it uses lines.
void ReadCoreToml(const toml::table& root, std::vector<CoreLineSource>& lines,
                  SourceErrors& errors) {
  FieldReader file(root, kCoreToml, "core.toml", errors);
  ForEachTable(file.Array("line"), kCoreToml, "[[line]]", errors, [&](const toml::table& table) {
    FieldReader fields(table, kCoreToml, "[[line]]", errors);
    CoreLineSource line;
    line.line = fields.line();
    line.title = fields.Text("title", 40);
    line.shortTitle = fields.Text("short_title", 30);
    line.colour = fields.Integer("colour", 0, 15, 15);
    ReadStops(fields, line);
    line.carSigns = ReadRanges(fields, "car_sign", "car sign");
    line.carDirections = ReadRanges(fields, "car_direction", "car direction");
    fields.RejectUnknownKeys();
    if (static_cast<int>(lines.size()) == kMaxLines) {
      errors.Add(
          kCoreToml, line.line,
          Ordinal(kMaxLines + 1) + " line: a system holds at most " + std::to_string(kMaxLines));
    }
    lines.push_back(std::move(line));
  });
  file.RejectUnknownKeys();
}

}  // namespace qv::city

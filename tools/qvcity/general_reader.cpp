// general.toml: [system], the near pairs, the no-turn stops, and the optional keys that keep
// what the manager's files may hold beyond them (reserved bytes, the transfer cache, patches).

#include <algorithm>
#include <array>
#include <cstdint>

#include "database/records.h"
#include "file_readers.h"
#include "system_images.h"
#include "text_bytes.h"
#include "toml_fields.h"

namespace qv::city {

namespace {

// General Setup stores a letter typed in lower case in upper case and takes only A to Z.
void SpecialLetter(FieldReader& fields, std::string_view key, std::string& letter) {
  // An empty letter is accepted without a message, so a system may leave it out.
  if (letter.empty()) return;
  // The letter is changed in place: 'q' becomes 'Q'. Anything outside a to z is left alone and
  // meets the range check below, which reports it but does not clear it.
  if (letter[0] >= 'a' && letter[0] <= 'z') letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
  if (letter[0] < 'A' || letter[0] > 'Z') {
    fields.errors().Add(kGeneralToml, fields.line(),
                        std::string(key) + " " + QuotedText(letter) + " is not a letter A to Z");
  }
}

void ReadSystem(FieldReader& fields, GeneralSource& general) {
  general.line = fields.line();
  general.systemName = fields.Text("name", 24);
  general.coreName = fields.Text("core_name", 23);
  general.otherName = fields.Text("other_name", 23);
  general.specialName = fields.Text("special_name", 23);
  general.specialLetter = fields.Text("special_letter", 1);
  general.special2Name = fields.Text("special2_name", 23);
  general.special2Letter = fields.Text("special2_letter", 1);
  general.lockState = fields.Integer("lock_state", 1, 3, 1);
  general.hideOtherRouteNumbers = fields.Flag("hide_other_route_numbers", false);
  general.hideSpecialRouteNumbers = fields.Flag("hide_special_route_numbers", false);
  general.hideCoreStopCount = fields.Flag("hide_core_stop_count", false);
  general.hideOtherStopCount = fields.Flag("hide_other_stop_count", false);
  general.hideSpecialStopCount = fields.Flag("hide_special_stop_count", false);
  general.otherRouteColour = fields.Integer("other_route_colour", 0, 15, 15);
  general.specialRouteColour = fields.Integer("special_route_colour", 0, 15, 15);
  general.special2RouteColour = fields.Integer("special2_route_colour", 0, 15, 15);
  // Both letters are put in upper case before they are compared further down. Without this order
  // "x" and "X" would pass as different letters and end up the same.
  SpecialLetter(fields, "special_letter", general.specialLetter);
  SpecialLetter(fields, "special2_letter", general.special2Letter);
  const bool lockedWithCore = general.lockState == static_cast<int>(LockState::kLockedWithCore);
  const bool lockedWithout = general.lockState == static_cast<int>(LockState::kLockedWithoutCore);
  // One locked state demands a core name and the other forbids it. The remaining lock_state value
  // passes with or without one.
  if ((lockedWithCore && general.coreName.empty()) ||
      (lockedWithout && !general.coreName.empty())) {
    fields.errors().Add(kGeneralToml, fields.line(),
                        "lock_state " + std::to_string(general.lockState) +
                            (lockedWithCore ? " locks a system with a core, but core_name is empty"
                                            : " locks a system without a core, but core_name is "
                                              "given"));
  }
  // The test for an empty letter is needed because two absent letters are equal too, and that is
  // no conflict.
  if (!general.specialLetter.empty() && general.special2Letter == general.specialLetter) {
    fields.errors().Add(kGeneralToml, fields.line(),
                        "special2_letter is the special_letter " +
                            QuotedText(general.specialLetter) +
                            " too; the two systems need different letters");
  }
}

// no_turn may stand at the top of the file or, as TOML reads a key written after [system],
// inside [system].
void ReadNoTurn(const toml::array* array, GeneralSource& general, SourceErrors& errors) {
  if (!array) return;
  for (const toml::node& node : *array) {
    NamedStop stop{StopNameOf(node, "no_turn stop", kGeneralToml, errors), LineOf(node)};
    // The count is that of the whole general.noTurn, not of this array. When no_turn stands both
    // at the top and in [system], the second call goes on counting from the first, and the message
    // comes once, at the first stop past the limit.
    if (static_cast<int>(general.noTurn.size()) == kNoTurnStops) {
      errors.Add(
          kGeneralToml, stop.line,
          Ordinal(kNoTurnStops + 1) + " no_turn stop: at most " + std::to_string(kNoTurnStops));
    }
    general.noTurn.push_back(std::move(stop));
  }
}

// The bytes are only carried over here; nothing looks at what they hold.
void ReadReserved(FieldReader& fields, GeneralReserved& reserved) {
  reserved.at49 = fields.Hex("bytes_49", 24);
  reserved.perLine = fields.Hex("bytes_867", 10);
  reserved.at2024 = fields.Hex("bytes_2024", 300);
  reserved.at2328 = fields.Hex("bytes_2328", 3);
}

// A leg that is missing or has the wrong shape is reported and comes back as three zeros, so the
// caller can store the transfer without a special case. Whether a leg of zeros was really given
// can only be told from the error list.
std::array<int, 3> ReadLeg(FieldReader& fields, std::string_view key) {
  std::array<int, 3> leg{};
  const toml::array* array = fields.Array(key);
  if (!array) {
    fields.errors().Add(kGeneralToml, fields.line(), "\"" + std::string(key) + "\" is missing");
    return leg;
  }
  // This check carries the loop below: with exactly three integers, get(i) finds a node and
  // as_integer() is not null. Loosening it would let the loop dereference a null pointer.
  if (array->size() != 3 || !array->is_homogeneous(toml::node_type::integer)) {
    fields.errors().Add(
        kGeneralToml, LineOf(*array),
        "\"" + std::string(key) + "\" must be three integers: line, boarding stop, alighting stop");
    return leg;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::int64_t value = array->get(i)->as_integer()->get();
    // The limits are those of a signed 16-bit integer, so 32767 passes and 32768 is reported. The
    // loop goes on after a report, so each value out of range gets its own message.
    if (value < INT16_MIN || value > INT16_MAX) {
      fields.errors().Add(kGeneralToml, LineOf(*array),
                          "\"" + std::string(key) + "\" holds " + std::to_string(value) +
                              ", beyond a 16-bit integer");
    }
    leg[i] = static_cast<int>(value);
  }
  return leg;
}

void ReadTransfer(FieldReader& fields, GeneralSource& general) {
  TransferSource transfer;
  transfer.line = fields.line();
  // The order is first, last, middle, not the order of travel, so legs[1] is the last leg and
  // legs[2] the middle one. A braced list is evaluated from left to right, so messages come in
  // this order too.
  transfer.legs = {ReadLeg(fields, "first"), ReadLeg(fields, "last"), ReadLeg(fields, "middle")};
  if (static_cast<int>(general.transfers.size()) == kMaxTransfers) {
    fields.errors().Add(
        kGeneralToml, fields.line(),
        Ordinal(kMaxTransfers + 1) + " transfer: at most " + std::to_string(kMaxTransfers));
  }
  general.transfers.push_back(transfer);
}

void ReadPatch(FieldReader& fields, GeneralSource& general) {
  BytePatch patch;
  patch.line = fields.line();
  patch.file = fields.Text("file", 8);
  // The name has to equal one of the known bases exactly; a difference in case or an added
  // extension is reported.
  if (std::find(kDataFileBases.begin(), kDataFileBases.end(), patch.file) == kDataFileBases.end()) {
    fields.errors().Add(kGeneralToml, fields.line(),
                        "patch file \"" + patch.file + "\" is not one of the data files");
  }
  patch.offset = fields.Integer("offset", 0, INT32_MAX, 0);
  patch.from = fields.Hex("from", SIZE_MAX);
  patch.to = fields.Hex("to", SIZE_MAX);
  // Equal lengths let each old byte pair with one new byte: four bytes in "from" and three in "to"
  // are refused. An empty "from" is refused as well, even when "to" is also empty, since there
  // would be nothing to replace.
  if (patch.from.empty() || patch.from.size() != patch.to.size()) {
    fields.errors().Add(kGeneralToml, fields.line(),
                        "a patch needs \"from\" and \"to\" of the same number of bytes");
  }
  general.patches.push_back(std::move(patch));
}

}  // namespace

// Reads the sections one after another into general and collects problems in errors instead of
// stopping at the first. Lists are appended to, so general is expected to start out empty, and its
// content counts only if errors stays empty.
void ReadGeneralToml(const toml::table& root, GeneralSource& general, SourceErrors& errors) {
  FieldReader file(root, kGeneralToml, "general.toml", errors);
  ReadNoTurn(file.Array("no_turn"), general, errors);
  if (const toml::table* system = file.Table("system")) {
    FieldReader fields(*system, kGeneralToml, "[system]", errors);
    ReadSystem(fields, general);
    if (const toml::array* noTurn = fields.Array("no_turn")) {
      // The root is asked for the key itself, so a top-level no_turn counts as given even if it is
      // not an array. After the message the stops of both places are still joined in
      // general.noTurn, those from the top first.
      if (root.contains("no_turn")) {
        errors.Add(kGeneralToml, LineOf(*noTurn), "no_turn is given twice");
      }
      ReadNoTurn(noTurn, general, errors);
    }
    // This waits until no_turn has been read through the same reader, because ReadSystem does not
    // ask for that key.
    fields.RejectUnknownKeys();
  }
  ForEachTable(file.Array("near"), kGeneralToml, "[[near]]", errors, [&](const toml::table& table) {
    FieldReader fields(table, kGeneralToml, "[[near]]", errors);
    // The braced list runs from left to right, so a problem with "first" is reported before one
    // with "second".
    NearPair pair{fields.StopName("first", true), fields.StopName("second", true), fields.line()};
    fields.RejectUnknownKeys();
    if (static_cast<int>(general.near.size()) == kMaxNearPairs) {
      errors.Add(
          kGeneralToml, pair.line,
          Ordinal(kMaxNearPairs + 1) + " near pair: at most " + std::to_string(kMaxNearPairs));
    }
    general.near.push_back(std::move(pair));
  });
  if (const toml::table* reserved = file.Table("reserved")) {
    FieldReader fields(*reserved, kGeneralToml, "[reserved]", errors);
    ReadReserved(fields, general.reserved);
    fields.RejectUnknownKeys();
  }
  ForEachTable(file.Array("transfer"), kGeneralToml, "[[transfer]]", errors,
               [&](const toml::table& table) {
                 FieldReader fields(table, kGeneralToml, "[[transfer]]", errors);
                 ReadTransfer(fields, general);
                 fields.RejectUnknownKeys();
               });
  ForEachTable(file.Array("patch"), kGeneralToml, "[[patch]]", errors,
               [&](const toml::table& table) {
                 FieldReader fields(table, kGeneralToml, "[[patch]]", errors);
                 ReadPatch(fields, general);
                 fields.RejectUnknownKeys();
               });
  // This comes last, after each top-level key the file may hold has been asked for. A new section
  // has to be read above this line.
  file.RejectUnknownKeys();
}

}  // namespace qv::city

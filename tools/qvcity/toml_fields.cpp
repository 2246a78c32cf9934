/*
 * Gives the source readers typed access to TOML values, with every problem reported at its line.
 * Each getter defined here notes the key it was asked for, and RejectUnknownKeys then reports the
 * keys of the table that nobody asked for. It must therefore run last, after the optional keys
 * have been asked for too. A bad value is reported and replaced by a fallback or an empty one, so
 * reading goes on and the error list, not the value, tells whether the source was good. Texts
 * leave here as stored code page 437 bytes.
 */
#include "toml_fields.h"

#include <cstdio>

#include "database/name_text.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// Counted in stored bytes: an e with an acute accent takes two bytes in UTF-8 but one here, so a
// name of 30 of them still fits.
constexpr std::size_t kStopNameBytes = 30;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Pads to at least four hex digits, as code points are usually written: the euro sign gives
// U+20AC. The buffer has room for the eight digits a 32-bit value can need.
std::string CharacterText(char32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
  return hex;
}

// Converts before measuring, because the limit is on stored bytes. Too long a text is refused,
// never cut. Messages quote the UTF-8 text, since a character without a byte has no stored form to
// show.
std::optional<std::string> StoredTextAt(std::string_view utf8, int line, std::string_view what,
                                        std::size_t maxBytes, std::string_view file,
                                        SourceErrors& errors) {
  char32_t unmapped = 0;
  std::optional<std::string> bytes = StoredBytes(utf8, &unmapped);
  if (!bytes) {
    errors.Add(file, line,
               std::string(what) + " " + Quoted(utf8) + ": the character " +
                   CharacterText(unmapped) + " has no code page 437 byte");
    return std::nullopt;
  }
  if (bytes->size() > maxBytes) {
    errors.Add(file, line,
               std::string(what) + " " + Quoted(utf8) + " is longer than " +
                   std::to_string(maxBytes) + " characters");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

int LineOf(const toml::node& node) {
  return static_cast<int>(node.source().begin.line);
}

std::optional<std::string> StoredTextOf(const toml::node& node, std::string_view what,
                                        std::size_t maxBytes, std::string_view file,
                                        SourceErrors& errors) {
  const auto* text = node.as_string();
  if (!text) {
    errors.Add(file, LineOf(node), std::string(what) + " must be a string");
    return std::nullopt;
  }
  return StoredTextAt(text->get(), LineOf(node), what, maxBytes, file, errors);
}

// Returns the name in stored bytes, or an empty string once a problem has been reported; a good
// name is never empty, so callers can tell the two apart. The checks run on the tidied text, so
// the length limit applies to what will be kept and not to what was typed.
std::string StopNameOf(const toml::node& node, std::string_view what, std::string_view file,
                       SourceErrors& errors) {
  const auto* text = node.as_string();
  if (!text) {
    errors.Add(file, LineOf(node), std::string(what) + " must be a string");
    return {};
  }
  // Tidied as the program tidies every typed entry.
  const std::string tidy = TidiedName(text->get());
  if (tidy.empty()) {
    errors.Add(file, LineOf(node), std::string(what) + " is empty");
    return {};
  }
  if (tidy.find('\'') != std::string::npos) {
    errors.Add(file, LineOf(node),
               std::string(what) + " " + Quoted(tidy) +
                   " holds an apostrophe: typed names lose it, so it could never be found");
    return {};
  }
  return StoredTextAt(tidy, LineOf(node), what, kStopNameBytes, file, errors)
      .value_or(std::string());
}

FieldReader::FieldReader(const toml::table& table, std::string_view file, std::string_view where,
                         SourceErrors& errors)
    : table_(table), file_(file), where_(where), errors_(errors) {}

void FieldReader::Fail(const toml::node& node, std::string message) const {
  errors_.Add(file_, LineOf(node), std::move(message));
}

const toml::node* FieldReader::Get(std::string_view key, toml::node_type type,
                                   std::string_view kind) {
  // Noted before the lookup and the type check, so a key with a value of the wrong type gets that
  // one message and is not reported again as unknown.
  asked_.emplace(key);
  const toml::node* node = table_.get(key);
  if (!node) return nullptr;
  // The type must match exactly, with no conversion: 1.0 is a floating-point value in TOML and is
  // refused where an integer is wanted.
  if (node->type() != type) {
    Fail(*node, Quoted(key) + " must be " + std::string(kind));
    return nullptr;
  }
  return node;
}

// The fallback covers a missing key or a value that is no string. A string that cannot be
// converted or is too long gives an empty text instead, after its error.
std::string FieldReader::Text(std::string_view key, std::size_t maxBytes,
                              std::string_view fallback) {
  const toml::node* node = Get(key, toml::node_type::string, "a string");
  if (!node) return std::string(fallback);
  return StoredTextOf(*node, Quoted(key), maxBytes, file_, errors_).value_or(std::string());
}

// Goes round Get because StopNameOf does its own type check. A missing name that is not required
// gives an empty string without an error.
std::string FieldReader::StopName(std::string_view key, bool required) {
  asked_.emplace(key);
  const toml::node* node = table_.get(key);
  if (!node) {
    if (required) errors_.Add(file_, line(), Quoted(key) + " is missing in " + where_);
    return {};
  }
  return StopNameOf(*node, Quoted(key), file_, errors_);
}

// nullopt has two meanings: a missing key, which is not reported, and a bad value, which is. A
// caller that requires the key has to check for it separately, as ReadStops does for "place".
std::optional<int> FieldReader::OptionalInteger(std::string_view key, int min, int max) {
  const toml::node* node = Get(key, toml::node_type::integer, "an integer");
  if (!node) return std::nullopt;
  const std::int64_t value = node->as_integer()->get();
  // Compared as 64 bits before the cast, since narrowing first could bring a huge number into
  // range: 4294967297 would turn into 1.
  if (value < min || value > max) {
    Fail(*node, Quoted(key) + " is " + std::to_string(value) + "; it must be " +
                    std::to_string(min) + " to " + std::to_string(max));
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// The fallback also stands in for a value that was refused, so getting it back does not show that
// the key was absent.
int FieldReader::Integer(std::string_view key, int min, int max, int fallback) {
  return OptionalInteger(key, min, max).value_or(fallback);
}

bool FieldReader::Flag(std::string_view key, bool fallback) {
  const toml::node* node = Get(key, toml::node_type::boolean, "true or false");
  return node ? node->as_boolean()->get() : fallback;
}

Bytes FieldReader::Hex(std::string_view key, std::size_t maxBytes) {
  const toml::node* node = Get(key, toml::node_type::string, "a string of hex digits");
  if (!node) return {};
  std::optional<Bytes> bytes = HexBytes(node->as_string()->get());
  if (!bytes) {
    Fail(*node, Quoted(key) + " must be hex digits, two for each byte");
    return {};
  }
  // The limit is in bytes, not digits: "0a0b0c" is six digits and three bytes. Too long a value is
  // dropped whole, so callers such as ReadRoutesToml can copy the result into a fixed array of
  // that size.
  if (bytes->size() > maxBytes) {
    Fail(*node, Quoted(key) + " holds " + std::to_string(bytes->size()) + " bytes; at most " +
                    std::to_string(maxBytes));
    return {};
  }
  return *bytes;
}

const toml::array* FieldReader::Array(std::string_view key) {
  const toml::node* node = Get(key, toml::node_type::array, "an array");
  return node ? node->as_array() : nullptr;
}

const toml::table* FieldReader::Table(std::string_view key) {
  const toml::node* node = Get(key, toml::node_type::table, "a table");
  return node ? node->as_table() : nullptr;
}

// Marks the key as known but leaves the type to the caller, for values that need a check or a
// message of their own.
const toml::node* FieldReader::Node(std::string_view key) {
  asked_.emplace(key);
  return table_.get(key);
}

// Looks at this table only; a nested table needs a FieldReader of its own, as each route stop has.
// The line reported is that of the key, not of its value.
void FieldReader::RejectUnknownKeys() {
  for (auto&& [key, node] : table_) {
    if (asked_.contains(key.str())) continue;
    errors_.Add(file_, static_cast<int>(key.source().begin.line),
                "unknown key " + Quoted(key.str()) + " in " + where_);
  }
}

}  // namespace qv::city

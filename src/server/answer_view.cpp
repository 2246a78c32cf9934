/*
 * Turns a route reply's JSON document into one HTML fragment. The reply's status picks the body:
 * trips with their steps and strip maps, suggestions for unmatched stop names, or a plain message.
 * Strings from the document are escaped as they are read, and the helpers return finished markup
 * that callers join without escaping again.
 */
#include "server/answer_view.h"

#include <array>

#include "server/html_text.h"

namespace qv {

namespace {

// The sixteen colours of the text screen.
constexpr std::array<const char*, 16> kScreenColours = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// The result is always 0 to 15, so it can index kScreenColours and form a class from c0 to c15; a
// missing colour, -1 or 16 all give 15.
int ColourOf(const Json& leg) {
  const int colour = leg.value("colour", 15);
  return colour >= 0 && colour < 16 ? colour : 15;
}

// Returns text already escaped for HTML. A missing key or a value that is no string gives an empty
// string, which callers test to leave out optional phrases.
std::string Text(const Json& value, const char* key) {
  const auto it = value.find(key);
  return it != value.end() && it->is_string() ? HtmlEscape(it->get<std::string>()) : "";
}

// "the Red Line" or "route 77", with its direction.
std::string RideName(const Json& leg) {
  if (leg.value("network", "") == "core") {
    std::string name = Text(leg, "title");
    const std::string direction = Text(leg, "direction");
    return direction.empty() ? name : name + " " + direction;
  }
  return Text(leg, "system") + " " + Text(leg, "route");
}

std::string StopsRidden(const Json& leg) {
  const int stops = leg.value("stops", 0);
  return std::to_string(stops) + (stops == 1 ? " stop" : " stops");
}

std::string Steps(const Json& legs) {
  std::string html = "<ol class=\"steps\">";
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const Json& leg = legs[i];
    // A change stands between two legs and is named by the stop where the next one is boarded, so
    // three legs give five list items.
    if (i > 0) html += "<li class=\"change\">Change at <b>" + Text(leg, "board") + "</b></li>";
    html += "<li class=\"step c" + std::to_string(ColourOf(leg)) +
            "\"><span class=\"swatch\" aria-hidden=\"true\"></span>Take <b>" + RideName(leg) +
            "</b>";
    const std::string towards = Text(leg, "towards");
    if (!towards.empty()) html += " towards " + towards;
    html += " from <b>" + Text(leg, "board") + "</b> to <b>" + Text(leg, "alight") + "</b>, " +
            StopsRidden(leg) + "</li>";
  }
  return html + "</ol>";
}

// Each leg a coloured line from its boarding to its alighting stop, the changes dashed.
std::string StripMap(const Json& legs, int number) {
  // Pre: legs is not empty. Two legs give a height of 48 + 128 + 44 = 220: the first runs from 24
  // to 88, the second from 132 to 196, which leaves the top margin's 24 below it.
  constexpr int kTop = 24;
  constexpr int kLeg = 64;
  constexpr int kGap = 44;
  const int count = static_cast<int>(legs.size());
  const int height = kTop * 2 + count * kLeg + (count - 1) * kGap;
  // Ids must be unique in a page, so the trip's number keeps each map's label pointing at its own
  // title.
  const std::string title = "map-title-" + std::to_string(number);
  std::string svg = "<svg class=\"strip\" role=\"img\" aria-labelledby=\"" + title +
                    "\" viewBox=\"0 0 320 " + std::to_string(height) +
                    "\" width=\"320\" height=\"" + std::to_string(height) + "\"><title id=\"" +
                    title + "\">Strip map of the trip</title>";
  for (int i = 0; i < count; ++i) {
    const Json& leg = legs[i];
    const int top = kTop + i * (kLeg + kGap);
    const int bottom = top + kLeg;
    const std::string colour = kScreenColours[ColourOf(leg)];
    // The dashes fill the gap above this leg: for the second, from 132 - 44 = 88, where the first
    // ended, to 132.
    if (i > 0) {
      svg += "<line class=\"walk\" x1=\"24\" y1=\"" + std::to_string(top - kGap) +
             "\" x2=\"24\" y2=\"" + std::to_string(top) +
             "\" stroke=\"#888888\" stroke-width=\"3\" stroke-dasharray=\"4 4\"/>";
    }
    svg += "<g class=\"leg\"><line x1=\"24\" y1=\"" + std::to_string(top) + "\" x2=\"24\" y2=\"" +
           std::to_string(bottom) + "\" stroke=\"" + colour + "\" stroke-width=\"8\"/>";
    // SVG paints in document order, so the white circles come after the line to cover its ends.
    for (const int y : {top, bottom}) {
      svg += "<circle cx=\"24\" cy=\"" + std::to_string(y) +
             "\" r=\"7\" fill=\"#ffffff\" stroke=\"" + colour + "\" stroke-width=\"3\"/>";
    }
    // A text's y is its baseline; the extra 5 lowers it so that the letters sit level with the
    // circle.
    svg += "<text class=\"stop\" x=\"44\" y=\"" + std::to_string(top + 5) + "\">" +
           Text(leg, "board") + "</text>";
    svg += "<text class=\"ride\" x=\"44\" y=\"" + std::to_string(top + kLeg / 2 + 5) + "\">" +
           RideName(leg) + "</text>";
    svg += "<text class=\"stop\" x=\"44\" y=\"" + std::to_string(bottom + 5) + "\">" +
           Text(leg, "alight") + "</text></g>";
  }
  return svg + "</svg>";
}

std::string Express(const Json& document) {
  const auto it = document.find("express");
  if (it == document.end() || it->empty()) return "";
  std::string html = "<section class=\"express\"><h3>Express</h3><ul>";
  for (const Json& line : *it) {
    if (line.is_string()) html += "<li>" + HtmlEscape(line.get<std::string>()) + "</li>";
  }
  return html + "</ul></section>";
}

std::string PrintedText(const Json& document) {
  std::string html = "<details class=\"printed\"><summary>Directions as printed</summary><pre>";
  for (const Json& line : document.value("text", Json::array())) {
    // Inside pre the newline itself breaks the line, so no markup is needed between lines.
    if (line.is_string()) html += HtmlEscape(line.get<std::string>()) + "\n";
  }
  return html + "</pre></details>";
}

std::string Found(const Json& document, const PageQuery& query) {
  std::string html = "<h2>" + Text(document, "from") + " to " + Text(document, "to") + "</h2>";
  const Json& trips = document.at("trips");
  for (std::size_t t = 0; t < trips.size(); ++t) {
    const Json& legs = trips[t].at("legs");
    // StripMap needs at least one leg. A skipped trip still counts in the numbering: with the
    // second of three empty, the headings read "Option 1 of 3" and "Option 3 of 3".
    if (legs.empty()) continue;
    html += "<div class=\"trip\">";
    if (trips.size() > 1) {
      html +=
          "<h3>Option " + std::to_string(t + 1) + " of " + std::to_string(trips.size()) + "</h3>";
    }
    html += Steps(legs) + "<figure class=\"map\">" + StripMap(legs, static_cast<int>(t) + 1) +
            "</figure></div>";
  }
  html += Express(document) + PrintedText(document);
  // The query string is escaped again as an attribute value, where a raw quote would end the href
  // early.
  html += "<p class=\"permalink\"><a href=\"/?" + HtmlEscape(QueryString(query)) +
          "\">Link to this trip</a></p>";
  return html;
}

std::string Unmatched(const Json& document, const PageQuery& query) {
  std::string html;
  for (const Json& name : document.value("unmatched", Json::array())) {
    // Any other value of "end", or none, makes the suggestions replace the origin.
    const bool destination = name.value("end", "") == "destination";
    html += "<p class=\"unmatched\">No stop matches &ldquo;" + Text(name, "name") + "&rdquo;.";
    const Json suggestions = name.value("suggestions", Json::array());
    if (!suggestions.empty()) {
      html += " Did you mean ";
      for (std::size_t s = 0; s < suggestions.size(); ++s) {
        // Each link starts from a fresh copy of the query and replaces one end only, so the other
        // end stays as the user typed it, even if it is unmatched too.
        PageQuery corrected = query;
        (destination ? corrected.to : corrected.from) = suggestions[s].get<std::string>();
        // Three suggestions read "A, B or C", two read "A or B".
        if (s > 0) html += s + 1 == suggestions.size() ? " or " : ", ";
        html += "<a href=\"/?" + HtmlEscape(QueryString(corrected)) + "\">" +
                HtmlEscape(suggestions[s].get<std::string>()) + "</a>";
      }
      html += "?";
    }
    html += "</p>";
  }
  return html;
}

}  // namespace

std::string RenderAnswer(const RouteReply& reply, const PageQuery& query) {
  const std::string outcome = reply.document.value("outcome", "");
  std::string body;
  switch (reply.status) {
    case RouteStatus::kFound:
      body = Found(reply.document, query);
      break;
    case RouteStatus::kUnmatched:
      body = Unmatched(reply.document, query);
      break;
    // These outcomes have no trip to show, only the document's own message.
    case RouteStatus::kNoTrip:
    case RouteStatus::kDoesNotApply:
    case RouteStatus::kCancelled:
      body = "<p class=\"message\">" + Text(reply.document, "message") + "</p>";
      break;
  }
  return "<div class=\"answer\" data-outcome=\"" + HtmlEscape(outcome) + "\">" + body + "</div>";
}

// For errors that come without a route reply: it takes plain text, escapes it here, and uses the
// same wrapper as RenderAnswer with the outcome fixed to "error".
std::string RenderMessage(const std::string& message) {
  return "<div class=\"answer\" data-outcome=\"error\"><p class=\"message\">" +
         HtmlEscape(message) + "</p></div>";
}

}  // namespace qv

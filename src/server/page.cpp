/*
 * Writes the whole page as one string: the head, the form filled from the query, and the answer
 * section. RenderPage puts the parts in order and calls the helpers above it for the system list,
 * the two name fields and the switches. The form is sent by GET to "/", and its field names are
 * the parameters that PageQueryOf reads, so a name changed here must change there too. Text from
 * the query or a system is escaped in the helpers, while answerHtml goes in as it is.
 */
#include "server/page.h"

#include "server/api_documents.h"
#include "server/html_text.h"

namespace qv {

namespace {

// When chosen is empty or matches no id, no option is marked and the browser shows the first
// system.
std::string SystemChoice(const std::vector<SystemSummary>& systems, const std::string& chosen) {
  std::string html =
      "<div class=\"field\"><label for=\"system\">System</label><select id=\"system\" "
      "name=\"system\">";
  for (const SystemSummary& system : systems) {
    const std::string id = SystemId(system.slot);
    html += "<option value=\"" + HtmlEscape(id) + "\"" + (id == chosen ? " selected" : "") + ">" +
            HtmlEscape(system.name) + "</option>";
  }
  return html + "</select></div>";
}

// name and label go in unescaped, so they must be literals of the program; only value is escaped.
// The list's id is the name with "-list", as in "from-list", and aria-controls must repeat it to
// tie the input to its suggestions.
std::string NameField(const char* name, const char* label, const std::string& value) {
  const std::string id = name;
  return "<div class=\"field combo\"><label for=\"" + id + "\">" + label + "</label><input id=\"" +
         id + "\" name=\"" + id +
         "\" type=\"text\" maxlength=\"30\" required autocomplete=\"off\" " +
         "spellcheck=\"false\" role=\"combobox\" aria-autocomplete=\"list\" "
         "aria-expanded=\"false\" " +
         "aria-controls=\"" + id + "-list\" value=\"" + HtmlEscape(value) + "\"><ul id=\"" + id +
         "-list\" class=\"completions\" role=\"listbox\" aria-label=\"" + label +
         " suggestions\" hidden></ul></div>";
}

// A browser sends a checkbox only when it is ticked, so a switch that is off is absent from the
// query.
std::string Switch(const char* name, const char* label, bool on) {
  const std::string id = name;
  return "<label class=\"switch\"><input type=\"checkbox\" id=\"" + id + "\" name=\"" + id +
         "\" value=\"1\"" + (on ? " checked" : "") + "> " + label + "</label>";
}

}  // namespace

// Pre: answerHtml is finished HTML with its texts already escaped.
std::string RenderPage(const std::vector<SystemSummary>& systems, const PageQuery& query,
                       const std::string& answerHtml) {
  std::string html =
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>qvdir directions</title><link rel=\"stylesheet\" href=\"/static/qvdir.css\">"
      "<script src=\"/static/qvdir.js\" defer></script></head><body><main>"
      "<h1>Directions</h1><form id=\"query\" action=\"/\" method=\"get\">";
  html += SystemChoice(systems, query.system);
  html += NameField("from", "From", query.from);
  html += NameField("to", "To", query.to);
  html += "<fieldset class=\"switches\"><legend>Travel</legend>";
  html += Switch("night", "At night", query.switches.night);
  html += Switch("weekend", "At the weekend", query.switches.weekend);
  html += Switch("ignoreCore", "Leave out the core lines", query.switches.ignoreCore);
  // A browser sends only the name of the button pressed, so "reverse" arrives for that button
  // alone. The Enter key in a field acts as the first submit button, so "go" has to stay before
  // "reverse".
  html +=
      "</fieldset><div class=\"buttons\"><button type=\"submit\" id=\"go\">Find the way</button>"
      "<button type=\"submit\" id=\"reverse\" name=\"reverse\" value=\"1\">Reverse</button>"
      "</div></form><section id=\"answer\" aria-live=\"polite\" aria-label=\"Directions\">";
  html += answerHtml;
  html += "</section></main></body></html>";
  return html;
}

}  // namespace qv

/*
 * Writes the database's messages to the given stream with the program's name in front.
 */
#include "console_messages.h"

namespace qv::city {

void ConsoleMessages::ShowMessage(std::string_view text) {
  out_ << "qvcity: " << text << '\n';
}

void ConsoleMessages::ReportNameFileError(int code) {
  out_ << "qvcity: Error reading data file cramdon, error " << code << '\n';
}

}  // namespace qv::city

#pragma once
// The "LPT1" stream. The setting (QVDIR_PRINTER) chooses where a printout goes:
//   unset or empty   the system's print spooler, the command `lp`
//   "|command args"  that command, split on blanks and started without a shell
//   anything else    a file that the printout is appended to
// A command gets the text on its standard input; its output goes to /dev/null so that it
// cannot draw over the screen. Failing to start, to write, or a command that ends with a
// non-zero status, all count as write errors.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qv {

// setting: the variable's value, or null when it is unset.
std::unique_ptr<PrinterStream> OpenPrinterStream(const char* setting);

// A command line split on blanks (spaces and tabs); no quoting.
std::vector<std::string> SplitOnBlanks(std::string_view commandLine);

}  // namespace qv

#include "shell/print_directions.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/main_screen.h"
#include "shell/printout.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr std::string_view kIndent = "            ";  // 12 blanks
constexpr int kLinesAboveHeading = 7;

// Lines end in CR LF, as a printer expects them.
bool PrintLine(PrinterStream& printer, std::string_view text) {
  return printer.Write(std::string(text) + "\r\n");
}

bool PrintHeading(PrinterStream& printer, std::string_view systemName) {
  for (int line = 0; line < kLinesAboveHeading; ++line) {
    if (!PrintLine(printer, "")) return false;
  }
  return PrintLine(printer, std::string(kIndent) + "Qrovex") &&
         PrintLine(printer, std::string(kIndent) + std::string(systemName)) &&
         PrintLine(printer, "");
}

bool PrintRowsAndFormFeed(PrinterStream& printer, const ScreenCells& cells) {
  for (const std::string& row : PrintoutRows(cells)) {
    if (!PrintLine(printer, std::string(kIndent) + row)) return false;
  }
  return printer.Write("\f");
}

}  // namespace

void PrintDirections(Engine& engine) {
  Ui& ui = engine.context.ui;
  if (SystemUndefined(engine.city().general)) return;
  if (!DirectionsAreaHasText(ui.cells)) return;

  std::unique_ptr<PrinterStream> printer = ui.platform.OpenPrinter();
  // A printer that fails on the heading is left quietly; the rest must all arrive.
  const bool headingPrinted = PrintHeading(*printer, engine.city().general.systemName);
  const bool rowsPrinted = headingPrinted && PrintRowsAndFormFeed(*printer, ui.cells);
  // A spooler reports its failure only when its pipe is closed (its exit status), whatever
  // was written before: a printout that never arrived is not passed over in silence.
  const bool closed = printer->Close();
  if ((headingPrinted && !rowsPrinted) || !closed) ShowMessage(ui, "Printer not ready");
}

}  // namespace qv

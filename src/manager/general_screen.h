#pragma once
// What the general setup's screens share: the frame, the summary of the record, the option
// panel with its click areas, and its keys.

#include <optional>
#include <string_view>

#include "database/records.h"
#include "manager/operator_keys.h"
#include "ui/ui.h"

namespace qv {

// The white frame over rows 1-24, the command labels and the title.
void DrawGeneralFrame(Ui& ui);

// The names and letters from column 5 of firstRow, one a row.
void DrawGeneralSummary(Ui& ui, const GeneralSetup& general, int firstRow);

// The option panel's choices, each a word on its row 20 that a click hits.
enum class GeneralOption { kSetUp, kLock, kEscape };

// Draws the panel at columns 23-68, rows 17-21, with the choices `withSetUp` asks for.
void DrawOptionPanel(Ui& ui, bool withSetUp);

// The choice a click on (column, row) hits on the panel `withSetUp` drew, if any. The areas
// are the words as DrawOptionPanel writes them.
std::optional<GeneralOption> OptionClicked(bool withSetUp, int column, int row);

// The choice a key stands for on the panel: S (with setUp), L, Escape.
std::optional<GeneralOption> OptionOfKey(bool withSetUp, const OperatorKey& key);

}  // namespace qv

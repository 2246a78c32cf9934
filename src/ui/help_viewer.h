#pragma once
// Help from tran.hlp: the help box that F1 opens, and the help panel beside a question.

#include <cstdint>

#include "ui/ui.h"

namespace qv {

// Shows topic ui.helpTopic in a box and waits for a key; keys typed ahead are discarded
// when it closes. The screen, attribute, window and cursor position come back; the cursor
// stays hidden.
void ShowHelp(Ui& ui);

// Draws lines 1-10 of the topic in a panel at columns 38-79, rows 4-15, and returns at
// once; nothing is drawn when the topic cannot be read.
void ShowHelpPanel(Ui& ui, std::uint8_t topic);

}  // namespace qv

#pragma once
// What the core line editor's tasks share: the prompts under the stop list, the stop-number
// entry that a click on a listed stop answers, and the mark on a chosen stop.

#include <string>
#include <string_view>

#include "context/system_context.h"

namespace qv {

inline constexpr int kPromptColumn = 25;
inline constexpr int kNameFieldWidth = 30;

// Clears the prompt rows 22-25 under the list.
void ClearPrompts(Ui& ui);
// Writes `text` at the prompt column of `row`, white on black.
void WritePrompt(Ui& ui, int row, std::string_view text);

// Writes the question on `row` and asks for a stop number of the line until it is 1 to the
// line's stop count; 0 for an empty answer (Escape, a quit). A click on a listed stop
// answers with its number.
int AskCoreStopNumber(SystemContext& context, int line, int row, std::string_view question);

// A name of up to 30 characters in a field on row 24, normalised; empty ends the task.
std::string AskStopNameField(Ui& ui, std::string text = {});

// The chosen-stop mark: the stop's 30 name cells in the reverse of the list colours.
void MarkCoreStop(Ui& ui, int index, bool marked);

}  // namespace qv

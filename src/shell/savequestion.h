#pragma once
// The question that guards "Nový", "Konec" and closing the window while the
// calculation has unsaved changes.

#include <functional>

class Calculation;
class Messages;

// Returns true when the action may go on. Nothing is asked while the
// calculation is unmodified. "Ano" runs `save` and goes on only when the save
// cleared the modified flag (a cancelled file choice or a missing client name
// leaves it set); "Ne" clears the flag and goes on; "Storno" or closing the
// dialog stops the action and changes nothing.
bool askToSaveChanges(Calculation& calc, Messages& messages, const std::function<void()>& save);

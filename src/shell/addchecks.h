#pragma once
// What every page's "Přidat" shares: the outcome the screen applies and the
// checks that stop it. Each page checks its inputs in its own order and stops
// at the first refusal; these are the steps that read the same on every page,
// so that a refusal is worded and handled alike everywhere.

#include <QDate>
#include <QString>
#include <optional>

class Messages;

namespace pageadd {

// What the screen must do after a "Přidat"; a page's own outcome adds what
// else it writes back (the input to clear and focus, a value shown).
struct Outcome {
    bool added = false; // a row was written; otherwise the press was refused
    int row = 0;        // the grid row written (1 …) when added
};

// A required input: an empty `text` shows `message` as a warning and refuses.
bool required(const QString& text, const QString& message, Messages& messages);
bool required(const QString& text, const char* utf8Message, Messages& messages);

// A date typed into a picker. One that does not read as a date shows
// "Chybně zadané datum.", empties `field` (the screen then focuses it) and
// gives nothing.
std::optional<QDate> readDate(QString& field, Messages& messages);

// The refusal of a date that does not read, for a page that decides itself
// what reads as a date: the warning and the emptied `field`.
void refuseDate(QString& field, Messages& messages);

} // namespace pageadd

#pragma once
// The differences a code-list update would make, shown before anything is
// written, with "Převzít" and "Zrušit" ("Zrušit" is the default: taking
// rates is a decision, not a key pressed by habit). True when taken.
#include <QString>
#include <QStringList>

class QWidget;

bool askToTakeChanges(QWidget* parent, const QString& title, const QStringList& preview);

#pragma once
// How the desktop knows the running program: the icon of its windows (the
// one its desktop entry shows, built into the program so that a copy run
// from its build folder has it too) and the name of its desktop entry, by
// which the shell matches the windows to the entry.

#include <QIcon>
#include <QString>

namespace desktopidentity {

// The name of the installed desktop entry, without ".desktop".
QString desktopFileName();

// The program's icon in every size it ships.
QIcon programIcon();

// Gives the running application both: every window and dialog then carries
// the icon.
void install();

} // namespace desktopidentity

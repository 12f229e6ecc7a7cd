#pragma once
// Where the files the program ships (rates, prices, the template, the help)
// are found. Built, they are copied beside the executables; installed, they
// live read-only in share/tolarius beside bin (GNU layout). One function
// decides, so that the window and the command-line companion agree.

#include <QString>

// The folder of the shipped files, with a trailing separator, for a program
// whose executable is in `executableFolder`: the executable's own folder
// when the template "vzor.xml" is there (a build tree, an unpacked copy),
// else "../share/tolarius" when it holds the template (an installation),
// else the executable's own folder, where the missing files are then told
// about by name.
QString shippedDataFolder(const QString& executableFolder);

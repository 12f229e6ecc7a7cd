#pragma once
// The list "Poslední soubory" under "Otevřít": the documents last opened or
// saved, the most recent first, at most eight, each once. The window keeps it
// in the settings; these functions only say how it changes.

#include <QString>
#include <QStringList>

namespace recentfiles {

inline constexpr int kMaxCount = 8;

// `list` with `path` at its head: an earlier entry of the same file goes,
// and the oldest beyond kMaxCount drop off. Empty paths are ignored.
QStringList withOpened(const QStringList& list, const QString& path);

// `list` without `path`.
QStringList without(const QStringList& list, const QString& path);

// The text of the menu item for entry `index` (0-based): "&1 Novák.xml"
// with the folder after the name, so that two files of one name differ.
QString menuText(int index, const QString& path);

// The message when a listed document no longer exists.
QString missingText(const QString& path);

} // namespace recentfiles

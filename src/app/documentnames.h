#pragma once
// The names around the open document: the window title, the file name a new
// document is offered under, and the folder the file dialogs start in.

#include <QString>
#include <QStringList>

namespace docnames {

// "Novák.xml[*] – Tolarius" ("[*]" is where the window shows "*" while the
// calculation has unsaved changes); "Tolarius[*]" for a calculation that has
// no file yet; " (jen pro čtení)" after the name of a document opened only
// for reading.
QString windowTitle(const QString& documentFile, bool readOnly);

// The client's name as a file name: characters that a file name cannot
// hold on Linux, Windows or a shared office disk become "_", blanks are
// tidied, and leading dots and trailing dots or blanks go. "Kalkulace" when
// nothing is left. Without a suffix: the caller adds ".xml".
QString safeFileName(const QString& client);

// The first of `candidates` that is an existing folder; the last candidate
// when none is (the dialog then starts wherever the system puts it).
QString firstExistingFolder(const QStringList& candidates);

} // namespace docnames

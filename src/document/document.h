#pragma once
// The calculation document: one calculation saved as an XML file and opened
// again. Saving starts from the template "vzor.xml" in the program folder and
// writes the file atomically (a failed write leaves the previous file as it
// was), keeping the replaced file as "<name>.bak". Opening reads the whole
// file first: a file that is not a calculation document changes nothing.
// Claims and payments are entered again through their "Přidat" so their
// interest is computed anew; the rows of every other grid come back as saved.
//
// QtCore only: the window, the command-line companion and the reports drive
// these same functions.

#include "interest/ratetable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

class Calculation;
class Messages;

namespace document {

// ---- saving ----------------------------------------------------------------

struct SaveResult {
    enum Status {
        Saved,
        MissingClientOrSubject, // nothing written; the caller shows kMissingClientMessage
        Failed,                 // nothing replaced; `error` names the file and the reason
    };
    Status status = Failed;
    QString error;
    bool ok() const { return status == Saved; }
};

// The warning when the client name or the subject is empty.
QString missingClientMessage();

// Writes `calc` to `path` from the template in `programFolder` (with a
// trailing separator). Only a complete write replaces the file; the replaced
// file is kept as path + ".bak"; "data.dtd" is copied beside the document
// (quietly when it cannot be). On success the modified flag is cleared; on
// failure it is left as it was.
SaveResult save(const QString& path, Calculation& calc, const QString& programFolder);

// The document's bytes, as save() would write them (the golden-file tests and
// the benchmark). Empty with `error` set when the template cannot be used.
QByteArray serialize(const Calculation& calc, const QString& templatePath, QString* error);

// ---- opening ---------------------------------------------------------------

// A file read whole and found to be a calculation document: the attributes of
// every element that opening uses, by element name, in document order.
struct ParsedDocument {
    QHash<QString, QList<QXmlStreamAttributes>> elements;
};

struct ReadResult {
    bool ok = false;
    QString error;        // the full message: "Soubor nelze otevřít: …"
    ParsedDocument document;
};

// Reads and checks `path` without touching any calculation. Refuses a file
// that is not XML, whose root is not a calculation document, that is larger
// than kMaxDocumentBytes or that the reader refuses (entity expansion beyond
// its limit). External entities and document types are never fetched.
ReadResult read(const QString& path);
inline constexpr qint64 kMaxDocumentBytes = 64ll * 1024 * 1024;

struct RestoreResult {
    // One line per row that could not be restored ("pohledávka 3: …").
    QStringList notRestored;
    // The message naming them, empty when every row came back.
    QString message() const;
};

// Puts a read document into `calc`: clears its grids, subject, notes and
// statement, then restores the client, subject, report choices, notes and
// rows. Claims and payments are replayed through their "Přidat" with
// `messages` (their refusals are shown as the page shows them). Afterwards
// the modified flag is false, or true when a row could not be restored.
RestoreResult restore(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                      Messages& messages);

struct OpenResult {
    bool opened = false;  // false: the file was not read and `calc` is unchanged
    QString error;        // when not opened: "Soubor nelze otevřít: …"
    QStringList notRestored;
    QString message() const; // what to show after opening: the error or the rows left out
};

// read() then restore(); shows nothing itself except the replayed rows'
// refusals. The command line and the reports use this; the window reads
// first and resets its pages before restoring.
OpenResult open(const QString& path, Calculation& calc, const interest::RateTable& rates, Messages& messages);

} // namespace document

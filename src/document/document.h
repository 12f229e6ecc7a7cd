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

#include "document/documentwords.h"
#include "interest/ratetable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class Calculation;
class Messages;

namespace document {

// ---- saving ----------------------------------------------------------------

struct SaveResult {
    enum Status {
        Saved,
        MissingClientOrSubject, // nothing written; the caller shows kMissingClientMessage
        Failed,                 // nothing replaced; `error` says why and what was kept
    };
    Status status = Failed;
    QString error;
    // Saved, but the user must know: texts with characters the file cannot
    // hold, a backup that could not be refreshed. Empty when all went well.
    QStringList notices;
    bool ok() const { return status == Saved; }
    // What to show after a save that went through with notices.
    QString noticeMessage() const;
};

// The warning when the client name or the subject is empty.
QString missingClientMessage();

// Writes `calc` to `path` from the template in `programFolder` (with a
// trailing separator). The bytes are read back first: a document that would
// not open again as the same calculation replaces nothing. Only a complete
// write replaces the file; the replaced file is kept as path + ".bak" (a
// backup that cannot be refreshed is a notice); "data.dtd" is copied beside
// the document (quietly when it cannot be). On success the modified flag is
// cleared; on failure it is left as it was.
SaveResult save(const QString& path, Calculation& calc, const QString& programFolder);

// The document's bytes, as save() would write them (the golden-file tests and
// the benchmark). Empty with `error` set when the template cannot be used.
// Texts with characters a document cannot hold are written as
// storableText() gives them; `replaced` names where.
QByteArray serialize(const Calculation& calc, const QString& templatePath, QString* error,
                     QStringList* replaced = nullptr);

// The name a file chosen for saving gets: ".xml" is added unless the name
// already ends with it (a name with a dot of its own, "Novák s.r.o", too).
QString withDocumentSuffix(const QString& path);

// ---- opening ---------------------------------------------------------------

// The attributes of one element, name and value; the names are shared
// between elements so that a row costs little more than its texts.
using StoredAttributes = QList<std::pair<QString, QString>>;

// A file read whole and found to be a calculation document: the attributes of
// every element that opening uses, by element name, in document order.
struct ParsedDocument {
    QHash<QString, QList<StoredAttributes>> elements;
    // Texts whose characters were replaced on reading, named as the user
    // sees them ("Odměna – tarifní, řádek 2").
    QStringList replaced;
};

struct ReadResult {
    bool ok = false;
    bool cancelled = false; // "Storno" during reading: nothing to show
    QString error;          // the full message: "Soubor nelze otevřít: …"
    ParsedDocument document;
};

// Told how far reading has got (bytes of the file); false stops it.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

// Reads and checks `path` without touching any calculation, piece by piece.
// Refuses what is not a regular file (a pipe would block), a file that is not
// XML, whose root is not a calculation document, that holds more than
// kMaxDocumentBytes, kMaxElements elements or kMaxAttributesPerElement
// attributes on one element, or that the reader refuses (entity expansion
// beyond its limit). External entities and document types are never fetched.
// Text with characters a document cannot hold is read as storableText()
// gives it and named in `replaced`.
ReadResult read(const QString& path, const ReadProgress& progress = {});

// The same for a document already in memory (the read-back of a save).
ReadResult readBytes(const QByteArray& bytes, const QString& nameForMessages);

struct RestoreResult {
    // One line per row that could not be restored, named as the user sees
    // it ("Prodlení – pohledávky, řádek 3: …").
    QStringList notRestored;
    // What the user must know about what did open: replaced characters, the
    // warnings of the replayed "Přidat" (gathered, one line per warning).
    QStringList notices;
    // The one message of an opening, empty when there is nothing to say.
    QString message() const;
};

// Puts a read document into `calc`: clears its grids, subject, notes and
// statement, then restores the client, subject, report choices, notes and
// rows. Claims and payments are replayed through their "Přidat"; what those
// would have shown is gathered into the result, so that one opening shows one
// message however many rows it concerns. Afterwards the modified flag is
// false, or true when the calculation differs from the file (a row left out,
// a character replaced).
// `progress` is told every few hundred rows how many are restored of all
// (the window keeps answering meanwhile); restoring cannot be stopped.
using RestoreProgress = std::function<void(qint64 done, qint64 total)>;
RestoreResult restore(const ParsedDocument& parsed, Calculation& calc, const interest::RateTable& rates,
                      const RestoreProgress& progress = {});

struct OpenResult {
    bool opened = false; // false: the file was not read and `calc` is unchanged
    QString error;       // when not opened: "Soubor nelze otevřít: …"
    QStringList notRestored;
    QStringList notices;
    QString message() const; // what to show after opening: the error, or what was left out or changed
};

// read() then restore(); shows nothing: everything to say is in the result.
// The command line and the reports use this; the window reads first and
// resets its pages before restoring. (`messages` is not used any more: the
// replayed rows' messages are gathered into the result.)
OpenResult open(const QString& path, Calculation& calc, const interest::RateTable& rates, Messages& messages);

} // namespace document

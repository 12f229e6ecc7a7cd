#pragma once
// Documents shared in an office: whoever opens a calculation holds a lock
// file beside it, so that a colleague opening the same file is told who has
// it and may only read it; and saving checks that nobody changed the file
// since it was opened, so that the second save does not silently overwrite
// the first.
//
// The lock file is "<folder>/.~lock.<name>#" (the name office programs use
// for a document being edited), taken with QLockFile: a lock left by a
// program that died on this computer is recognised and taken over. Below the
// lines QLockFile writes (process, program, computer), two lines of ours say
// who and since when ("user=…", "since=…"); a lock file without them (from
// another program) gives the file's owner and time instead.

#include <QDateTime>
#include <QString>
#include <memory>

class QLockFile;

namespace doclock {

// The lock file of `document`: ".~lock.NAME#" in the document's folder.
QString lockPathFor(const QString& document);

// Who holds a document.
struct Holder {
    QString user;     // the login name; empty when not known
    QString computer; // the computer's name; empty when not known
    QDateTime since;  // when the lock was taken; invalid when not known
};

// "Dokument má otevřený uživatel X na počítači Y od 13:05." (a date goes
// before the time when the lock is from another day than `today`).
QString heldByText(const Holder& holder, const QDate& today = QDate::currentDate());

// The name of the user running the program, as a colleague is shown it.
QString currentUserName();

// What was read of a document file, to see later whether someone else has
// changed it meanwhile.
struct FileStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;

    static FileStamp of(const QString& path);
    bool operator==(const FileStamp& other) const = default;
};

} // namespace doclock

// The lock of one document, held from take() until release() or the end of
// the object.
class DocumentLock {
public:
    enum class Outcome {
        Taken,       // this program holds the document now
        HeldByOther, // another program (or window) holds it: see holder()
        NotPossible, // no lock file can be made there (a read-only folder)
    };

    DocumentLock();
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // Locks `document`, releasing the document held before. A stale lock
    // (its program is no longer running on this computer) is taken over.
    Outcome take(const QString& document);
    void release();

    bool isHeld() const;
    // The document held, or the one last tried.
    QString document() const { return m_document; }
    // Who holds the document, after take() answered HeldByOther.
    doclock::Holder holder() const { return m_holder; }

    // Reads who holds the lock file `lockPath` (as written by take()).
    static doclock::Holder readHolder(const QString& lockPath);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_document;
    doclock::Holder m_holder;
};

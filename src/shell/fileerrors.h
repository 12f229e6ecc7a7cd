#pragma once
// Why a file could not be written or read, in Czech. Qt and the system give
// their reasons in English ("No space left on device"); a Czech message says
// the common causes in Czech words and keeps the system's wording only as a
// technical detail on a line of its own, for whoever has to look further.

#include <QString>

enum class FileFailure {
    NoSpace,       // a full disk
    QuotaExceeded, // the user's quota of the disk used up
    TooLarge,      // more than the disk (or the process) allows in one file
    NoPermission,  // no right to write (or read) there
    NotFound,      // the folder (or the file) does not exist
    NotAFolder,    // a part of the path is a file, not a folder
    IsFolder,      // the name is a folder's
    ReadOnlyDisk,  // a disk or share mounted read-only
    DiskError,     // the disk failed to read or write
    Other,
};

enum class FileAction { Save, Read };

// The cause, from the system's error number where the caller has it (errno
// right after the failing call; 0 when unknown) and otherwise from the
// reason's text as Qt or the system wrote it.
FileFailure fileFailureOf(const QString& reason, int systemError = 0);

// The Czech sentence for the cause, without any technical detail. For a
// save: "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze
// změny." and the like.
QString czechFileFailure(FileFailure failure, FileAction action = FileAction::Save);

// The whole text: the Czech sentence, then the technical reason on a line of
// its own ("Technický údaj: No space left on device") when there is one.
QString czechFileError(const QString& reason, int systemError = 0, FileAction action = FileAction::Save);

// The cause as a short phrase that the caller's own sentence carries
// ("Disk je plný", "Chybí oprávnění k zápisu do složky nebo souboru"),
// for a write of `bytes` bytes into `folder`: a disk without room for them
// is called full whatever the system said. A reason the program does not
// know is passed on in the system's words.
QString czechWriteReason(const QString& systemReason, const QString& folder, qint64 bytes);

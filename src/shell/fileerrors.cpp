/*
 * Turns a failed file operation into Czech text for the user. fileFailureOf names the cause, first
 * from the errno value and then by finding the system's own wording of each known errno inside the
 * reason text. czechFileFailure maps that cause to a sentence, with different sentences for
 * reading and for saving. czechFileError adds the technical reason on a line of its own, and
 * czechWriteReason gives a short cause phrase after first checking the disk's free space. All
 * three classify through fileFailureOf, so a cause found by number or by text gets the same words.
 */
#include "shell/fileerrors.h"

#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace {

// Maps an errno value to its cause. Any number not listed, including 0, gives Other, which
// fileFailureOf takes as "not known from the number, try the text".
FileFailure byNumber(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return FileFailure::NoSpace;
#ifdef EDQUOT
    // This case exists only where the C library defines EDQUOT; elsewhere a quota error can only
    // be recognised by the text match.
    case EDQUOT:
        return FileFailure::QuotaExceeded;
#endif
    case EFBIG:
        return FileFailure::TooLarge;
    // EACCES and EPERM read the same to the user, so both give NoPermission.
    case EACCES:
    case EPERM:
        return FileFailure::NoPermission;
    case ENOENT:
        return FileFailure::NotFound;
    case ENOTDIR:
        return FileFailure::NotAFolder;
    case EISDIR:
        return FileFailure::IsFolder;
    case EROFS:
        return FileFailure::ReadOnlyDisk;
    case EIO:
        return FileFailure::DiskError;
    default:
        return FileFailure::Other;
    }
}

// The system's own wording of an error number, as Qt passes it on.
QString systemText(int systemError)
{
    // strerror writes in the current locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(systemError));
}

} // namespace

FileFailure fileFailureOf(const QString& reason, int systemError)
{
    // A non-zero number decides only when it names a known cause. An unlisted number such as
    // EINVAL still lets the reason's text decide, so EINVAL with a reason that contains the system
    // text of ENOSPC gives NoSpace.
    if (systemError != 0) {
        const FileFailure known = byNumber(systemError);
        if (known != FileFailure::Other)
            return known;
    }
    // Qt words a few of these itself; the rest are the system's texts.
    if (reason.contains(QLatin1String("refers to a directory"), Qt::CaseInsensitive))
        return FileFailure::IsFolder;
    // The same errno list as byNumber. Order matters: the first number whose system text occurs in
    // the reason wins.
    static const int numbers[] = {ENOSPC,
#ifdef EDQUOT
                                  EDQUOT,
#endif
                                  EFBIG,  EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, EROFS, EIO};
    for (int n : numbers) {
        const QString text = systemText(n);
        // An empty text would be contained in every reason and so would match it, hence the
        // isEmpty check.
        if (!text.isEmpty() && reason.contains(text, Qt::CaseInsensitive))
            return byNumber(n);
    }
    return FileFailure::Other;
}

QString czechFileFailure(FileFailure failure, FileAction action)
{
    // Reading has its own sentences. Any other cause met while reading, NoSpace for one, falls to
    // the general "cannot read" sentence.
    if (action == FileAction::Read) {
        switch (failure) {
        case FileFailure::NoPermission:
            return QStringLiteral("Soubor nelze přečíst: chybí oprávnění ke čtení.");
        case FileFailure::NotFound:
        case FileFailure::NotAFolder:
            return QStringLiteral("Soubor nebyl nalezen.");
        case FileFailure::IsFolder:
            return QStringLiteral("Pod tímto jménem je složka, ne soubor.");
        default:
            return QStringLiteral("Soubor nelze přečíst.");
        }
    }
    // The tail is added only where a target folder exists. NotFound, NotAFolder and IsFolder get
    // shorter sentences without it.
    const QString kept = QStringLiteral("soubor nebyl uložen, původní soubor zůstal beze změny.");
    switch (failure) {
    case FileFailure::NoSpace:
    case FileFailure::QuotaExceeded:
        return QStringLiteral("Disk je plný: ") + kept;
    case FileFailure::TooLarge:
        return QStringLiteral("Soubor je pro tento disk příliš velký: ") + kept;
    case FileFailure::NoPermission:
        return QStringLiteral("Do této složky nemáte oprávnění zapisovat: ") + kept;
    case FileFailure::NotFound:
    case FileFailure::NotAFolder:
        return QStringLiteral("Složka neexistuje: soubor nebyl uložen.");
    case FileFailure::IsFolder:
        return QStringLiteral("Pod tímto jménem je složka: soubor nebyl uložen.");
    case FileFailure::ReadOnlyDisk:
        return QStringLiteral("Disk je jen pro čtení: ") + kept;
    case FileFailure::DiskError:
    // DiskError and Other have no sentence of their own: they break out to the general sentence
    // after the switch.
    case FileFailure::Other:
        break;
    }
    return QStringLiteral("Soubor nebyl uložen, původní soubor zůstal beze změny.");
}

QString czechFileError(const QString& reason, int systemError, FileAction action)
{
    QString technical = reason.trimmed();
    // Qt says "Unknown error" where it lost the system's number; the number
    // itself, where the caller kept it, says more.
    if (systemError != 0
        && (technical.isEmpty() || technical.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) == 0))
        technical = systemText(systemError);
    // The cause comes from the untrimmed reason and the number, not from the replacement text. An
    // "Unknown error" reason with errno ENOSPC still gives the full-disk sentence.
    const QString czech = czechFileFailure(fileFailureOf(reason, systemError), action);
    // With no reason and no number there is no "Technický údaj" line.
    if (technical.isEmpty())
        return czech;
    return czech + QStringLiteral("\nTechnický údaj: ") + technical;
}

QString czechWriteReason(const QString& systemReason, const QString& folder, qint64 bytes)
{
    const QStorageInfo storage(folder);
    // The space check overrides the system's reason. Writing 5000 bytes to a disk that reports
    // 4096 bytes free gives "Disk je plný" even after a permission error. A negative count, or a
    // volume that is invalid or not ready, is never taken for a full disk.
    if (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)
        return QStringLiteral("Disk je plný");
    // The phrases name the cause alone: the caller's sentence says what was
    // not saved.
    static const struct {
        FileFailure failure;
        const char* phrase;
    } phrases[] = {
        {FileFailure::NoSpace, "Disk je plný"},
        {FileFailure::QuotaExceeded, "Je vyčerpána kvóta místa na disku"},
        {FileFailure::TooLarge, "Soubor by byl větší, než systém dovoluje"},
        {FileFailure::NoPermission, "Chybí oprávnění k zápisu do složky nebo souboru"},
        {FileFailure::ReadOnlyDisk, "Disk je jen pro čtení"},
        {FileFailure::NotFound, "Složka neexistuje"},
        {FileFailure::NotAFolder, "Cesta nevede do složky"},
        {FileFailure::IsFolder, "Na místě souboru je složka"},
        {FileFailure::DiskError, "Chyba čtení nebo zápisu disku"},
    };
    // Only the text is classified here, since no errno is passed. Other has no phrase and falls
    // through to the two wordings below.
    const FileFailure failure = fileFailureOf(systemReason);
    for (const auto& p : phrases)
        if (p.failure == failure)
            return QString::fromUtf8(p.phrase);
    // An empty or unknown reason has nothing worth quoting. Any other unrecognised reason is shown
    // as the system gave it.
    if (systemReason.isEmpty() || systemReason.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive))
        return QStringLiteral("Zápis se nezdařil z neznámého důvodu");
    return QStringLiteral("Zápis se nezdařil (systém hlásí: %1)").arg(systemReason);
}

#include "shell/fileerrors.h"

#include <cerrno>
#include <cstring>

namespace {

FileFailure byNumber(int systemError)
{
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFailure::NoSpace;
    case EFBIG:
        return FileFailure::TooLarge;
    case EACCES:
    case EPERM:
        return FileFailure::NoPermission;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::NotFound;
    case EISDIR:
        return FileFailure::IsFolder;
    case EROFS:
        return FileFailure::ReadOnlyDisk;
    default:
        return FileFailure::Other;
    }
}

// The system's own wording of an error number, as Qt passes it on.
QString systemText(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

} // namespace

FileFailure fileFailureOf(const QString& reason, int systemError)
{
    if (systemError != 0) {
        const FileFailure known = byNumber(systemError);
        if (known != FileFailure::Other)
            return known;
    }
    // Qt words a few of these itself; the rest are the system's texts.
    if (reason.contains(QLatin1String("refers to a directory"), Qt::CaseInsensitive))
        return FileFailure::IsFolder;
    static const int numbers[] = {ENOSPC,
#ifdef EDQUOT
                                  EDQUOT,
#endif
                                  EFBIG, EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, EROFS};
    for (int n : numbers) {
        const QString text = systemText(n);
        if (!text.isEmpty() && reason.contains(text, Qt::CaseInsensitive))
            return byNumber(n);
    }
    return FileFailure::Other;
}

QString czechFileFailure(FileFailure failure, FileAction action)
{
    if (action == FileAction::Read) {
        switch (failure) {
        case FileFailure::NoPermission:
            return QStringLiteral("Soubor nelze přečíst: chybí oprávnění ke čtení.");
        case FileFailure::NotFound:
            return QStringLiteral("Soubor nebyl nalezen.");
        case FileFailure::IsFolder:
            return QStringLiteral("Pod tímto jménem je složka, ne soubor.");
        default:
            return QStringLiteral("Soubor nelze přečíst.");
        }
    }
    const QString kept = QStringLiteral("soubor nebyl uložen, původní soubor zůstal beze změny.");
    switch (failure) {
    case FileFailure::NoSpace:
        return QStringLiteral("Disk je plný: ") + kept;
    case FileFailure::TooLarge:
        return QStringLiteral("Soubor je pro tento disk příliš velký: ") + kept;
    case FileFailure::NoPermission:
        return QStringLiteral("Do této složky nemáte oprávnění zapisovat: ") + kept;
    case FileFailure::NotFound:
        return QStringLiteral("Složka neexistuje: soubor nebyl uložen.");
    case FileFailure::IsFolder:
        return QStringLiteral("Pod tímto jménem je složka: soubor nebyl uložen.");
    case FileFailure::ReadOnlyDisk:
        return QStringLiteral("Disk je jen pro čtení: ") + kept;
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
    const QString czech = czechFileFailure(fileFailureOf(reason, systemError), action);
    if (technical.isEmpty())
        return czech;
    return czech + QStringLiteral("\nTechnický údaj: ") + technical;
}

// A file that cannot be written is refused in Czech words: the common causes
// named, the system's English only as the technical detail, the old file kept.
#include "shell/fileerrors.h"
#include "shell/replacefile.h"
#include "shell/failingwrites.h"
#include "shell/filerights.h"
#include "shell/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The expected Czech texts contain non-ASCII letters, so they are built from UTF-8 literals
// through this helper.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// An unopenable or missing file yields an empty array, so it compares unequal to any expected
// non-empty content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The Czech explanation is the first line and the technical detail follows after a newline.
// Comparing only the first line checks the wording without depending on the system's text.
QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

// Each case gives the system's reason text and an error number, and either one alone can choose
// the message. An ENOSPC or EDQUOT number names the full disk even when the text is "Unknown
// error" or empty. An unrecognised text falls back to the generic wording.
TEST(FileErrors, CommonCausesAreSaidInCzech)
{
    struct Case {
        const char* reason;
        int systemError;
        const char* czech;
    };
    const Case cases[] = {
        {"No space left on device", 0, "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"Unknown error", ENOSPC, "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"", EDQUOT, "Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"Permission denied", 0,
         "Do této složky nemáte oprávnění zapisovat: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"No such file or directory", 0, "Složka neexistuje: soubor nebyl uložen."},
        {"Filename refers to a directory", 0, "Pod tímto jménem je složka: soubor nebyl uložen."},
        {"Is a directory", 0, "Pod tímto jménem je složka: soubor nebyl uložen."},
        {"File too large", 0,
         "Soubor je pro tento disk příliš velký: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"Read-only file system", 0, "Disk je jen pro čtení: soubor nebyl uložen, původní soubor zůstal beze změny."},
        {"Something odd", 0, "Soubor nebyl uložen, původní soubor zůstal beze změny."},
    };
    for (const Case& c : cases) {
        const QString text = czechFileError(u(c.reason), c.systemError);
        EXPECT_EQ(firstLine(text), u(c.czech)) << c.reason;
        // Whatever the cause, the phrase "Unknown error" must not reach the user, not even in the
        // detail line.
        EXPECT_FALSE(text.contains(QLatin1String("Unknown error"))) << c.reason;
    }
    // The English stays, as the detail only.
    EXPECT_EQ(czechFileError(QStringLiteral("Unknown error"), ENOSPC),
              u("Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny.\n"
                "Technický údaj: ")
                  + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // For a read, a missing file has its own wording, and the system's text follows on the second
    // line after the detail label.
    EXPECT_EQ(czechFileError(QStringLiteral("No such file or directory"), 0, FileAction::Read),
              u("Soubor nebyl nalezen.\nTechnický údaj: No such file or directory"));
}

// Three real failures of ReplaceFileContent are produced: a missing parent folder, a folder
// standing where the file should be, and a folder without write permission. Each reason's first
// line must name its own cause.
TEST(FileErrors, ReplaceFileContentSaysWhyInCzech)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QString reason;
    EXPECT_FALSE(ReplaceFileContent(tmp.filePath(QStringLiteral("chybí/x.txt")), "x", &reason));
    EXPECT_EQ(firstLine(reason), u("Složka neexistuje: soubor nebyl uložen.")) << reason.toStdString();

    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("složka")));
    EXPECT_FALSE(ReplaceFileContent(tmp.filePath(QStringLiteral("složka")), "x", &reason));
    EXPECT_EQ(firstLine(reason), u("Pod tímto jménem je složka: soubor nebyl uložen.")) << reason.toStdString();

    const QString locked = tmp.filePath(QStringLiteral("zamčeno"));
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("zamčeno")));
    writeFile(locked + QStringLiteral("/x.txt"), "old");
    // Only write permission is removed from the folder. Read and search stay, so the existing file
    // can still be reached and later checked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    {
        // When the tests run as root, its capabilities would let the write succeed despite the
        // folder's mode. The object's scope ends right after the attempt.
        const OrdinaryFileRights ordinary;
        EXPECT_FALSE(ReplaceFileContent(locked + QStringLiteral("/x.txt"), "new", &reason));
    }
    // Write permission is restored before checking, so the old file can be read back and the
    // temporary folder removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(firstLine(reason),
              u("Do této složky nemáte oprávnění zapisovat: soubor nebyl uložen, původní soubor zůstal beze změny."))
        << reason.toStdString();
    // Even after the refused write, the file keeps its old content byte for byte.
    EXPECT_EQ(readAll(locked + QStringLiteral("/x.txt")), QByteArray("old"));
}

TEST(FileErrors, SizeLimitKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("x.txt"));
    writeFile(path, "old");
    QString reason;
    bool written = true;
    {
        // For this scope only, the process file-size limit is lowered to 64 bytes. Writing 100000
        // bytes passes that limit, so the write fails as too large. The limit is lifted before the
        // file is read back.
        const FileSizeLimit limit(64);
        written = ReplaceFileContent(path, QByteArray(100000, 'x'), &reason);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(firstLine(reason),
              u("Soubor je pro tento disk příliš velký: soubor nebyl uložen, původní soubor zůstal beze změny."))
        << reason.toStdString();
}

TEST(FileErrors, FullDiskKeepsTheOldFileAndSaysSo)
{
    const SmallDisk disk(64);
    // If the small disk cannot be mounted where the test runs, the test is skipped with the reason
    // the object reports.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.filePath(QStringLiteral("x.txt"));
    writeFile(path, "old");
    QString reason;
    // The 200000 bytes are more than this disk can hold, as the expected full-disk message shows.
    EXPECT_FALSE(ReplaceFileContent(path, QByteArray(200000, 'x'), &reason));
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(firstLine(reason), u("Disk je plný: soubor nebyl uložen, původní soubor zůstal beze změny."))
        << reason.toStdString();
    // The system's own text is still given, behind the detail label.
    EXPECT_TRUE(reason.contains(u("Technický údaj: ")));
    // Nothing of the failed attempt is left behind on the full disk.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QStringLiteral("x.txt")});
}

} // namespace

// The short phrase that the document's save messages carry.
TEST(FileErrors, WriteReasonsInCzech)
{
    // Only the folder's path is used. With a size of just 10 bytes the temporary folder has room,
    // so the system text alone decides the phrase.
    QTemporaryDir dir;
    const struct {
        const char* system;
        const char* czech;
    } cases[] = {
        {"No space left on device", "Disk je plný"},
        {"Disk quota exceeded", "Je vyčerpána kvóta místa na disku"},
        {"File too large", "Soubor by byl větší, než systém dovoluje"},
        {"Permission denied", "Chybí oprávnění k zápisu do složky nebo souboru"},
        {"Operation not permitted", "Chybí oprávnění k zápisu do složky nebo souboru"},
        {"Read-only file system", "Disk je jen pro čtení"},
        {"No such file or directory", "Složka neexistuje"},
        {"Not a directory", "Cesta nevede do složky"},
        {"Is a directory", "Na místě souboru je složka"},
        {"Input/output error", "Chyba čtení nebo zápisu disku"},
        {"Unknown error", "Zápis se nezdařil z neznámého důvodu"},
        {"", "Zápis se nezdařil z neznámého důvodu"},
        {"Stale file handle", "Zápis se nezdařil (systém hlásí: Stale file handle)"},
    };
    // Each known system text maps to a short phrase. "Unknown error" and an empty text give the
    // unknown-reason phrase. Any other text is quoted inside the generic phrase, as "Stale file
    // handle" shows.
    for (const auto& c : cases)
        EXPECT_EQ(czechWriteReason(QString::fromLatin1(c.system), dir.path(), 10), QString::fromUtf8(c.czech))
            << c.system;
    // A disk without room for the file is full whatever the system said.
    EXPECT_EQ(czechWriteReason(QStringLiteral("Unknown error"), dir.path(), qint64(1) << 62),
              QString::fromUtf8("Disk je plný"));
}

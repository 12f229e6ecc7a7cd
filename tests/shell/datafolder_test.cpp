// Where the shipped files are found: beside the program as built, in
// share/tolarius as installed.
#include "shell/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file at the given path, making any missing parent folders first. The assertion
// fails the calling test if the file cannot be opened for writing.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// Each case builds a fake installation in a fresh temporary root. The bin folder always exists and
// the case's template files are placed below the root. The folder found from bin must then equal
// the root plus the expected subpath, ending in a separator.
TEST(ShippedDataFolder, BesideTheProgramOrInShareOfTheInstallation)
{
    struct Case {
        const char* what;
        QStringList templates; // where "vzor.xml" lies, below the root
        const char* expected;  // below the root
    };
    const Case cases[] = {
        {"build tree", {"bin/vzor.xml"}, "bin/"},
        {"installed", {"share/tolarius/vzor.xml"}, "share/tolarius/"},
        {"a build tree wins over a share beside it", {"bin/vzor.xml", "share/tolarius/vzor.xml"}, "bin/"},
        {"nothing found: the program's own folder, where the missing files are named", {}, "bin/"},
        {"another program's share does not count", {"share/other/vzor.xml"}, "bin/"},
    };
    // A new QTemporaryDir per case keeps files from one case out of the next. SCOPED_TRACE names
    // the case in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("bin");
        for (const QString& t : c.templates)
            touch(root.filePath(t));
        const QString expected = root.path() + "/" + c.expected;
        EXPECT_EQ(shippedDataFolder(root.filePath("bin")), expected);
        // The same answer is required with and without a trailing separator, so the lookup must
        // not depend on how its argument ends.
        EXPECT_EQ(shippedDataFolder(root.filePath("bin") + "/"), expected) << "with a trailing separator";
    }
}

TEST(ShippedDataFolder, TheBuiltProgramFindsItsOwnFolder)
{
    // Given the real build folder, the result is that folder in cleaned form with exactly one
    // trailing separator.
    EXPECT_EQ(shippedDataFolder(QStringLiteral(TOLARIUS_BIN_DIR)), QDir::cleanPath(TOLARIUS_BIN_DIR) + "/");
}

// The INI reader and writer: exact values, case-insensitive names, booleans,
// and the other lines of the file left as they were.
#include "filerights.h"
#include "failingwrites.h"
#include "shell/inifile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unopenable file reads as an empty array.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Each value is written and then read back through the same key. Any quoting or escaping the
// writer adds must therefore be undone exactly by the reader. The values cover backslashes,
// separators, percent signs, balanced and unbalanced quotes, surrounding blanks, non-ASCII
// letters, the empty value, and text that looks like a key, a comment or a section.
TEST(IniFile, AwkwardValuesReadBackExactly)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    const QStringList values = {
        "C:\\Program Files\\Juravix\\",
        "a,b;c",
        "100%",
        "%HOME%\\x",
        "\"quoted\"",
        "'single'",
        "\"\"",
        "\"",
        "\"one end",
        "it's",
        "  blanks around  ",
        "key=value",
        "; not a comment",
        "[not a section]",
        QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy"),
        "",
    };
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        // The same key is overwritten on every pass, so each read sees only the latest value.
        ASSERT_TRUE(WriteIniString(ini, "SetUp", "User", v));
        EXPECT_EQ(ReadIniString(ini, "SetUp", "User", "default"), v);
    }
}

// A missing file, section or key each give the default, and a key in a different section does not
// count. Reading a missing file must not create it. IniKeyExists matches section and key names
// without regard to letter case.
TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User", "x"), "x");
    EXPECT_TRUE(ReadIniBool(ini, "SetUp", "DPH", true));
    EXPECT_FALSE(QFile::exists(ini)) << "reading must not create the file";

    writeBytes(ini, "[Other]\nDPH=0\nUser=someone\n");
    EXPECT_TRUE(ReadIniBool(ini, "SetUp", "DPH", true));
    // Without a default argument, a missing key reads as an empty string.
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), "");
    EXPECT_FALSE(IniKeyExists(ini, "SetUp", "User"));
    EXPECT_TRUE(IniKeyExists(ini, "other", "user"));
}

// Names match without letter case, and the blanks around key and value are trimmed on reading, so
// "  dph = 0 " reads as false.
TEST(IniFile, NamesCompareWithoutLetterCase)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    writeBytes(ini, "[setup]\r\n  dph = 0 \r\nUSER=Novák\r\n");
    EXPECT_FALSE(ReadIniBool(ini, "SetUp", "DPH", true));
    EXPECT_EQ(ReadIniString(ini, "SETUP", "user"), QString::fromUtf8("Novák"));

    // Writing finds the same key and keeps its spelling and the file's line ends.
    ASSERT_TRUE(WriteIniBool(ini, "SetUp", "DPH", true));
    ASSERT_TRUE(WriteIniString(ini, "SETUP", "User", "Dvořák"));
    // The rewritten line keeps the stored key spelling and the CRLF line end, but it is written
    // compactly as key=value without the old blanks.
    EXPECT_EQ(readBytes(ini), QByteArray("[setup]\r\ndph=1\r\nUSER=Dvo\xc5\x99\xc3\xa1k\r\n"));
}

// The cases show that any nonzero integer reads as true, including negative and hexadecimal ones.
// Zero reads as false even with blanks or quotes around it. Text without a leading number, such as
// "yes", "true" or an empty value, gives the default.
TEST(IniFile, BooleansAreIntegers)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    struct Case {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    const QList<Case> cases = {
        {"1", false, true},   {"0", true, false},     {"-3", false, true},   {"42", false, true},
        {" 0 ", true, false}, {"true", false, false}, {"yes", true, true},   {"", false, false},
        {"", true, true},     {"1.0", false, false},  {"0x10", false, true}, {"\"0\"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeBytes(ini, QByteArray("[SetUp]\nDPH=") + c.stored + "\n");
        EXPECT_EQ(ReadIniBool(ini, "SetUp", "DPH", c.defaultValue), c.expected);
    }
    // Writing false stores 0, replacing the existing line in place.
    WriteIniBool(ini, "SetUp", "DPH", false);
    EXPECT_EQ(readBytes(ini), "[SetUp]\nDPH=0\n");
}

// Writes must keep the byte order mark, the comment line and the blank line between sections. A
// new key goes after the last key of its section, before the blank line. A new section is appended
// at the end after a blank line.
TEST(IniFile, WritingKeepsTheRestOfTheFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    writeBytes(ini, "\xEF\xBB\xBF; nastaven\xC3\xAD\n[SetUp]\nDPH=1\n\n[Other]\nUser=x\n");

    WriteIniString(ini, "SetUp", "User", "a,b"); // new key in an existing section
    WriteIniString(ini, "Third", "Key", "v");    // new section at the end
    WriteIniString(ini, "Other", "User", "y");   // key of another section
    EXPECT_EQ(readBytes(ini), "\xEF\xBB\xBF; nastaven\xC3\xAD\n[SetUp]\nDPH=1\nUser=a,b\n\n"
                              "[Other]\nUser=y\n\n[Third]\nKey=v\n");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), "a,b");

    // Removal matches names without letter case and reports false once the key is already gone.
    EXPECT_TRUE(RemoveIniKey(ini, "setup", "user"));
    EXPECT_FALSE(RemoveIniKey(ini, "SetUp", "User"));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User", "gone"), "gone");
    EXPECT_EQ(ReadIniString(ini, "Other", "User"), "y");
}

TEST(IniFile, CreatesFileAndSection)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("new.ini");
    // A missing file is created holding just the section and key. A missing folder makes the write
    // fail, because no folders are created.
    ASSERT_TRUE(WriteIniString(ini, "SetUp", "Juravix", "/opt/juravix/"));
    EXPECT_EQ(readBytes(ini), "[SetUp]\nJuravix=/opt/juravix/\n");
    EXPECT_FALSE(WriteIniString(dir.filePath("no/folder/x.ini"), "SetUp", "User", "x"));
}

// The value's bytes are not valid UTF-8, and the reader decodes such a file as Windows-1250.
TEST(IniFile, OlderFilesInWindows1250AreRead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("czech.ini");
    writeBytes(ini, "[Messages]\r\nSTR_ABORT=P\xF8"
                    "eru\x9Ait\r\n");
    EXPECT_EQ(ReadIniString(ini, "Messages", "STR_ABORT"), QString::fromUtf8("Přerušit"));
}

// Lines are decoded one by one. A single Windows-1250 line therefore neither forces the whole file
// into that encoding nor spoils the UTF-8 lines around it.
TEST(IniFile, OneLineInWindows1250SpoilsNeitherTheOthersNorTheNextWrite)
{
    // A folder typed on an old system, in Windows-1250, among UTF-8 lines.
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    const QByteArray before = "; nastaven\xC3\xAD\r\n[SetUp]\r\nUser=Nov\xC3\xA1k\r\n"
                              "Juravix=C:\\Pr\xE1"
                              "ce\\\r\nDPH=1\r\n";
    writeBytes(ini, before);
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), testsupport::u("Novák"));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), testsupport::u("C:\\Práce\\"));

    // The change rewrites its own line only: every other byte stays.
    ASSERT_TRUE(WriteIniBool(ini, "SetUp", "DPH", false));
    // Only the DPH line may change, so the Windows-1250 line must not be re-encoded when the file
    // is rewritten.
    QByteArray expected = before;
    expected.replace("DPH=1", "DPH=0");
    EXPECT_EQ(readBytes(ini), expected);
    // A new key is appended after the section's last key, using the file's CRLF line end.
    ASSERT_TRUE(WriteIniString(ini, "SetUp", "Amortizace", "1"));
    EXPECT_EQ(readBytes(ini), expected + "Amortizace=1\r\n");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), testsupport::u("Novák"));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), testsupport::u("C:\\Práce\\"));

    // A value written again unchanged leaves the line's bytes alone too, and
    // a last line without a line break keeps having none.
    writeBytes(ini, "[SetUp]\nJuravix=C:\\Pr\xE1"
                    "ce\nUser=x");
    // The value written equals the value read, so the line is treated as unchanged and keeps its
    // old bytes.
    ASSERT_TRUE(WriteIniString(ini, "SetUp", "Juravix", testsupport::u("C:\\Práce")));
    EXPECT_EQ(readBytes(ini), "[SetUp]\nJuravix=C:\\Pr\xE1"
                              "ce\nUser=x");
    // Appending after a last line without a break first adds a break, then ends the new line with
    // the file's LF.
    ASSERT_TRUE(WriteIniString(ini, "SetUp", "DPH", "0"));
    EXPECT_EQ(readBytes(ini), "[SetUp]\nJuravix=C:\\Pr\xE1"
                              "ce\nUser=x\nDPH=0\n");
}

// The section's key lines come back trimmed around key and value, with quotes kept. Comments,
// lines without '=' and blank lines are skipped, and the section name matches without letter case.
// A missing section or file gives nullopt rather than an empty list.
TEST(IniFile, SectionLinesKeepTheirQuotes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("czech.ini");
    writeBytes(ini, "[A]\nx=1\n[Messages]\n; comment\n STR_OK = \"OK\" \nnovalue\nSTR_NE=Ne\n\n[B]\ny=2\n");
    EXPECT_EQ(ReadIniSectionLines(ini, "messages"), QStringList({"STR_OK=\"OK\"", "STR_NE=Ne"}));
    EXPECT_EQ(ReadIniSectionLines(ini, "C"), std::nullopt);
    EXPECT_EQ(ReadIniSectionLines(dir.filePath("none.ini"), "Messages"), std::nullopt);
}

// Each of three conditions must make both the write and the removal fail, leave the bytes
// unchanged, and leave no temporary file behind. Hidden files are listed too, so a dot-named
// temporary file would also be caught. The 150 keys make the file long enough for the halved size
// limit to stop a full rewrite partway.
TEST(IniFile, AWriteThatCannotBeDoneLeavesTheFileAsItWas)
{
    QByteArray content = "; nastaven\xC3\xAD\n[SetUp]\n";
    for (int i = 0; i < 150; ++i)
        content += "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    enum Condition { UnreadableFile, ReadOnlyFolder, FailedWrite };
    for (Condition condition : {UnreadableFile, ReadOnlyFolder, FailedWrite}) {
        SCOPED_TRACE(condition);
        QTemporaryDir dir;
        const QString ini = dir.filePath("Product.ini");
        writeBytes(ini, content);
        bool written = true;
        bool removed = true;
        {
            // Under root the permission modes would not bind without ordinary rights. All modes
            // are restored inside this scope, before the checks, so the file can be read back and
            // the folder removed.
            const OrdinaryFileRights ordinary;
            std::optional<FileSizeLimit> limit;
            if (condition == UnreadableFile)
                QFile::setPermissions(ini, {});
            if (condition == ReadOnlyFolder)
                QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            if (condition == FailedWrite)
                limit.emplace(content.size() / 2);
            written = WriteIniString(ini, "SetUp", "DPH", "0");
            removed = RemoveIniKey(ini, "SetUp", "Key7");
            // The limit is lifted before permissions are restored and the file is read back.
            limit.reset();
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(removed);
        EXPECT_EQ(readBytes(ini), content);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Product.ini"})
            << "no temporary file is left behind";
    }
}

// An IniDocument is read once and reports Missing, Read or Unreadable. Changes are made in memory
// and written by save in a single pass. Saving drops the removed key's line, rewrites the changed
// value, and keeps the CRLF ends.
TEST(IniFile, ADocumentIsReadOnceAndKnowsWhetherItWasRead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Product.ini");
    EXPECT_EQ(IniDocument::read(ini).state(), IniDocument::State::Missing);

    writeBytes(ini, "[SetUp]\r\nDPH=0\r\nUser=novak\r\nPassword=x\r\n");
    IniDocument doc = IniDocument::read(ini);
    EXPECT_EQ(doc.state(), IniDocument::State::Read);
    EXPECT_FALSE(doc.readBool("SetUp", "DPH", true));
    EXPECT_EQ(doc.readString("SetUp", "User"), "novak");
    EXPECT_TRUE(doc.removeKey("SetUp", "Password"));
    doc.setString("SetUp", "User", "Dvořák");
    ASSERT_TRUE(doc.save(ini));
    EXPECT_EQ(readBytes(ini), QByteArray("[SetUp]\r\nDPH=0\r\nUser=Dvo\xc5\x99\xc3\xa1k\r\n"));

    QDir(dir.path()).mkdir("folder.ini");
    // A folder standing under the file's name counts as Unreadable, not Missing.
    EXPECT_EQ(IniDocument::read(dir.filePath("folder.ini")).state(), IniDocument::State::Unreadable);

    QFile::setPermissions(ini, {});
    // With ordinary rights a file of mode 0 cannot be read even by root. The unreadable document
    // then carries an error text and refuses to save.
    const OrdinaryFileRights ordinary;
    const IniDocument unreadable = IniDocument::read(ini);
    EXPECT_EQ(unreadable.state(), IniDocument::State::Unreadable);
    EXPECT_FALSE(unreadable.errorString().isEmpty());
    EXPECT_FALSE(unreadable.save(ini));
}

// The button captions of the message dialog come from "czech.ini".
#include "shell/messagetexts.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Captions are taken only from the Messages section, and keys match without letter case, so of two
// spellings of one key the first wins. Quotes are removed only when both ends carry the same quote
// character. An unmatched or lone quote therefore stays part of the text.
TEST(MessageTexts, QuotesAndLetterCase)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("czech.ini"), "[Other]\nSTR_OK=wrong\n[Messages]\n"
                                         "STR_OK=\"OK\"\n"
                                         "STR_ANO='Ano'\n"
                                         "STR_NE=\"Ne\n"
                                         "STR_CANCEL=\"Storno'\n"
                                         "STR_ABORT=\"\n"
                                         "STR_IGNORE=first\n"
                                         "str_ignore=second\n");
    LoadMessageTexts(dir.path()); // no trailing separator: one is added
    EXPECT_EQ(MessageText("STR_OK"), "OK");
    EXPECT_EQ(MessageText("str_ano"), "Ano");
    EXPECT_EQ(MessageText("STR_NE"), "\"Ne");
    EXPECT_EQ(MessageText("STR_CANCEL"), "\"Storno'");
    EXPECT_EQ(MessageText("STR_ABORT"), "\"");
    EXPECT_EQ(MessageText("Str_Ignore"), "first");
    // A key absent from the section gives an empty text.
    EXPECT_EQ(MessageText("STR_OPAKOVAT"), "");
}

// The loaded texts persist between loads, so the order of steps here matters. A missing file, or a
// file without the section, keeps the earlier list. A present but empty section replaces it.
TEST(MessageTexts, AFileWithoutTheSectionKeepsTheList)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("czech.ini"), "[Messages]\nSTR_OK=Budiž\n");
    LoadMessageTexts(dir.path() + "/");
    ASSERT_EQ(MessageText("STR_OK"), QString::fromUtf8("Budiž"));

    QTemporaryDir missing;
    LoadMessageTexts(missing.path());
    EXPECT_EQ(MessageText("STR_OK"), QString::fromUtf8("Budiž"));

    writeFile(missing.filePath("czech.ini"), "[Jiné]\nSTR_OK=Ne\n");
    LoadMessageTexts(missing.path());
    EXPECT_EQ(MessageText("STR_OK"), QString::fromUtf8("Budiž"));

    // An empty section replaces the list with nothing.
    writeFile(missing.filePath("czech.ini"), "[Messages]\n");
    LoadMessageTexts(missing.path());
    EXPECT_EQ(MessageText("STR_OK"), "");
}

TEST(MessageTexts, TheShippedFileHasEveryButton)
{
    // The czech.ini beside the built program is loaded and must hold every button caption. This
    // also replaces whatever list an earlier test loaded.
    LoadMessageTexts(TOLARIUS_BIN_DIR);
    const QList<QPair<const char*, const char*>> expected = {
        {"STR_ANO", "Ano"},
        {"STR_NE", "Ne"},
        {"STR_CANCEL", "Storno"},
        {"STR_ABORT", "Přerušit"},
        {"STR_OPAKOVAT", "Opakovat"},
        {"STR_IGNORE", "Ignorovat"},
        {"STR_OK", "OK"},
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(MessageText(key), QString::fromUtf8(text)) << key;
}

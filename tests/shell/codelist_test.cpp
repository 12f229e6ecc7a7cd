// The code-list file format: decoding, line ends, delimiter detection, the
// reading rules and the writer's quoting, through text and through real files.
#include "shell/codelist.h"
#include "failingwrites.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "memorylimit.h"

using codelist::Rows;

namespace {

struct ParseCase {
    const char* name;
    const char* text; // UTF-8 here; the files themselves are Windows-1250
    Rows rows;
};

using testsupport::u;

QString cellBreak()
{
    return QString(QChar(11));
}

} // namespace

TEST(CodeListParse, ReadsTheRowsAsTheRulesSay)
{
    const QList<ParseCase> cases = {
        {"dates and decimal commas split at commas when both candidates tie",
         "01.01.2020;0,5;0,25\r\n02.01.2020;1,00;0,25\r\n",
         {{"01.01.2020;0", "5;0", "25"}, {"02.01.2020;1", "00;0", "25"}}},
        {"three semicolons a line and uneven decimal commas split at semicolons",
         "Octavia;1AB 2345;6,5;Nafta\r\nFabia;2AB 3456;7;Natural 95\r\n",
         {{"Octavia", "1AB 2345", "6,5", "Nafta"}, {"Fabia", "2AB 3456", "7", "Natural 95"}}},
        {"quoted fields protect their decimal commas",
         "\"01.01.2020\",\"0,5\",\"0,25\"\r\n\"02.01.2020\",\"1,00\",\"0,25\"\r\n",
         {{"01.01.2020", "0,5", "0,25"}, {"02.01.2020", "1,00", "0,25"}}},
        {"a one-line file splits at the candidate it holds most often", "a;b;c,d\r\n", {{"a", "b", "c,d"}}},
        {"a one-line file without any candidate is one field", "abc", {{"abc"}}},
        {"LF, CR and CR LF all end lines; no line after the final break",
         "a,b\nc,d\re,f\r\n",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"an empty line is a row of one empty field", "a,b\r\n\r\nc,d\r\n", {{"a", "b"}, {""}, {"c", "d"}}},
        {"lines may hold different numbers of fields",
         "a,b,c\r\nd,e,f\r\ng\r\n,\r\n",
         {{"a", "b", "c"}, {"d", "e", "f"}, {"g"}, {"", ""}}},
        {"doubled quotes inside a quoted field", "x,\"say \"\"hi\"\", ok\",y\r\n", {{"x", "say \"hi\", ok", "y"}}},
        {"a quoted last field loses its quotes", "x,\"a \"\"b\"\"\"\r\n", {{"x", "a \"b\""}}},
        {"a quote at one end only of the last field is dropped", "x,ab\"\r\n", {{"x", "ab"}}},
        {"character 11 stands for a line break, in every field",
         "a\x0b"
         "b,\"c\x0b"
         "d,e\",f\x0bg\r\n",
         {{"a\r\nb", "c\r\nd,e", "f\r\ng"}}},
        {"a quoted field ending the line adds no empty field",
         "x,\"6,5\"\r\ny,\"7,0\"\r\n",
         {{"x", "6,5"}, {"y", "7,0"}}},
        {"text between a closing quote and the delimiter is dropped", "\"a,b\"zz,c\r\n", {{"a,b", "c"}}},
        {"an unclosed quote loses the field up to the next delimiter", "\"abc,def\r\n", {{"", "def"}}},
        {"an empty quoted field", "\"\",b\r\n", {{"", "b"}}},
        {"a trailing delimiter gives an empty last field", "a,\r\nb,\r\n", {{"a", ""}, {"b", ""}}},
        {"tabs", "a\tb\tc\r\nd\te\tf", {{"a", "b", "c"}, {"d", "e", "f"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rows expected;
        for (const QStringList& row : c.rows) {
            QStringList r;
            for (const QString& f : row)
                r << f;
            expected << r;
        }
        EXPECT_EQ(codelist::parse(u(c.text)), expected);
    }
}

TEST(CodeListParse, DetectsTheDelimiterInThreePasses)
{
    struct Case {
        const char* line1;
        const char* line2;
        char expected;
    };
    const QList<Case> cases = {
        // even runs do not count in the first pass: "--" is no delimiter...
        {"a--b;c", "d--e;f", ';'},
        // ...but a run that ends the line does
        {"x;y--", "x;;y-", '-'}, // else the semicolon would win the third pass
        {"a#b##", "c#d##", '#'}, // # counts 2 on each line, more than the 0 of the others
        // nothing equal in the first pass, equal plain counts in the second
        {"a**b", "c*d*e", '*'},
        // third pass: the most frequent in either line, earlier wins ties
        {"a;b;c", "d", ';'},
        {"a;b", "c|d", ';'},
        {"", "", ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line1) + " / " + c.line2);
        EXPECT_EQ(codelist::detectDelimiter(u(c.line1), u(c.line2)), QChar(c.expected));
    }
}

TEST(CodeListParse, EmptyTextIsRefused)
{
    try {
        codelist::parse(QString());
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(), "Soubor je prázdný.");
    }
}

TEST(CodeListWrite, QuotesWhereTheRulesSay)
{
    EXPECT_EQ(codelist::formatLine({u("Služební"), "1AB 2345", "6,5", "Nafta"}), u("Služební,1AB 2345,\"6,5\",Nafta"));
    EXPECT_EQ(codelist::formatLine({"Auto \"Bílá\"", "x"}), u("\"Auto \"\"Bílá\"\"\",x"));
    EXPECT_EQ(codelist::formatLine({"", "a", ""}), ",a,");
    EXPECT_EQ(codelist::formatLine({"a\r\nb", "c,\nd"}), "a" + cellBreak() + "b,\"c," + cellBreak() + "d\"");
    EXPECT_EQ(codelist::format({{"a", "b"}, {"c"}}), "a,b\r\nc\r\n");
    EXPECT_EQ(codelist::format({}), "");
}

TEST(CodeListWrite, RoundTripsThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cars.csv");
    const Rows rows = {
        {u("Služební"), "1AB 2345", "6,5", "Nafta"},
        {u("Škoda \"Žlutá\""), "2AB 3456", "7", u("95 Super")},
        {"Multi\r\nline", "with, comma\r\nand break", "", u("ěščřžýáíéúůďťň ĚŠČŘŽÝÁÍÉÚŮĎŤŇ")},
        {"\"", "\"\"", "a\"", "\"b"},
    };
    codelist::save(path, rows);
    EXPECT_EQ(codelist::load(path), rows);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // UTF-8 with a byte-order mark on disk: "Služební" has ž = C5 BE and
    // í = C3 AD; CR LF line ends.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Slu\xC5\xBE"
                                 "ebn\xC3\xAD,1AB 2345,\"6,5\",Nafta\r\n"));
}

TEST(CodeListWrite, OneRowWithACommaFieldRoundTrips)
{
    // The one-line file has no second line to compare with: the third pass
    // must still choose the comma.
    const Rows rows = {{u("Služební"), "1AB 2345", "6,5", "Nafta"}};
    EXPECT_EQ(codelist::parse(codelist::format(rows)), rows);
}

TEST(CodeListEncoding, Windows1250BothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(codelist::encode1250(codelist::decode1250(all)), all);
    EXPECT_EQ(codelist::decode1250("\x8a\x8d\x8e\x9a\x9d\x9e\xc8\xcc\xd8\xd9\xe8\xec\xf8\xf9\x80"),
              u("ŠŤŽšťžČĚŘŮčěřů€"));
    EXPECT_EQ(codelist::encode1250(u("a€ж")), QByteArray("a\x80?"));
}

TEST(CodeListFile, ErrorsCarryTheUsersMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("missing.csv");
    try {
        codelist::load(missing);
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(),
                  "Soubor „" + missing
                      + "“ nelze otevřít. Soubor nebyl nalezen.\nTechnický údaj: No such file or directory");
    }

    const QString empty = dir.filePath("empty.csv");
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        codelist::load(empty);
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(), "Soubor je prázdný.");
    }

    // A code list that cannot be written says why in Czech; the system's
    // English words stay only as the technical detail.
    const QString unwritable = dir.filePath("no/such/folder/x.csv");
    try {
        codelist::save(unwritable, {{"a"}});
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message().section('\n', 0, 1),
                  QString::fromUtf8("Soubor \u201E%1\u201C nelze uložit.\nSložka neexistuje: soubor nebyl uložen.")
                      .arg(QDir::toNativeSeparators(unwritable)));
    }
}

TEST(CodeListFile, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("rates.csv");
    const codelist::Rows old = {{"01.01.2010", "1,00"}, {"01.02.2010", "2,00"}};
    codelist::save(path, old);
    codelist::Rows bigger;
    for (int i = 0; i < 200; ++i)
        bigger.append({QString::number(i), QStringLiteral("sazba")});
    {
        const FileSizeLimit limit(64);
        EXPECT_THROW(codelist::save(path, bigger), codelist::Error);
    }
    EXPECT_EQ(codelist::load(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rates.csv"}); // no leftovers
}

TEST(CodeListFile, DevicesAndHugeFilesAreRefusedUnread)
{
    try {
        codelist::load(QStringLiteral("/dev/zero"));
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(), u("Soubor „/dev/zero“ nelze načíst: není to obyčejný soubor."));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString huge = dir.filePath("huge.csv");
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(codelist::kMaxFileSize + 1)); // sparse: costs no disk
    f.close();
    try {
        codelist::load(huge);
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(), u("Soubor „") + huge + u("“ nelze načíst: je větší než 16 MB."));
    }
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(codelist::kMaxFileSize)); // the limit itself is read
    f.close();
    EXPECT_EQ(codelist::load(huge).size(), 1);
}

TEST(CodeListParse, QuotedFieldsWithoutACloseKeepTheirRules)
{
    // The index-walking reader gives what cutting the line did.
    EXPECT_EQ(codelist::splitLine(u("\"a,\"b,c"), QLatin1Char(',')), (QStringList{"a,", "c"}));
    EXPECT_EQ(codelist::splitLine(u("\"a,b"), QLatin1Char(',')), (QStringList{"", "b"}));
    EXPECT_EQ(codelist::splitLine(u("\"\"\"\",x"), QLatin1Char(',')), (QStringList{"\"", "x"}));
    EXPECT_EQ(codelist::splitLine(u("\"a\"\"b\",\"c\""), QLatin1Char(',')), (QStringList{"a\"b", "c"}));
    EXPECT_EQ(codelist::parse(u("\n\n\r\n")), (codelist::Rows{{""}, {""}, {""}}));
}

TEST(CodeListParse, QuotedFieldsHideTheirCandidatesFromTheGuess)
{
    struct Case {
        const char* line1;
        const char* line2;
        char expected;
    };
    const QList<Case> cases = {
        // a decimal comma in quotes on one line only: still the comma, not
        // the hyphen both names hold
        {"Mercedes-Benz E,1AB 2345,\"6,5\",Nafta", "Mercedes-Benz C,2AB 3456,7,Nafta", ','},
        {"\"a;b\";c;d", "e;f;g", ';'},
        // a quote inside a field (not behind a candidate) opens nothing
        {"a\"b,c", "d,e", ','},
        // a quote that never closes hides nothing
        {"\"a,b;c", "d,e;f", ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line1) + " / " + c.line2);
        EXPECT_EQ(codelist::detectDelimiter(u(c.line1), u(c.line2)), QChar(c.expected));
    }
}

TEST(CodeListParse, AGuessThatSplitsTheFirstLineOtherwiseIsRefused)
{
    // The first two lines agree on "-" (and not on the comma), the third
    // has none.
    try {
        codelist::parseGuessed(u("a-b,c,d\r\ne-f,g\r\nh,i\r\n"));
        FAIL() << "no error";
    } catch (const codelist::Error& e) {
        EXPECT_EQ(e.message(), u("Oddělovač polí „-“, odhadnutý z prvních dvou řádků, dělí první řádek na 2 polí, "
                                 "ale řádek 3 na 1. Soubor se proto nenačetl; uložte jej s jedním oddělovačem "
                                 "(čárkou nebo středníkem) a s poli obsahujícími oddělovač v uvozovkách."));
    }
    // Empty lines are no rows of another width; even rows pass.
    EXPECT_EQ(codelist::parseGuessed(u("a;b\r\n\r\nc;d\r\n")), (Rows{{"a", "b"}, {""}, {"c", "d"}}));
    EXPECT_EQ(codelist::parseGuessed(u("abc")), (Rows{{"abc"}}));
}

TEST(CodeListOwnFiles, ReadWithTheCommaInEitherEncoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    const QList<Case> cases = {
        {"UTF-8 with a mark: the comma, however many semicolons or hyphens",
         "\xEF\xBB\xBF"
         "a;b;c-d,e\r\nf-g,h\r\n",
         {{"a;b;c-d", "e"}, {"f-g", "h"}}},
        {"UTF-8 with a mark keeps what Windows-1250 cannot hold",
         "\xEF\xBB\xBF"
         "Volvo \xC3\x98,\xE2\x82\xAC\r\n",
         {{u("Volvo Ø"), u("€")}}},
        {"Windows-1250 of an earlier version",
         "Slu\x9e"
         "ebn\xed,\"6,5\"\r\n",
         {{u("Služební"), "6,5"}}},
        {"UTF-8 without a mark",
         "Slu\xC5\xBE"
         "ebn\xC3\xAD,7\r\n",
         {{u("Služební"), "7"}}},
        {"hyphens in names and an uneven decimal comma",
         "Mercedes-Benz E,1AB 2345,\"6,5\",Nafta\r\nMercedes-Benz C,2AB 3456,7,Nafta\r\n",
         {{"Mercedes-Benz E", "1AB 2345", "6,5", "Nafta"}, {"Mercedes-Benz C", "2AB 3456", "7", "Nafta"}}},
        {"a list made in a spreadsheet with semicolons",
         "Fabia;1A1;5,8;Nafta\r\nSuperb;2B2;7,25;Nafta\r\n",
         {{"Fabia", "1A1", "5,8", "Nafta"}, {"Superb", "2B2", "7,25", "Nafta"}}},
        {"nor a hyphen even when every line holds one evenly", "a-b\r\nc-d\r\n", {{"a-b"}, {"c-d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("own.csv"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(codelist::loadOwn(path), c.rows);
    }
    EXPECT_EQ(codelist::decodeText("\xEF\xBB\xBF"), QString());
    EXPECT_EQ(codelist::encodeOwn(u("Ø")), QByteArray("\xEF\xBB\xBF\xC3\x98"));
}

// A small list reads under a memory limit far below the size cap: nothing
// the size of the cap is reserved before the file's bytes are known.
TEST(CodeListFile, ASmallFileReadsUnderATightMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.csv"));
    codelist::save(path, {{"01.01.2026", "5,90"}, {"01.01.2025", "5,80"}});
    qsizetype rows = -1;
    EXPECT_TRUE(testsupport::runsUnderMemoryLimit(8ll * 1024 * 1024, [&] { rows = codelist::loadOwn(path).size(); }));
    EXPECT_EQ(rows, 2);
#endif
}

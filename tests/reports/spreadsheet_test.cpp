// Inside the exports: the XLSX workbook's sheets, number formats, formulas
// and totals, the ODF tables' column widths (both files are zip archives,
// opened with `unzip`), and what an office suite makes of each export when
// one is installed.
#include "reportfixture.h"
#include "reports/exportcells.h"
#include "reports/reportdata.h"
#include "reports/reportexport.h"
#include "reports/reportlayout.h"
#include "reports/reports.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

using namespace report;

namespace {

// One member of a zip archive, read with `unzip -p`; nullopt when there is
// no such member.
std::optional<QByteArray> unzipped(const QString& archive, const QString& member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, member});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

bool haveUnzip()
{
    return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
}

#define REQUIRE_UNZIP()                                                                                                \
    if (!haveUnzip())                                                                                                  \
    GTEST_SKIP() << "unzip is not installed (tools/setup.sh installs it): the archives cannot be opened"

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A workbook opened: its sheet names in order and each sheet's XML.
struct Workbook {
    QStringList sheets;
    QList<QString> sheetXml;
    QString styles;
    QString strings;
};

Workbook openWorkbook(const QString& path)
{
    Workbook w;
    const QString workbook = QString::fromUtf8(unzipped(path, QStringLiteral("xl/workbook.xml")).value_or(""));
    static const QRegularExpression sheet(QStringLiteral("<sheet name=\"([^\"]*)\""));
    for (auto it = sheet.globalMatch(workbook); it.hasNext();)
        w.sheets << it.next().captured(1);
    for (int i = 1; i <= w.sheets.size(); ++i)
        w.sheetXml << QString::fromUtf8(
            unzipped(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)).value_or(""));
    w.styles = QString::fromUtf8(unzipped(path, QStringLiteral("xl/styles.xml")).value_or(""));
    w.strings = QString::fromUtf8(unzipped(path, QStringLiteral("xl/sharedStrings.xml")).value_or(""));
    return w;
}

// The day number a spreadsheet stores for a date.
int serial(const QDate& date)
{
    return int(QDate(1899, 12, 30).daysTo(date));
}

TEST(SpreadsheetExport, MainReportIsAWorkbookWithASheetEachSectionAndASummary)
{
    REQUIRE_UNZIP();
    Calculation calc;
    fillEverySection(calc);
    const LaidOutReport laid = mainReport(calc, true, true);
    QTemporaryDir dir;
    QString reason;
    const QString path = dir.filePath(QStringLiteral("sestava.xlsx"));
    ASSERT_TRUE(writeXlsx(laid, path, &reason)) << reason.toStdString();
    const Workbook w = openWorkbook(path);

    EXPECT_EQ(w.sheets, (QStringList{u("Souhrn"), u("Odměna advokáta - tarifní"), u("Odměna advokáta - paušální"),
                                     u("Poplatky za řízení"), u("Poplatky za úkony"), u("Náhrada za promeškaný čas"),
                                     u("Cestovní náhrady"), u("Prokázané jízdné")}));
    // Amounts in crowns, shown "# ##0,00 Kč" in Czech; dates as day.month.year.
    EXPECT_TRUE(w.styles.contains(u("formatCode=\"#,##0.00 &quot;Kč&quot;\""))) << w.styles.toStdString();
    EXPECT_TRUE(w.styles.contains(u("formatCode=\"dd.mm.yyyy\"")));
    for (const QString& text : {u("Žluťoučký kůň, s.r.o."), u("Klient"), u("Popis"), u("datum"), u("odměna")})
        EXPECT_TRUE(w.strings.contains(text)) << text.toStdString();

    // The tariff fees: headers, numbers, a date, and the sum as a formula
    // with its value (8 160,00) under the total column.
    ASSERT_GE(w.sheetXml.size(), 2);
    const QString fees = w.sheetXml.at(1);
    EXPECT_TRUE(fees.contains(u("<c r=\"C2\" s=\"")) && fees.contains(u("<v>3100</v>"))) << fees.toStdString();
    EXPECT_TRUE(fees.contains(u("<v>%1</v>").arg(serial(QDate(2011, 3, 1)))));
    EXPECT_TRUE(fees.contains(u("<f>SUM(H2:H3)</f><v>8160</v>"))) << fees.toStdString();
    EXPECT_TRUE(fees.contains(u("<col ")));

    // The summary refers to every section's sum.
    const QString summary = w.sheetXml.at(0);
    EXPECT_TRUE(summary.contains(u("<f>'Odměna advokáta - tarifní'!H4</f><v>8160</v>"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u("<f>'Poplatky za řízení'!E3</f><v>2000</v>")));
    EXPECT_TRUE(summary.contains(u("<f>'Prokázané jízdné'!")));
    EXPECT_EQ(summary.count(u("<f>")), 7);
}

// The matter's summary (parts and grand total) joins the first sheet: one
// sheet "Souhrn", its amounts as numbers.
TEST(SpreadsheetExport, TheMattersSummaryIsOnTheSummarySheet)
{
    REQUIRE_UNZIP();
    Calculation calc;
    fillEverySection(calc);
    MatterExtras extras;
    extras.summaryRows = {{u("Soudní poplatky"), u("2 000,00"), u("Soudní poplatky")},
                          {u("Celkem"), u("12 345,60"), QString()}};
    const LaidOutReport laid = mainReport(calc, true, true, extras);
    QTemporaryDir dir;
    QString reason;
    const QString path = dir.filePath(QStringLiteral("sestava.xlsx"));
    ASSERT_TRUE(writeXlsx(laid, path, &reason)) << reason.toStdString();
    const Workbook w = openWorkbook(path);
    EXPECT_EQ(w.sheets.count(u("Souhrn")), 1);
    EXPECT_FALSE(w.sheets.contains(u("Souhrn (2)")));
    EXPECT_TRUE(w.strings.contains(u("Celkem")));
    EXPECT_TRUE(w.sheetXml.at(0).contains(u("<v>12345.6</v>"))) << w.sheetXml.at(0).toStdString();
}

TEST(SpreadsheetExport, InterestReportHasItsAccountOnASheetOfItsOwn)
{
    REQUIRE_UNZIP();
    Calculation calc;
    fillInterest(calc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("urok.xlsx"));
    ASSERT_TRUE(writeXlsx(interestReport(calc), path));
    const Workbook w = openWorkbook(path);
    EXPECT_EQ(w.sheets, (QStringList{u("Souhrn"), u("Pohledávky"), u("Úhrady"), u("Výpočet")}));
    ASSERT_EQ(w.sheetXml.size(), 4);
    // interest and debt, each summed under its own column
    EXPECT_TRUE(w.sheetXml.at(1).contains(u("<f>SUM(G2:G3)</f><v>1158.25</v>"))) << w.sheetXml.at(1).toStdString();
    EXPECT_TRUE(w.sheetXml.at(1).contains(u("<f>SUM(H2:H3)</f><v>13658.75</v>")));
    EXPECT_TRUE(w.sheetXml.at(2).contains(u("<f>SUM(B2)</f><v>5000</v>")));
    // "2500,5" as typed is the number 2500.5, the rate a plain number
    EXPECT_TRUE(w.sheetXml.at(1).contains(u("<v>2500.5</v>")));
    EXPECT_TRUE(w.sheetXml.at(1).contains(u("<v>0.05</v>")));
    EXPECT_TRUE(w.strings.contains(u("Zbývá uhradit: 8 658,75 Kč")));
    EXPECT_TRUE(w.strings.contains(u("Celková suma úroků")));
    EXPECT_EQ(w.sheetXml.at(0).count(u("<f>")), 3);
}

// Sheet names are what the format allows: a caption with a slash or longer
// than 31 characters still gives a sheet, and two equal captions two.
TEST(SpreadsheetExport, CaptionsTheFormatRefusesStillGiveSheets)
{
    REQUIRE_UNZIP();
    LaidOutReport laid;
    laid.title = u("Zkouška");
    RecordTable table;
    table.caption = u("Poplatky/úkony: [odvolání] a dovolání k Nejvyššímu soudu");
    table.headers = {u("č."), u("částka")};
    table.fields = {u("id_X"), u("castka_X")};
    table.rows = {{u("1"), u("12,5")}};
    table.sums = {u("Suma: 12,50")};
    laid.tables << table << table;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.xlsx"));
    QString reason;
    ASSERT_TRUE(writeXlsx(laid, path, &reason)) << reason.toStdString();
    const Workbook w = openWorkbook(path);
    ASSERT_EQ(w.sheets.size(), 3);
    EXPECT_EQ(w.sheets.at(1), u("Poplatky-úkony- -odvolání- a do"));
    EXPECT_EQ(w.sheets.at(2), u("Poplatky-úkony- -odvolání- (2)"));
    EXPECT_TRUE(w.sheetXml.at(2).contains(u("<f>SUM(B2)</f><v>12.5</v>")));
}

// An attribute by its local name, whatever its prefix.
QString attribute(const QXmlStreamReader& xml, const char* name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    return {};
}

// The text of an ODF content, the amounts' no-break blanks as blanks.
QString plainText(const QByteArray& content)
{
    return QString::fromUtf8(content).replace(QChar(0x00a0), QLatin1Char(' '));
}

// Column widths of the ODF tables in millimetres, table by table.
QList<QList<double>> odfTableWidths(const QByteArray& content)
{
    QHash<QString, double> styleWidth;
    QList<QList<double>> tables;
    QXmlStreamReader xml(content);
    QString style;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("style"))
            style = attribute(xml, "name");
        else if (xml.name() == QLatin1String("table-column-properties")) {
            const QString width = attribute(xml, "column-width");
            if (width.endsWith(QLatin1String("pt")))
                styleWidth.insert(style, width.chopped(2).toDouble() * 25.4 / 72);
        } else if (xml.name() == QLatin1String("table") && xml.namespaceUri().toString().contains(u("table")))
            tables << QList<double>();
        else if (xml.name() == QLatin1String("table-column") && !tables.isEmpty())
            tables.last() << styleWidth.value(attribute(xml, "style-name"), -1);
    }
    return tables;
}

// The ODF tables keep the report's columns: the interest report's as
// printed; the main report's blocks fitted to the page, no amount or date
// narrower than its text (the equal narrow columns broke "3 404,/23").
TEST(OdfExport, TablesTakeTheirColumnWidthsFromTheReport)
{
    REQUIRE_UNZIP();
    Calculation calc;
    fillEverySection(calc);
    fillInterest(calc);
    QTemporaryDir dir;

    const LaidOutReport interest = interestReport(calc);
    const auto interestContent = unzipped(write(dir, QStringLiteral("u.odt"), recordsAsOdf(interest)),
                                          QStringLiteral("content.xml"));
    ASSERT_TRUE(interestContent);
    const QList<QList<double>> interestTables = odfTableWidths(*interestContent);
    ASSERT_EQ(interestTables.size(), 2);
    ASSERT_EQ(interestTables.at(0).size(), 8);
    // as printed, but a date a little wider than its printed column
    for (int c = 0; c < 8; ++c) {
        const RecordTable& claims = interest.tables.at(0);
        double needed = 0;
        for (const QStringList& row : claims.rows)
            needed = std::max(needed, textWidth(row.at(c), TextStyle()));
        if (needed + kOdfCellRoom <= claims.widths.at(c))
            EXPECT_NEAR(interestTables.at(0).at(c), claims.widths.at(c), 0.05) << c;
        else
            EXPECT_GT(interestTables.at(0).at(c), needed) << c;
    }
    EXPECT_TRUE(plainText(*interestContent).contains(u("Celková suma úroků: 1 158,25")));
    EXPECT_TRUE(plainText(*interestContent).contains(u("Zbývá uhradit: 8 658,75 Kč")));

    const LaidOutReport main = mainReport(calc, true, true);
    const auto mainContent = unzipped(write(dir, QStringLiteral("m.odt"), recordsAsOdf(main)),
                                      QStringLiteral("content.xml"));
    ASSERT_TRUE(mainContent);
    const QString text = plainText(*mainContent);
    EXPECT_TRUE(text.contains(u("Klient: Žluťoučký kůň, s.r.o."))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("Suma: 8 160,00")));
    const QList<QList<double>> mainTables = odfTableWidths(*mainContent);
    ASSERT_EQ(mainTables.size(), main.tables.size());
    TextStyle plain;
    for (int t = 0; t < main.tables.size(); ++t) {
        const RecordTable& table = main.tables.at(t);
        ASSERT_EQ(mainTables.at(t).size(), table.headers.size()) << t;
        double total = 0;
        for (int c = 0; c < table.headers.size(); ++c) {
            total += mainTables.at(t).at(c);
            if (columnKind(table.fields.at(c)) == ColumnKind::Text)
                continue;
            for (const QStringList& row : table.rows)
                EXPECT_GT(mainTables.at(t).at(c), textWidth(row.at(c), plain))
                    << table.caption.toStdString() << " " << table.headers.at(c).toStdString();
        }
        EXPECT_LE(total, kOdfTextWidth + 0.01) << table.caption.toStdString();
    }
}

// ---- real clients ------------------------------------------------------------

// Converts `file` with LibreOffice to `target` ("csv", "txt:Text") in `out`;
// the converted file's text, or nullopt when the conversion failed. Each
// run has a profile of its own so that parallel tests do not meet.
std::optional<QString> convertWithOffice(const QString& soffice, const QString& file, const QString& target,
                                         const QTemporaryDir& out, const QString& importFilter = {})
{
    QStringList args{QStringLiteral("-env:UserInstallation=file://") + out.filePath(QStringLiteral("profile")),
                     QStringLiteral("--headless")};
    if (!importFilter.isEmpty())
        args << QStringLiteral("--infilter=") + importFilter;
    args << QStringLiteral("--convert-to") << target << QStringLiteral("--outdir")
         << out.filePath(QStringLiteral("out")) << file;
    QProcess p;
    p.start(soffice, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return std::nullopt;
    const QString extension = target.section(QLatin1Char(':'), 0, 0);
    QFile f(out.filePath(QStringLiteral("out/") + QFileInfo(file).completeBaseName() + QLatin1Char('.') + extension));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

// A sheet as CSV in UTF-8 (the office suite's default is the system's code
// page), the values as stored rather than as shown in the office's language.
const QString kCsvUtf8 = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false");

// The parts of the office suite a check needs, by their libraries in the
// suite's program folder (where `soffice` leads): Calc ("sc") reads the
// workbooks and the CSV, Writer ("sw") the ODF text. A system may have one
// without the other (Debian's libreoffice-calc alone), and then only the
// check that needs the missing part is skipped.
bool officeHasPart(const QString& soffice, const char* part)
{
    const QDir program = QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir();
    const QString library = QStringLiteral("*%1lo.*").arg(QLatin1String(part)); // libsclo.so, swlo.dll
    return !program.entryList({library}, QDir::Files).isEmpty();
}

// `soffice` when it is installed with `part`, else the reason to skip.
struct Office {
    QString soffice;
    QString missing;
};
Office officeWith(const char* part, const char* partName)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {{},
                QStringLiteral(
                    "LibreOffice (soffice) is not installed: the exports were not opened by an office suite")};
    if (!officeHasPart(soffice, part))
        return {{}, QStringLiteral("LibreOffice is installed without %1").arg(QLatin1String(partName))};
    return {soffice, {}};
}

TEST(RealClients, TheOfficeSuitesPartsAreFoundBesideItsProgram)
{
    // The layout of Debian's LibreOffice with Calc alone: /usr/bin/soffice
    // is a link into the program folder.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lib/libreoffice/program")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString program = root.filePath(QStringLiteral("lib/libreoffice/program/"));
    for (const char* name : {"soffice", "libsclo.so", "libscfiltlo.so", "libswdlo.so"}) {
        QFile f(program + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString soffice = root.filePath(QStringLiteral("bin/soffice"));
    ASSERT_TRUE(QFile::link(program + QStringLiteral("soffice"), soffice));
    EXPECT_TRUE(officeHasPart(soffice, "sc"));
    EXPECT_FALSE(officeHasPart(soffice, "sw")); // libswdlo is not Writer
    QFile writer(program + QStringLiteral("libswlo.so"));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(officeHasPart(soffice, "sw"));
}

TEST(RealClients, ASpreadsheetOpensTheWorkbooksAndTheCsvAndReadsTheSums)
{
    const Office office = officeWith("sc", "Calc");
    if (office.soffice.isEmpty())
        GTEST_SKIP() << office.missing.toStdString();
    const QString& soffice = office.soffice;
    Calculation calc;
    fillEverySection(calc);
    fillInterest(calc);
    const LaidOutReport main = mainReport(calc, true, true);
    const LaidOutReport interest = interestReport(calc);
    QTemporaryDir dir;
    ASSERT_TRUE(writeXlsx(main, dir.filePath(QStringLiteral("main.xlsx"))));
    ASSERT_TRUE(writeXlsx(interest, dir.filePath(QStringLiteral("interest.xlsx"))));
    ASSERT_TRUE(writeCsv(main, dir.filePath(QStringLiteral("main-csv.csv"))));

    // The workbooks' first sheet is the summary: the office suite computes
    // the formulas that refer to the sections.
    const auto mainSheet = convertWithOffice(soffice, dir.filePath(QStringLiteral("main.xlsx")), kCsvUtf8, dir);
    ASSERT_TRUE(mainSheet) << "main.xlsx";
    EXPECT_TRUE(mainSheet->contains(u("Žluťoučký kůň"))) << mainSheet->toStdString();
    for (const char* sum : {"8160", "1800", "2000", "480", "969.6", "256.8"})
        EXPECT_TRUE(mainSheet->contains(QString::fromLatin1(sum))) << sum << "\n" << mainSheet->toStdString();
    const auto interestSheet = convertWithOffice(soffice, dir.filePath(QStringLiteral("interest.xlsx")), kCsvUtf8, dir);
    ASSERT_TRUE(interestSheet) << "interest.xlsx";
    for (const char* sum : {"1158.25", "13658.75", "5000"})
        EXPECT_TRUE(interestSheet->contains(QString::fromLatin1(sum))) << sum << "\n" << interestSheet->toStdString();

    // The CSV read as the import dialog finds it (semicolons, UTF-8) in a
    // Czech spreadsheet: the amounts are numbers, the sum under its column.
    const auto csv = convertWithOffice(soffice, dir.filePath(QStringLiteral("main-csv.csv")), kCsvUtf8, dir,
                                       QStringLiteral("CSV:59,34,76,1,,1029"));
    ASSERT_TRUE(csv) << "main-csv.csv";
    EXPECT_TRUE(csv->contains(u("Klient,\"Žluťoučký kůň, s.r.o.\""))) << csv->toStdString();
    EXPECT_TRUE(csv->contains(u("\n,,,,,,Suma,8160,"))) << csv->toStdString();
    EXPECT_TRUE(csv->contains(u(",3100,300,680,"))); // numbers, not texts
}

TEST(RealClients, AWordProcessorOpensTheOdfTextAndReadsTheSums)
{
    const Office office = officeWith("sw", "Writer");
    if (office.soffice.isEmpty())
        GTEST_SKIP() << office.missing.toStdString();
    Calculation calc;
    fillEverySection(calc);
    fillInterest(calc);
    QTemporaryDir dir;
    ASSERT_TRUE(writeOdf(mainReport(calc, true, true), dir.filePath(QStringLiteral("main.odt"))));
    const auto odt = convertWithOffice(office.soffice, dir.filePath(QStringLiteral("main.odt")),
                                       QStringLiteral("txt:Text"), dir);
    ASSERT_TRUE(odt) << "main.odt";
    EXPECT_TRUE(QString(*odt).replace(QChar(0x00a0), QLatin1Char(' ')).contains(u("Suma: 8 160,00")))
        << odt->toStdString();
    EXPECT_TRUE(odt->contains(u("Klient: Žluťoučký kůň, s.r.o.")));
}

} // namespace

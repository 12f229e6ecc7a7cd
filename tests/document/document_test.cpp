// Saving and opening the calculation document: the golden file, the rows
// that opening treats on its own, and the notes and ticks.
#include "document/document.h"
#include "documentfixture.h"

#include <QTemporaryDir>

using namespace doctest;

namespace {

class DocumentTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Opens `bytes` written to a file into `calc`.
    document::OpenResult openBytes(const QByteArray& bytes)
    {
        const QString file = path("open.xml");
        writeAll(file, bytes);
        return document::open(file, calc, rates(), messages);
    }

    QTemporaryDir dir;
    Calculation calc;
    RecordingMessages messages;
};

TEST_F(DocumentTest, SavedCalculationMatchesTheGoldenDocument)
{
    fillCalculation(calc);
    calc.setModified(true);
    const QString file = path("saved.xml");
    ASSERT_TRUE(document::save(file, calc, programFolder()).ok());
    const QByteArray saved = readAll(file);
    if (qEnvironmentVariableIsSet("TOLARIUS_UPDATE_GOLDEN"))
        writeAll(goldenPath(), saved);
    EXPECT_EQ(saved, readAll(goldenPath()));
    EXPECT_FALSE(calc.isModified());
    EXPECT_EQ(readAll(path("data.dtd")), readAll(programFolder() + "data.dtd"));
}

TEST_F(DocumentTest, OpeningTheGoldenDocumentGivesTheCalculationBack)
{
    Calculation original;
    fillCalculation(original);
    calc.setModified(true);
    const document::OpenResult opened = document::open(goldenPath(), calc, rates(), messages);
    ASSERT_TRUE(opened.opened) << opened.error.toStdString();
    EXPECT_TRUE(opened.notRestored.isEmpty()) << opened.message().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    EXPECT_EQ(gridCells(calc), gridCells(original));
    EXPECT_EQ(calc.client, original.client);
    EXPECT_EQ(calc.subject, original.subject);
    EXPECT_EQ(calc.noteInterest, original.noteInterest);
    EXPECT_EQ(calc.noteFees, original.noteFees);
    EXPECT_EQ(calc.noteCourtFees, original.noteCourtFees);
    EXPECT_EQ(calc.noteTravel, original.noteTravel);
    EXPECT_EQ(calc.reportChoices, original.reportChoices);
    EXPECT_FALSE(calc.isModified());
}

TEST_F(DocumentTest, StoredClaimsComeBackAsTheirKind)
{
    // (pct, daily) as stored -> the rate and marker cells of the row entered again
    const struct {
        const char* pct;
        const char* daily;
        const char* rateCell;
        const char* marker;
    } cases[] = {
        {"0.0025", "", "0.0025", ""},       // poplatky z prodlení
        {"8,5", "", "8,5", ""},             // smluvní úrok
        {"0,05", "denní", "0,05", "denní"}, // smluvní úrok - denní
        {"", "jistina", "", "jistina"},     // zákonný úrok - na jistinu
        {"", "", "", ""},                   // zákonný úrok
    };
    for (const auto& c : cases) {
        const QByteArray row = QByteArray("<UrokZProdleni><UrokPohledavka amount=\"1000\" date=\"1.2.2020\" "
                                          "interest=\"30.6.2020\" pct=\"")
                               + c.pct + "\" daily=\"" + c.daily + "\"/></UrokZProdleni>";
        ASSERT_TRUE(openBytes(inDocument(row)).opened);
        const CalcGrid& claims = calc.claims();
        ASSERT_EQ(claims.dataRowCount(), 1) << c.pct << c.daily;
        EXPECT_EQ(claims.cell(1, 2), "01.02.2020"); // the picker's text of the date
        EXPECT_EQ(claims.cell(1, 5), QString::fromUtf8(c.rateCell));
        EXPECT_EQ(claims.cell(1, 9), QString::fromUtf8(c.marker));
        EXPECT_FALSE(claims.cell(1, 6).isEmpty()); // the interest computed anew
    }
}

TEST_F(DocumentTest, TariffRowsAreNumberedAndGetTheirTotal)
{
    const QByteArray rows = "<OdmenaAdvokata>"
                            "<OdmenaAdvokataTarif date=\"1.1.2020\" value=\"1 500,00\" vydaje=\"300,00\"/>"
                            "<OdmenaAdvokataTarif date=\"2.1.2020\" value=\"2 000,50\" vydaje=\"0,00\"/>"
                            "<OdmenaAdvokataTarif date=\"3.1.2020\" value=\"100\" vydaje=\"0,25\"/>"
                            "</OdmenaAdvokata>";
    ASSERT_TRUE(openBytes(inDocument(rows)).opened);
    const CalcGrid& grid = calc.grid(Calculation::TariffFees);
    ASSERT_EQ(grid.dataRowCount(), 3);
    const QStringList totals{"1\u00A0800,00", "2\u00A0000,50", "100,25"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.cell(r, 0), QString::number(r));
        EXPECT_EQ(grid.cell(r, 6), totals[r - 1]);
    }
    EXPECT_EQ(grid.rowCounter(), 4);
}

TEST_F(DocumentTest, PrintTicksFollowTheirAttributes)
{
    // The tariff item is "OA_P", the flat fee item "OA_T".
    const char* attributes[] = {"OA_P", "OA_T", "NPC", "SP_R", "SP_U", "CN", "PJ"};
    for (int i = 0; i < Calculation::ReportItemCount; ++i) {
        ASSERT_TRUE(openBytes(inDocument(QByteArray("<Tisk ") + attributes[i] + "=\"1\" PJ_X=\"1\"/>")).opened);
        for (int j = 0; j < Calculation::ReportItemCount; ++j)
            EXPECT_EQ(calc.reportChoices[j], i == j) << attributes[i] << " item " << j;
    }
    // Only the integer 1 ticks.
    ASSERT_TRUE(openBytes(inDocument("<Tisk OA_P=\"2\" OA_T=\"x\" NPC=\"\" SP_R=\" 1 \"/>")).opened);
    EXPECT_EQ(calc.reportChoices, (std::array<bool, 7>{false, false, false, true, false, false, false}));
}

TEST_F(DocumentTest, EveryNoteIsKeptWithoutRows)
{
    calc.client = "K";
    calc.subject = "V";
    calc.noteInterest = "a";
    calc.noteFees = "b";
    calc.noteCourtFees = "c";
    calc.noteTravel = "d";
    addPayment(calc, "100", "1.1.2020", "Nestanoveno"); // payments without claims
    ASSERT_TRUE(document::save(path("notes.xml"), calc, programFolder()).ok());

    Calculation back;
    ASSERT_TRUE(document::open(path("notes.xml"), back, rates(), messages).opened);
    EXPECT_EQ(QStringList({back.noteInterest, back.noteFees, back.noteCourtFees, back.noteTravel}),
              QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(back.payments().dataRowCount(), 1);
}

TEST_F(DocumentTest, NoteOfNpcNeverOverwritesAnotherPagesNote)
{
    const struct {
        const char* body;
        const char* feeNote;
        const char* travelNote;
    } cases[] = {
        // the fee page's own note wins
        {"<OdmenaAdvokata note=\"odměna\"/><CestovniNahrady note=\"cesty\"/><NPC note=\"jiná\"/>", "odměna", "cesty"},
        // an older document: the travel note repeated in "NPC"
        {"<CestovniNahrady note=\"cesty\"/><NPC note=\"cesty\"><Nahrada date=\"1.1.2020\"/></NPC>", "", "cesty"},
        // only "NPC" carries a note (no travel rows): it is the travel note
        {"<NPC note=\"cesty\"><Nahrada date=\"1.1.2020\"/></NPC>", "", "cesty"},
        {"<OdmenaAdvokata note=\"odměna\"/><NPC note=\"cesty\"><Nahrada date=\"1.1.2020\"/></NPC>", "odměna", "cesty"},
        // an earlier version of this program: the fee note repeated in "NPC"
        {"<OdmenaAdvokata note=\"odměna\"/><CestovniNahrady note=\"\"/><NPC note=\"odměna\"/>", "odměna", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(openBytes(inDocument(QByteArray(c.body))).opened);
        EXPECT_EQ(calc.noteFees, QString::fromUtf8(c.feeNote)) << c.body;
        EXPECT_EQ(calc.noteTravel, QString::fromUtf8(c.travelNote)) << c.body;
    }
}

TEST_F(DocumentTest, ElementsAreFoundAtAnyDepthAndMissingAttributesReadEmpty)
{
    const QByteArray body = "<Obal><PoplatkyZaUkony date=\"1.1.2020\"/></Obal>"
                            "<SoudniPoplatky><PoplatkyZaUkony text=\"úkon\" amount=\"10,00\"/></SoudniPoplatky>"
                            "<Osoba text=\"A\"/><Osoba text=\"B\"/>";
    calc.client = "před";
    ASSERT_TRUE(openBytes(inDocument(body)).opened);
    const CalcGrid& acts = calc.grid(Calculation::CourtActs);
    ASSERT_EQ(acts.dataRowCount(), 2);
    EXPECT_EQ(acts.rowCells(1), QStringList({"1", "1.1.2020", "", "", ""})); // as stored
    EXPECT_EQ(acts.rowCells(2), QStringList({"2", "", "úkon", "10,00", ""}));
    EXPECT_EQ(calc.client, "před"); // two "Osoba": the client stays
}

TEST_F(DocumentTest, SubjectLinesEndWithCrLfInTheFile)
{
    calc.client = "K";
    calc.subject = "první\ndruhý";
    ASSERT_TRUE(document::save(path("s.xml"), calc, programFolder()).ok());
    EXPECT_TRUE(readAll(path("s.xml")).contains("<Anotace text=\"první&#13;&#10;druhý&#13;&#10;\"/>"));
}

} // namespace
